#pragma once

#include "distribution/NeighbourAudit.h"
#include "distribution/SeatArrangement.h"

#include <array>

namespace korvel::distribution {

// The seats of one hall that an arrangement may give: `layout` lays the
// desks out (nothing: a hall whose desks are not known, its seats have no
// neighbours), `seats` are the seat numbers that may be used, in the order
// the hall is filled. Seat numbers past the layout's capacity have no desk.
struct GraphHall
{
    const rooms::DeskLayout *layout = nullptr;
    QList<int> seats;
};

// Seats as a graph for arranging them: nodes indexed from 0, each with its
// neighbours and what a shared level there weighs. Halls put together are
// separate parts of one graph, their nodes hall after hall in fill order.
class SeatGraph
{
public:
    struct Link
    {
        int other = 0;
        qint64 weight = 0;
    };
    struct Node
    {
        int hall = 0; // index into the halls given
        int seat = 0; // the hall's seat number
        bool hasDesk = false;
        rooms::DeskPlace place; // zeroes without a desk
    };

    int seats = 0;
    std::array<qint64, neighbourKindCount> kindWeights{};
    QList<Node> nodes;
    QList<rooms::DeskPlace> places; // by node, as nodes[i].place
    QList<NeighbourPair> pairs; // node indices from 1
    QList<int> firstLink; // links of node i: [firstLink[i], firstLink[i + 1])
    QList<Link> links;
    QList<qint64> emptyCost; // what leaving node i empty costs
    QList<bool> fixed; // by node: its student stays, whatever the search finds; empty for none

    // Every usable seat of these halls, each kind weighing more than every
    // pair of the kinds after it together, and an empty seat costing more
    // the earlier it comes in the fill order, all below one diagonal: what
    // matters is ordered strictly, as far as 64 bits allow.
    explicit SeatGraph(const QList<GraphHall> &halls);

    bool isFixed(int node) const { return !fixed.isEmpty() && fixed[node]; }

    // 0 for seats that are not neighbours.
    qint64 weightBetween(int a, int b) const;

    // The same-level pairs of each kind when node i holds colours[i] (0: nobody).
    std::array<int, neighbourKindCount> sameLevelPairs(const QList<int> &colours) const;

private:
    void addHall(int hall, const GraphHall &given);
    void link();
};

} // namespace korvel::distribution
