#pragma once

#include "distribution/WizardPools.h"

#include <QString>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// The refusal when the halls have fewer open seats than students.
QString tooFewOpenSeats();

// The message of the first check a wizard run fails, in the order the user
// is told; empty text when the run may start. The name is judged by its
// trimmed length but looked up exactly as typed.
QString refusalToRun(store::Store &store, const QString &name, qint64 openSeats, qint64 students);

// Why the students read for the run do not match the counts of the chosen
// list, or empty text when every class holds what was counted. The seats
// to fill are the counted numbers, so a class that grew would leave a
// student of some class unseated; one that shrank would run the run dry.
// `chosen` is the list as the user left it, before the new method's rows.
QString refusalForChangedCounts(
    const QList<WizardClass> &classes, const ClassPools &pools, const QList<WizardClass> &chosen);

} // namespace korvel::distribution
