#pragma once

#include "distribution/NeighbourAudit.h"

namespace korvel::distribution {

// How the seating of a run ended up, hall by hall.
struct SeatingOutcome {
    NeighbourCounts counts; // summed over the halls
    int halls = 0; // halls laid out by their desks
    int arranged = 0; // of them, seats rearranged by the neighbour rule
    int atBound = 0; // of the arranged, no seating could weigh less
    qint64 beyondBound = 0; // the others' weight past their bounds, summed
};

// The lines the end message adds: one per kind with same-level pairs, or
// one saying that the rule holds; then, after a rearranging run, how close
// it came to the best possible.
QStringList neighbourLines(const SeatingOutcome &outcome);

// "sıra arkadaşı", "önlü arkalı" ... as the lists and prints name a kind.
QString neighbourKindText(NeighbourKind kind);

} // namespace korvel::distribution
