#pragma once

#include "distribution/SeatGraph.h"

namespace korvel::distribution {

// For each kind on its own, the fewest same-level pairs of that kind that
// groups of these sizes leave on these seats: the links of a kind split the
// seats into chains (desks, columns, the pairs across an aisle, the zigzag
// of diagonals between two rows), and a level fills some chains with two of
// its students once it has more students than every other seat of them.
std::array<int, neighbourKindCount> pairLowerBounds(const SeatGraph &graph, const QList<int> &levelSizes);

// The fewest diagonal pairs of one level in a seating with no other pair of
// one level: every 2 x 2 block of seats (and at a short row, a diagonal pair
// with a seat beside it) holds its seats' neighbours of every kind, so it
// holds (occupied seats - levels in it) pairs of one level, and without the
// other kinds these are its diagonals. A level (or the empty seats) of n
// seats reaches no more groups than the n seats that are in most groups.
int diagonalsWithoutSideOrFront(const SeatGraph &graph, const QList<int> &levelSizes);

} // namespace korvel::distribution
