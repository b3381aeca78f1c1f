#include "distribution/SeatGraph.h"

namespace korvel::distribution {

int neighbourWeight(NeighbourKind kind)
{
    switch (kind) {
    case NeighbourKind::DeskMate:
        return 1000;
    case NeighbourKind::FrontBack:
        return 100;
    case NeighbourKind::AcrossAisle:
        return 10;
    case NeighbourKind::Diagonal:
        return 1;
    }
    return 0;
}

SeatGraph::SeatGraph(const rooms::DeskLayout &layout, int seatCount)
    : seats(std::clamp(seatCount, 0, layout.capacity()))
{
    places = layout.places().first(seats);
    for (const NeighbourPair &pair : neighbourPairs(layout)) {
        if (pair.second <= seats)
            pairs.append(pair);
    }
    QList<QList<Link>> bySeat(seats);
    m_weights.fill(0, seats * seats);
    for (const NeighbourPair &pair : pairs) {
        const int weight = neighbourWeight(pair.kind);
        m_weights[(pair.first - 1) * seats + pair.second - 1] = weight;
        m_weights[(pair.second - 1) * seats + pair.first - 1] = weight;
        bySeat[pair.first - 1].append({pair.second - 1, weight});
        bySeat[pair.second - 1].append({pair.first - 1, weight});
    }
    firstLink.reserve(seats + 1);
    for (const QList<Link> &seatLinks : bySeat) {
        firstLink.append(int(links.size()));
        links.append(seatLinks);
    }
    firstLink.append(int(links.size()));
}

} // namespace korvel::distribution
