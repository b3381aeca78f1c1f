#include "distribution/SeatLowerBound.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <numeric>

namespace korvel::distribution {

namespace {

// The links of one kind split the seats into chains (a desk pair, a pair
// across the aisle, a column); a chain of n seats holds n / 2, rounded up,
// students of one level without a shared link.
struct Chains
{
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

Chains chainsOf(const SeatGraph &graph, const std::function<bool(const NeighbourPair &)> &inChains)
{
    QList<int> root(graph.seats);
    std::iota(root.begin(), root.end(), 0);
    auto find = [&root](int seat) {
        while (root[seat] != seat)
            seat = root[seat] = root[root[seat]];
        return seat;
    };
    for (const NeighbourPair &pair : graph.pairs) {
        if (inChains(pair))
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

qint64 forcedPairs(
    const SeatGraph &graph, const QList<int> &levelSizes, const std::function<bool(const NeighbourPair &)> &inChains)
{
    const Chains chains = chainsOf(graph, inChains);
    qint64 forced = 0;
    for (int n : levelSizes)
        forced += chains.forcedLinks(n);
    return forced;
}

// Groups of mutually neighbouring seats: every 2 x 2 block, and for a
// diagonal pair outside any block (at a short row) a triangle with one of
// the two seats beside it. Each diagonal pair lies in one group at most.
struct Cliques
{
    qint64 count = 0;
    qint64 places = 0; // seats summed over the groups
    QList<int> bySeat; // groups each seat is in
};

Cliques cliquesOf(const SeatGraph &graph)
{
    auto keyOf = [](int hall, int column, int row) { return (qint64(hall) << 32) | (column << 16) | row; };
    QHash<qint64, int> seatAt;
    for (int seat = 0; seat < graph.seats; ++seat) {
        const SeatGraph::Node &n = graph.nodes[seat];
        if (n.hasDesk)
            seatAt.insert(keyOf(n.hall, n.place.column, n.place.row), seat);
    }
    auto at = [&](int hall, int column, int row) { return seatAt.value(keyOf(hall, column, row), -1); };

    QList<QList<int>> groups;
    for (const SeatGraph::Node &n : graph.nodes) {
        if (!n.hasDesk)
            continue;
        const auto [column, row] = n.place;
        const int h = n.hall;
        const int corners[]
            = {at(h, column, row), at(h, column + 1, row), at(h, column, row + 1), at(h, column + 1, row + 1)};
        if (std::find(std::begin(corners), std::end(corners), -1) == std::end(corners))
            groups.append({corners[0], corners[1], corners[2], corners[3]});
    }
    for (const NeighbourPair &pair : graph.pairs) {
        if (pair.kind != NeighbourKind::Diagonal)
            continue;
        const int h = graph.nodes[pair.first - 1].hall;
        const rooms::DeskPlace a = graph.places[pair.first - 1];
        const rooms::DeskPlace b = graph.places[pair.second - 1];
        const int besideA = at(h, b.column, a.row);
        const int besideB = at(h, a.column, b.row);
        if (besideA >= 0 && besideB >= 0)
            continue; // in a block already
        if (besideA >= 0 || besideB >= 0)
            groups.append({pair.first - 1, pair.second - 1, std::max(besideA, besideB)});
    }

    Cliques cliques;
    cliques.count = groups.size();
    cliques.bySeat.fill(0, graph.seats);
    for (const QList<int> &group : groups) {
        cliques.places += group.size();
        for (int seat : group)
            ++cliques.bySeat[seat];
    }
    std::sort(cliques.bySeat.begin(), cliques.bySeat.end(), std::greater<>());
    return cliques;
}

// The most groups that n seats can be in.
qint64 reachOf(const QList<int> &groupsBySeat, int n)
{
    return std::accumulate(
        groupsBySeat.begin(), groupsBySeat.begin() + std::min<qsizetype>(n, groupsBySeat.size()), qint64(0));
}

} // namespace

int diagonalsWithoutSideOrFront(const SeatGraph &graph, const QList<int> &levelSizes)
{
    const Cliques cliques = cliquesOf(graph);
    const int occupied = std::accumulate(levelSizes.begin(), levelSizes.end(), 0);
    qint64 reach = reachOf(cliques.bySeat, graph.seats - occupied); // the empty seats
    for (int n : levelSizes)
        reach += std::min(cliques.count, reachOf(cliques.bySeat, n));
    return int(std::max<qint64>(0, cliques.places - reach));
}

std::array<int, neighbourKindCount> pairLowerBounds(const SeatGraph &graph, const QList<int> &levelSizes)
{
    std::array<int, neighbourKindCount> bounds{};
    for (NeighbourKind kind : {NeighbourKind::DeskMate, NeighbourKind::FrontBack, NeighbourKind::AcrossAisle})
        bounds[int(kind)]
            = int(forcedPairs(graph, levelSizes, [kind](const NeighbourPair &p) { return p.kind == kind; }));
    // The diagonals between rows 1 and 2, 3 and 4, ... zigzag along the two
    // rows in separate chains; so do those between rows 2 and 3, 4 and 5.
    for (int offset : {0, 1}) {
        auto zigzag = [&graph, offset](const NeighbourPair &p) {
            const int front = std::min(graph.places[p.first - 1].row, graph.places[p.second - 1].row);
            return p.kind == NeighbourKind::Diagonal && (front + offset) % 2 == 1;
        };
        bounds[int(NeighbourKind::Diagonal)]
            = std::max(bounds[int(NeighbourKind::Diagonal)], int(forcedPairs(graph, levelSizes, zigzag)));
    }
    return bounds;
}

} // namespace korvel::distribution
