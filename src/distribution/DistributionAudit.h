#pragma once

#include "distribution/NeighbourAudit.h"
#include "distribution/SeatingRotation.h"

#include <optional>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// A seat of a stored distribution with its student.
struct AuditedSeat
{
    int seat = 0;
    QString className;
    QString studentNumber;
};

// Two neighbours of one level: what a teacher may move by hand.
struct SameLevelPair
{
    NeighbourKind kind = NeighbourKind::DeskMate;
    AuditedSeat first; // the lower seat number
    AuditedSeat second;
};

// The neighbour audit of one hall of a stored distribution.
struct HallAudit
{
    QString hall; // tablo.salon
    int students = 0; // seated students, placeholders not counted
    bool laidOut = false; // false: no `salon` row to lay its desks out by
    NeighbourCounts counts;
    QList<SameLevelPair> sameLevelPairs; // in seat order
    QList<AuditedSeat> outsideLayout; // students on seats the hall's desks do not reach (saved smaller since)
};

// The desks of a hall by its `salon` row as it stands now; nothing when it
// has none or the row cannot be laid out.
std::optional<rooms::DeskLayout> storedLayout(store::Store &store, const QString &hall);

// The neighbouring seat pairs of halls by their `salon` rows, each hall
// looked up once.
HallPairs storedHallPairs(store::Store &store);

// Every hall of the distribution in seating order (by `dagitim_no`).
QList<HallAudit> auditDistribution(store::Store &store, const QString &dagitim);

// Where every student of the distribution sits, placeholders left out.
QList<SeatedStudent> seatedStudents(store::Store &store, const QString &dagitim);

// Seat and neighbour rotation from the first distribution to the second;
// halls are laid out by their `salon` rows as they stand now.
RotationFigures compareDistributions(store::Store &store, const QString &first, const QString &second);

} // namespace korvel::distribution
