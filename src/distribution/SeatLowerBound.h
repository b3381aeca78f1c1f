#pragma once

#include "distribution/SeatGraph.h"

namespace korvel::distribution {

// No seating of groups of these sizes (one per level; the other seats of
// the graph stay empty) on these seats weighs less than this, in the
// weights of neighbourWeight(). Two bounds, the larger taken:
// - side by side and front/back alone: each level, placed on its own, has
//   to fill some desks, rows or columns with two of its students;
// - every 2 x 2 block of seats is four mutually neighbouring seats (and
//   at a short row, a diagonal pair with a seat beside it is three), so
//   it holds at least (occupied seats - levels in it) same-level pairs,
//   and a level (or the empty seats) of n seats reaches no more groups
//   than the n seats that are in most groups.
qint64 seatingLowerBound(const SeatGraph &graph, const QList<int> &levelSizes);

} // namespace korvel::distribution
