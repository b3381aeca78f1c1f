#pragma once

#include "distribution/WizardLists.h"

#include <QHash>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// An empty seat that the new method seats like a student ("BOŞ BOŞ").
struct Placeholder
{
    QString className; // level + "/YOK"
    qint64 studentNumber = 0; // 1000 x level + its number within the level
};

struct PlaceholderPlan
{
    QList<WizardClass> classes; // the chosen list with its "YOK" rows grown or added
    QList<Placeholder> students;
    QString refusal; // why the plan cannot be carried out; then nothing else is set
};

// The largest school number stored in each level's placeholder class
// (level + "/YOK") of the chosen levels; levels without one are left out.
using PlaceholderNumbers = QHash<QString, qint64>;
PlaceholderNumbers largestPlaceholderNumbers(store::Store &store, const QList<WizardClass> &classes);

// Gives the spare seats, one by one, to the level just after the last place
// where the per-level counts drop (the first level when they never do), so
// the levels even out from the back. A new placeholder is numbered
// 1000 x level + its row's new Mevcut, or past the largest number already
// in its class when that is higher: an earlier run's placeholders stay in
// the class, and the same number twice would seat one of them twice.
PlaceholderPlan planPlaceholders(QList<WizardClass> classes, qint64 spareSeats, PlaceholderNumbers largest = {});

void insertPlaceholders(store::Store &store, const QList<Placeholder> &students);

} // namespace korvel::distribution
