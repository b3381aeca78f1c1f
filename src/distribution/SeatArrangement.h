#pragma once

#include "distribution/NeighbourAudit.h"
#include "rooms/DeskLayout.h"

#include <QList>
#include <QStringList>

namespace korvel::distribution {

// What one same-level pair of each kind weighs: a shared desk is worst,
// then front/back (the paper in front is easiest to read), then across the
// aisle, then diagonal. Each weighs more than two of the next kind, which
// the lower bound relies on.
int neighbourWeight(NeighbourKind kind);

struct SeatArrangement {
    // fromSeat[i]: the index of the seat whose student moves to seat i + 1.
    // Students of one level keep their order (and empty seats theirs).
    QList<int> fromSeat;
    qint64 cost = 0; // same-level pairs after the move, weighed by neighbourWeight()
    qint64 lowerBound = 0; // no seating of these students on these seats weighs less

    bool perfect() const { return cost == lowerBound; }
};

// Moves the students of one hall among its seats so that as few
// neighbours as possible share a level, a shared desk weighing most.
// `levelBySeat[i]` is the level on seat i + 1, empty for an empty seat or a
// placeholder; seats past the hall's capacity have no desk and keep their
// student. The same seating always gives the same answer.
SeatArrangement arrangeSeats(const rooms::DeskLayout &layout, const QStringList &levelBySeat);

} // namespace korvel::distribution
