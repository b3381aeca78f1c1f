#pragma once

#include "distribution/WizardLists.h"
#include "distribution/WizardPools.h"

#include <functional>
#include <optional>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

struct WizardRequest
{
    QList<WizardClass> classes; // the chosen class list, in list order
    QList<WizardHall> halls; // the chosen hall list, in list order
    QString name; // stored exactly as typed
    bool genderGrouped = false; // "Kız-Kız / Erkek - Erkek" rather than "Karışık"
    bool newMethod = false; // fill the spare seats with placeholder students
    bool neighbourRule = false; // "Komşu Kuralına Göre Yerleştir": any seat of the chosen halls
    QString earlierDistribution{}; // "Önceki Sınavdan Farklı Yer": seat away from it; empty for none
    bool everyOtherSeat = false; // "Bir Boş Bir Dolu": no desk-mates, at most half of each hall
    // A make-up exam: of a class named here only the students of these
    // numbers take part; other classes take part whole.
    StudentsTakingPart onlyStudents{};
    // "Yakın Olan En İyi Yer": an arrangement that cannot be met takes the
    // nearest seat instead of stopping the run.
    bool nearestAllowed = false;
};

// What the run tells the window while it works.
struct WizardHooks
{
    std::function<void(const QString &)> step = [](const QString &) {};
    RunProgress progress = [](int, int) {};
    std::function<void(qint64)> seated = [](qint64) {};
    // A message the run waits on until the user has closed it.
    std::function<void(const QString &)> message = [](const QString &) {};
};

// Seats the chosen students in the chosen halls under a new distribution
// name, on the usable seats of each hall (rooms/UsableSeats.h). Placeholders, ranks, `islem` flags and the
// distribution's rows are written together or not at all. Students with special
// arrangements are seated first (ArrangedPlacement.h). The closing message adds the neighbour audit of the seating.
// Returns the chosen class list as it stands after the run (with the new method's "YOK" rows), or nothing when the run
// was refused or stopped; the reason has then been told.
std::optional<QList<WizardClass>> runWizard(
    store::Store &store, const WizardRequest &request, const RankSource &rank, const WizardHooks &hooks);

} // namespace korvel::distribution
