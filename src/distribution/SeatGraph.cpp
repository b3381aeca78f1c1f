/*
 * Turns a list of halls into one graph of weighted links. The constructor first gathers nodes and
 * neighbour pairs hall by hall, then derives a weight per kind from the pair counts, and only then
 * builds the links, which copy those weights. Link lists and colourings use node indices from 0,
 * while the stored pairs count from 1, so each reader of a pair subtracts one.
 */
#include "distribution/SeatGraph.h"

#include <QHash>
#include <limits>

namespace korvel::distribution {

SeatGraph::SeatGraph(const QList<GraphHall> &halls)
{
    for (int h = 0; h < halls.size(); ++h)
        addHall(h, halls[h]);
    seats = int(nodes.size());
    // Every kind may hold at most all its pairs, so each weight is one more
    // than everything after it can add up to; saturating keeps the order
    // where even 64 bits are too few (tens of thousands of seats).
    std::array<qint64, neighbourKindCount> pairsOfKind{};
    for (const NeighbourPair &pair : pairs)
        ++pairsOfKind[int(pair.kind)];
    // Capped here, up to 64 weights still add up in a qint64.
    constexpr qint64 most = std::numeric_limits<qint64>::max() / 64;
    // With 4 seats this is 10, so the last kind weighs 11; if it has 2 pairs, the kind before it
    // weighs 11 * 3 = 33.
    const qint64 fillTotal = qint64(seats) * (seats + 1) / 2;
    qint64 weight = fillTotal + 1;
    for (int k = neighbourKindCount - 1; k >= 0; --k) {
        kindWeights[k] = weight;
        const qint64 next = pairsOfKind[k] + 1;
        weight = weight > most / next ? most : weight * next;
    }
    emptyCost.resize(seats);
    // Four seats cost 3, 2, 1 and 0, a sum of 6 that stays below the lightest link.
    for (int i = 0; i < seats; ++i)
        emptyCost[i] = seats - 1 - i;
    link();
}

void SeatGraph::addHall(int hall, const GraphHall &given)
{
    QHash<int, int> nodeOfSeat;
    for (int seat : given.seats) {
        Node node{hall, seat, given.layout && seat >= 1 && seat <= given.layout->capacity(), {}};
        if (node.hasDesk)
            node.place = given.layout->place(seat);
        nodeOfSeat.insert(seat, int(nodes.size()));
        nodes.append(node);
        places.append(node.place);
    }
    if (!given.layout)
        return;
    for (const NeighbourPair &pair : neighbourPairs(*given.layout)) {
        const auto a = nodeOfSeat.constFind(pair.first);
        const auto b = nodeOfSeat.constFind(pair.second);
        // A pair with a seat that may not be used is dropped. Fill order can reverse seat numbers,
        // so the smaller node index is put first: with seats 5, 2 the pair (2, 5) becomes (1, 2).
        if (a != nodeOfSeat.cend() && b != nodeOfSeat.cend())
            pairs.append({std::min(*a, *b) + 1, std::max(*a, *b) + 1, pair.kind});
    }
}

void SeatGraph::link()
{
    seats = int(nodes.size());
    QList<QList<Link>> byNode(seats);
    for (const NeighbourPair &pair : pairs) {
        const qint64 weight = kindWeights[int(pair.kind)];
        byNode[pair.first - 1].append({pair.second - 1, weight});
        byNode[pair.second - 1].append({pair.first - 1, weight});
    }
    firstLink.clear();
    links.clear();
    firstLink.reserve(seats + 1);
    for (const QList<Link> &nodeLinks : byNode) {
        firstLink.append(int(links.size()));
        links.append(nodeLinks);
    }
    // The closing entry gives the last node an end too: link counts 2, 1, 0 yield 0, 2, 3, 3.
    firstLink.append(int(links.size()));
}

qint64 SeatGraph::weightBetween(int a, int b) const
{
    for (int i = firstLink[a]; i < firstLink[a + 1]; ++i) {
        if (links[i].other == b)
            return links[i].weight;
    }
    return 0;
}

std::array<int, neighbourKindCount> SeatGraph::sameLevelPairs(const QList<int> &colours) const
{
    std::array<int, neighbourKindCount> counts{};
    for (const NeighbourPair &pair : pairs) {
        const int a = colours[pair.first - 1];
        if (a != 0 && a == colours[pair.second - 1])
            ++counts[int(pair.kind)];
    }
    return counts;
}

} // namespace korvel::distribution
