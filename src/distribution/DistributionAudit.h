#pragma once

#include "distribution/NeighbourAudit.h"
#include "distribution/SeatingRotation.h"

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// The neighbour audit of one hall of a stored distribution.
struct HallAudit {
    QString hall; // tablo.salon
    int students = 0; // seated students, placeholders not counted
    bool laidOut = false; // false: no `salon` row to lay its desks out by
    NeighbourCounts counts;
};

// Every hall of the distribution in seating order (by `dagitim_no`).
QList<HallAudit> auditDistribution(store::Store &store, const QString &dagitim);

// Where every student of the distribution sits, placeholders left out.
QList<SeatedStudent> seatedStudents(store::Store &store, const QString &dagitim);

// Seat and neighbour rotation from the first distribution to the second;
// halls are laid out by their `salon` rows as they stand now.
RotationFigures compareDistributions(store::Store &store, const QString &first, const QString &second);

} // namespace korvel::distribution
