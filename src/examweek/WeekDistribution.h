#pragma once

#include "distribution/WizardPools.h"
#include "examweek/Sittings.h"

#include <functional>

namespace korvel::store {
class Store;
}

namespace korvel::examweek {

// A sitting and the halls chosen for it.
struct SittingPlan
{
    Sitting sitting;
    QList<distribution::WizardHall> halls;
};

struct WeekRequest
{
    QList<SittingPlan> sittings; // in time order
    bool everyOtherSeat = false; // "Bir Boş Bir Dolu"
    bool genderGrouped = false; // "Kız-Kız / Erkek - Erkek"
    // Sittings already distributed are made again (the caller has backed up);
    // otherwise they are left as they are.
    bool remake = false;
    // "Yakın Olan En İyi Yer": an arrangement that cannot be met takes the
    // nearest seat instead of refusing the sitting.
    bool nearestAllowed = false;
};

enum class SittingOutcome { Made, LeftAsItWas, Refused, NoClasses };

struct SittingResult
{
    QString name; // the distribution's
    SittingOutcome outcome = SittingOutcome::Made;
    QString message; // the run's closing message or refusal
};

struct WeekHooks
{
    // Before each sitting: its index from 0, the number of sittings, its name.
    std::function<void(int, int, const QString &)> starting = [](int, int, const QString &) {};
    // Asked between sittings: the user pressed "İptal".
    std::function<bool()> cancelled = [] { return false; };
    // Called often while a sitting is seated, so the window stays answering.
    std::function<void()> working = [] {};
};

struct WeekResult
{
    QList<SittingResult> sittings; // those reached, in order
    bool cancelled = false;

    qsizetype count(SittingOutcome outcome) const;
    // The one Turkish message the user is told at the end.
    QString message(qsizetype planned) const;
};

// Makes one distribution per sitting, named by the sitting, each by the
// wizard's own run with the neighbour rule and a new seat away from the
// sitting before it, in a transaction of its own (a remade sitting's old rows
// go in the same one). Stops between sittings when asked to.
WeekResult distributeWeek(
    store::Store &store, const WeekRequest &request, const distribution::RankSource &rank, const WeekHooks &hooks = {});

// The wizard's class list of the sitting, counted now.
QList<distribution::WizardClass> sittingClasses(store::Store &store, const Sitting &sitting);

} // namespace korvel::examweek
