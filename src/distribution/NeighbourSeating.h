#pragma once

#include "distribution/DistributionArrangement.h"
#include "distribution/NeighbourMessage.h"
#include "distribution/WizardSeating.h"

#include <functional>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

struct NeighbourOptions
{
    bool rearrange = false; // "Komşu Kuralına Göre Yerleştir"
    QString earlier; // "Önceki Sınavdan Farklı Yer": the earlier distribution, empty for none
    // Runs on the final seats before they are audited: arranged students kept apart.
    std::function<void(QList<Seat> &)> keepApart = [](QList<Seat> &) {};
};

// The chosen halls as the neighbour rule sees them: each laid out by its
// `salon` row, with the seats the run may fill: its usable seats where the
// run worked them out, else 1 to its open seats.
QList<HallSeats> hallSeatsOf(store::Store &store, const QList<WizardHall> &halls);

// Audits the seats of a run hall by hall, each hall laid out by its `salon`
// row. With `rearrange`, first gives the run's students any of `halls`'
// seats (arrangeDistribution) and numbers them afresh, hall by hall in
// seat order; with an earlier distribution, away from where they sat then.
// Pinned seats (an arranged student's) keep their student.
SeatingOutcome applyNeighbourRule(
    store::Store &store, QList<Seat> &seats, const QList<HallSeats> &halls, const NeighbourOptions &options);

} // namespace korvel::distribution
