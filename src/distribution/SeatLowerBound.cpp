#include "distribution/SeatLowerBound.h"

#include <algorithm>
#include <numeric>

namespace korvel::distribution {

namespace {

// The links of one kind split the seats into chains (a desk pair, a pair
// across the aisle, a column): as many seats as it has seats, halved and
// rounded up, hold one level without a shared link.
struct Chains {
    int freeSeats = 0; // sum of ceil(length / 2)
    int evenChains = 0; // one more seat on an even chain costs a single link

    // The fewest links of this kind inside a group of n seats.
    int forcedLinks(int n) const
    {
        if (n <= freeSeats)
            return 0;
        if (n <= freeSeats + evenChains)
            return n - freeSeats;
        return evenChains + 2 * (n - freeSeats - evenChains);
    }
};

Chains chainsOf(const SeatGraph &graph, NeighbourKind kind)
{
    QList<int> root(graph.seats);
    std::iota(root.begin(), root.end(), 0);
    auto find = [&root](int seat) {
        while (root[seat] != seat)
            seat = root[seat] = root[root[seat]];
        return seat;
    };
    for (const NeighbourPair &pair : graph.pairs) {
        if (pair.kind == kind)
            root[find(pair.first - 1)] = find(pair.second - 1);
    }
    QList<int> length(graph.seats, 0);
    for (int seat = 0; seat < graph.seats; ++seat)
        ++length[find(seat)];
    Chains chains;
    for (int n : length) {
        chains.freeSeats += (n + 1) / 2;
        chains.evenChains += n > 0 && n % 2 == 0 ? 1 : 0;
    }
    return chains;
}

int blockCount(const SeatGraph &graph)
{
    const QList<rooms::DeskPlace> &places = graph.places;
    auto has = [&places](int column, int row) {
        return std::find(places.begin(), places.end(), rooms::DeskPlace {column, row}) != places.end();
    };
    int blocks = 0;
    for (const auto &[column, row] : places)
        blocks += has(column + 1, row) && has(column, row + 1) && has(column + 1, row + 1) ? 1 : 0;
    return blocks;
}

} // namespace

qint64 seatingLowerBound(const SeatGraph &graph, const QList<int> &levelSizes)
{
    constexpr NeighbourKind chainKinds[] = {
        NeighbourKind::DeskMate, NeighbourKind::FrontBack, NeighbourKind::AcrossAisle};
    const qint64 diagonal = neighbourWeight(NeighbourKind::Diagonal);

    qint64 sideAndFront = 0; // each kind at its own weight
    qint64 beyondBlocks = 0; // each kind at what it weighs past its two block shares
    for (NeighbourKind kind : chainKinds) {
        const Chains chains = chainsOf(graph, kind);
        qint64 forced = 0;
        for (int n : levelSizes)
            forced += chains.forcedLinks(n);
        sideAndFront += neighbourWeight(kind) * forced;
        beyondBlocks += (neighbourWeight(kind) - 2 * diagonal) * forced;
    }

    const qint64 blocks = blockCount(graph);
    const qint64 occupied = std::accumulate(levelSizes.begin(), levelSizes.end(), qint64(0));
    qint64 reach = 4 * (graph.seats - occupied); // block places the empty seats can take
    for (int n : levelSizes)
        reach += std::min(blocks, 4 * qint64(n));
    const qint64 inBlocks = std::max<qint64>(0, 4 * blocks - reach);
    return std::max(sideAndFront, beyondBlocks + diagonal * inBlocks);
}

} // namespace korvel::distribution
