#pragma once

#include "distribution/ArrangedPlacement.h"
#include "distribution/WizardLevels.h"
#include "distribution/WizardSeating.h"

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// The arranged students of a wizard run, seated before everyone else.
struct WizardPins
{
    QString refusal;
    QList<Seat> seats; // the pinned seats, `pinned` set
    QList<WizardHall> rest; // the halls as the rest of the run fills them: without the pinned seats, nor the halls
                            // kept for arranged students
    QList<WizardHall> usable; // every hall with the seats the run may fill: a kept hall only its pinned seats
    QList<ArrangedHall> halls; // every hall, as the arrangements see it
    registry::Arrangements arrangements;
    QStringList nearest;
};

// The seats of the halls kept for arranged students that none of the run's
// students will take: the new method leaves them out of its spare seats.
qint64 seatsLeftInKeptHalls(store::Store &store, const QList<WizardHall> &halls, const QList<WizardClass> &classes,
    const StudentsTakingPart &only);

// Takes the pinned students out of `pools` and of their levels' counts.
WizardPins pinWizardStudents(store::Store &store, const QList<WizardHall> &halls, const QList<WizardClass> &classes,
    ClassPools &pools, QList<RunLevel> &levels, bool nearestAllowed);

// The pinned seats among the run's, hall by hall in list order, seat by
// seat, numbered afresh.
QList<Seat> withPinnedSeats(const QList<Seat> &run, const QList<Seat> &pinned, const QList<WizardHall> &halls);

// Keeps the "yanında oturmasın" pairs apart by same-level swaps; a refusal or
// the pairs left beside each other go into `pins`.
void keepWizardStudentsApart(QList<Seat> &seats, WizardPins &pins, bool nearestAllowed);

} // namespace korvel::distribution
