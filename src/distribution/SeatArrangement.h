#pragma once

#include "distribution/NeighbourAudit.h"

#include <QList>
#include <QStringList>

namespace korvel::distribution {

class SeatGraph;

// Weights summed over many seats outgrow 64 bits.
__extension__ typedef __int128 SeatCost;

// Levels by seat: 0 for nobody, levels from 1.
using Colours = QList<int>;

struct ColouredSeats
{
    Colours colours;
    QList<int> sizes; // students per level, level 1 first
};

// Levels as colours in order of first appearance, an empty text as 0.
ColouredSeats colourSeats(const QStringList &levelBySeat, int seats);

// The colouring of the graph's seats, with `sizes[l - 1]` seats of level l
// and the others empty, that weighs least among those found from the seats
// as given and from patterns of the room; stops early at `floor`.
Colours searchColouring(const SeatGraph &graph, const Colours &asSeated, const QList<int> &sizes, SeatCost floor);

} // namespace korvel::distribution
