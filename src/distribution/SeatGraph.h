#pragma once

#include "distribution/NeighbourAudit.h"
#include "distribution/SeatArrangement.h"

namespace korvel::distribution {

// The first `seats` seats of a hall as a graph for arranging them: seat
// indices from 0, each with its neighbours and what a shared level there
// weighs. Seats past the capacity are left out (they have no desk).
class SeatGraph {
public:
    struct Link {
        int other = 0;
        int weight = 0;
    };

    int seats = 0;
    QList<rooms::DeskPlace> places; // by seat index
    QList<NeighbourPair> pairs; // seat numbers from 1, as the audit gives them
    QList<int> firstLink; // links of seat i: [firstLink[i], firstLink[i + 1])
    QList<Link> links;

    SeatGraph(const rooms::DeskLayout &layout, int seats);

    // 0 for seats that are not neighbours.
    int weightBetween(int a, int b) const { return m_weights[a * seats + b]; }

private:
    QList<int> m_weights;
};

} // namespace korvel::distribution
