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

// Groups of mutually neighbouring seats: every 2 x 2 block, and for a
// diagonal pair outside any block (at a short row) a triangle with one of
// the two seats beside it.
struct Cliques {
    qint64 count = 0;
    qint64 places = 0; // seats summed over the groups
    QList<int> bySeat; // groups each seat is in
    QHash<NeighbourKind, int> mostPerPair; // groups the busiest pair of each kind is in
};

Cliques cliquesOf(const SeatGraph &graph)
{
    QHash<std::pair<int, int>, int> seatAt;
    for (int seat = 0; seat < graph.seats; ++seat)
        seatAt.insert({graph.places[seat].column, graph.places[seat].row}, seat);
    auto at = [&seatAt](int column, int row) { return seatAt.value({column, row}, -1); };

    QList<QList<int>> groups;
    for (const auto &[column, row] : graph.places) {
        const int corners[] = {at(column, row), at(column + 1, row), at(column, row + 1), at(column + 1, row + 1)};
        if (std::find(std::begin(corners), std::end(corners), -1) == std::end(corners))
            groups.append({corners[0], corners[1], corners[2], corners[3]});
    }
    for (const NeighbourPair &pair : graph.pairs) {
        if (pair.kind != NeighbourKind::Diagonal)
            continue;
        const rooms::DeskPlace a = graph.places[pair.first - 1];
        const rooms::DeskPlace b = graph.places[pair.second - 1];
        const int besideA = at(b.column, a.row);
        const int besideB = at(a.column, b.row);
        if (besideA >= 0 && besideB >= 0)
            continue; // in a block already
        if (besideA >= 0 || besideB >= 0)
            groups.append({pair.first - 1, pair.second - 1, std::max(besideA, besideB)});
    }

    Cliques cliques;
    cliques.count = groups.size();
    cliques.bySeat.fill(0, graph.seats);
    QHash<std::pair<int, int>, int> perPair;
    for (const QList<int> &group : groups) {
        cliques.places += group.size();
        for (int i = 0; i < group.size(); ++i) {
            ++cliques.bySeat[group[i]];
            for (int j = i + 1; j < group.size(); ++j)
                ++perPair[{std::min(group[i], group[j]), std::max(group[i], group[j])}];
        }
    }
    for (const NeighbourPair &pair : graph.pairs) {
        int &most = cliques.mostPerPair[pair.kind];
        most = std::max(most, perPair.value({pair.first - 1, pair.second - 1}));
    }
    return cliques;
}

// The most groups that n seats can be in.
qint64 reachOf(const QList<int> &groupsBySeat, int n)
{
    return std::accumulate(groupsBySeat.begin(), groupsBySeat.begin() + std::min<qsizetype>(n, groupsBySeat.size()),
        qint64(0));
}

} // namespace

qint64 seatingLowerBound(const SeatGraph &graph, const QList<int> &levelSizes)
{
    constexpr NeighbourKind chainKinds[] = {
        NeighbourKind::DeskMate, NeighbourKind::FrontBack, NeighbourKind::AcrossAisle};
    const qint64 diagonal = neighbourWeight(NeighbourKind::Diagonal);
    Cliques cliques = cliquesOf(graph);

    // A pair lies in at most two blocks and a few triangles, and every kind
    // but the diagonal weighs ten diagonals or more: each same-level pair
    // inside the groups costs at least one diagonal per group it is in.
    qint64 sideAndFront = 0; // each kind at its own weight
    qint64 beyondCliques = 0; // each kind at what it weighs past its group shares
    for (NeighbourKind kind : chainKinds) {
        const Chains chains = chainsOf(graph, kind);
        qint64 forced = 0;
        for (int n : levelSizes)
            forced += chains.forcedLinks(n);
        sideAndFront += neighbourWeight(kind) * forced;
        beyondCliques += (neighbourWeight(kind) - cliques.mostPerPair.value(kind) * diagonal) * forced;
    }

    std::sort(cliques.bySeat.begin(), cliques.bySeat.end(), std::greater<>());
    const int occupied = std::accumulate(levelSizes.begin(), levelSizes.end(), 0);
    qint64 reach = reachOf(cliques.bySeat, graph.seats - occupied); // the empty seats
    for (int n : levelSizes)
        reach += std::min(cliques.count, reachOf(cliques.bySeat, n));
    const qint64 inCliques = std::max<qint64>(0, cliques.places - reach);
    return std::max(sideAndFront, beyondCliques + diagonal * inCliques);
}

} // namespace korvel::distribution
