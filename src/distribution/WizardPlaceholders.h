#pragma once

#include "distribution/WizardLists.h"

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// An empty seat that the new method seats like a student ("BOŞ BOŞ").
struct Placeholder {
    QString className; // level + "/YOK"
    qint64 studentNumber = 0; // 1000 x level + its number within the level
};

struct PlaceholderPlan {
    QList<WizardClass> classes; // the chosen list with its "YOK" rows grown or added
    QList<Placeholder> students;
    QString refusal; // why the plan cannot be carried out; then nothing else is set
};

// Gives the spare seats, one by one, to the level just after the last place
// where the per-level counts drop (the first level when they never do), so
// the levels even out from the back.
PlaceholderPlan planPlaceholders(QList<WizardClass> classes, qint64 spareSeats);

void insertPlaceholders(store::Store &store, const QList<Placeholder> &students);

} // namespace korvel::distribution
