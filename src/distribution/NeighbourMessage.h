#pragma once

#include "distribution/NeighbourAudit.h"
#include "distribution/SeatingRotation.h"

#include <optional>

namespace korvel::distribution {

// How the seating of a run ended up, hall by hall.
struct SeatingOutcome
{
    NeighbourCounts counts; // summed over the halls
    int halls = 0; // halls laid out by their desks
    bool arranged = false; // seated by the neighbour rule over every chosen hall
    std::array<int, neighbourKindCount> lowerBound{}; // of an arranged run: the fewest pairs possible
    QString earlier; // the earlier distribution the students moved away from, if any
    RotationFigures rotation; // against `earlier`
};

// The lines the end message adds. A run seated by the neighbour rule gets
// every kind, zeros too, each against the fewest possible, and with an
// earlier distribution the rotation lines; otherwise one line per kind with
// same-level pairs, or one saying that the rule holds.
QStringList neighbourLines(const SeatingOutcome &outcome);

// How far the students moved from the earlier distribution.
QStringList rotationLines(const QString &earlier, const RotationFigures &figures);

// "Sıra arkadaşı", "Önlü arkalı" ... as the lists and prints name a kind.
QString neighbourKindText(NeighbourKind kind);

} // namespace korvel::distribution
