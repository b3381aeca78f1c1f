#pragma once

#include "distribution/NeighbourAudit.h"

#include <QHash>
#include <functional>

namespace korvel::distribution {

// One student's place in a distribution. `student` tells students apart
// over distributions (class and school number); placeholders are left out
// by the caller.
struct SeatedStudent
{
    QString student;
    QString hall;
    int seat = 0;
};

struct RotationFigures
{
    int inBoth = 0; // students seated in both distributions
    int sameHall = 0; // of them, in the same hall both times
    int sameSeat = 0; // of them, on the same seat of the same hall
    int sameNeighbour = 0; // with a neighbour who is their neighbour in both
};

// The neighbouring seat pairs of a hall by its name; empty for a hall that
// is not defined (whose seats then have no neighbours).
using HallPairs = std::function<QList<NeighbourPair>(const QString &hall)>;

// How far a second sitting moved its students from the first: the exam
// rule wants a new hall and seat, and new neighbours, at every sitting.
RotationFigures compareSeatings(
    const QList<SeatedStudent> &first, const QList<SeatedStudent> &second, const HallPairs &pairsOf);

} // namespace korvel::distribution
