/*
 * Checks seats against the students' special arrangements and puts into words what each seat
 * fails. checkArrangements() does the work on a list of seats, looking up each hall once;
 * auditArrangements() feeds it the stored distribution. arrangementsBrokenBy() runs it twice, on
 * the stored seats and on a copy with a hand change applied, and reports what became unmet. The
 * database is only read here, so a change can be judged before it is stored.
 */
#include "distribution/ArrangementAudit.h"

#include "distribution/HandChanges.h"
#include "distribution/NeighbourAudit.h"
#include "rooms/HallLayout.h"
#include "rooms/HallNeeds.h"
#include "rooms/Halls.h"
#include "store/Store.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

struct KnownHall
{
    std::optional<rooms::DeskLayout> layout;
    QString floor;
    rooms::HallNeeds needs;
    // Stays empty when the layout is unknown, so no neighbours are reported in such a hall.
    QSet<std::pair<int, int>> neighbours; // smaller seat first
};

// Built once per hall name rather than per seat, since laying out desks and listing neighbours is
// the costly part. A name without a stored hall still gets an entry, so later lookups find one.
QHash<QString, KnownHall> knownHalls(store::Store &store, const QList<AuditedPlace> &seats)
{
    const QHash<QString, rooms::Hall> stored = rooms::hallsByPlace(store);
    const QHash<QString, rooms::HallNeeds> needs = rooms::hallNeedsByPlace(store);
    QHash<QString, KnownHall> halls;
    for (const AuditedPlace &seat : seats) {
        if (halls.contains(seat.hall))
            continue;
        KnownHall hall;
        const auto found = stored.constFind(seat.hall);
        if (found != stored.cend()) {
            hall.layout = rooms::hallLayout(*found);
            hall.floor = found->floor;
        }
        hall.needs = needs.value(seat.hall);
        if (hall.layout) {
            for (const NeighbourPair &pair : neighbourPairs(*hall.layout))
                hall.neighbours.insert({pair.first, pair.second});
        }
        halls.insert(seat.hall, hall);
    }
    return halls;
}

QStringList unmetNeeds(const KnownHall &hall, const AuditedPlace &at, const registry::StudentArrangement &a)
{
    QStringList unmet;
    // A seat number outside the layout has no row and no distance from the door. Such a seat, like
    // a hall with unknown desks, counts as failing the front row and door needs.
    const bool onDesk = hall.layout && at.seat >= 1 && at.seat <= hall.layout->capacity();
    if (!a.hall.isEmpty() && at.hall != a.hall)
        unmet << u"%1 salonunda değil"_s.arg(a.hall);
    if (a.ownHall && !hall.needs.forArranged)
        unmet << u"salon özel düzenlemeli öğrencilere ayrılmamış"_s;
    if (a.groundFloor && !rooms::isGroundFloor(hall.floor))
        unmet << u"salon zemin katta değil"_s;
    if (a.frontRow && !(onDesk && hall.layout->place(at.seat).row == 1))
        unmet << u"ön sırada değil"_s;
    if (a.nearDoor && !(onDesk && rooms::nearDoorSeats(*hall.layout, hall.needs.doorSide).contains(at.seat)))
        unmet << u"kapıya yakın değil"_s;
    return unmet;
}

AuditedPlace placeOf(const TabloRow &row)
{
    return {row.hall, int(row.seatNo), row.className, row.studentNumber, row.studentName};
}

QList<AuditedPlace> storedPlaces(store::Store &store, const QString &distribution)
{
    // The columns are read by position below, so their order here must match textAt() and at().
    // Sorting by hall number and seat gives the order in which the checks are listed.
    const store::Rows rows = store.query(
        u"select salon, yer_no, sinif, ogr_no, ogr_adi from tablo where dagitim_adi = ? order by dagitim_no, yer_no"_s,
        {distribution});
    QList<AuditedPlace> places;
    for (int r = 0; r < rows.recordCount(); ++r) {
        places.append({rows.textAt(r, 0), int(rows.at(r, 1).toInt()), rows.textAt(r, 2), rows.at(r, 3).toLongLong(),
            rows.textAt(r, 4)});
    }
    return places;
}

QString line(const ArrangementCheck &check)
{
    return u"%1 %2 (%3), \"%4\": %5"_s.arg(check.studentNumber)
        .arg(check.name, check.className, check.arrangement, check.unmet);
}

} // namespace

QList<ArrangementCheck> checkArrangements(
    store::Store &store, const QList<AuditedPlace> &seats, const registry::Arrangements &arrangements)
{
    const QHash<QString, KnownHall> halls = knownHalls(store, seats);
    // Holds pointers into seats, which must not change while the checks run. A number may occur on
    // several seats, hence a list.
    QHash<qint64, QList<const AuditedPlace *>> byNumber;
    for (const AuditedPlace &seat : seats)
        byNumber[seat.studentNumber].append(&seat);
    QList<ArrangementCheck> checks;
    for (const AuditedPlace &seat : seats) {
        const auto found = arrangements.constFind(seat.studentNumber);
        if (found == arrangements.cend() || found->isEmpty())
            continue;
        const KnownHall &hall = halls[seat.hall];
        QStringList unmet = unmetNeeds(hall, seat, *found);
        for (qint64 other : found->apartFrom) {
            for (const AuditedPlace *partner : byNumber.value(other)) {
                // Put in the order the neighbour set uses: seats 9 and 4 are looked up as {4, 9}.
                // Seat numbers repeat between halls, so the hall is compared as well.
                const std::pair<int, int> pair{std::min(seat.seat, partner->seat), std::max(seat.seat, partner->seat)};
                if (partner->hall == seat.hall && hall.neighbours.contains(pair))
                    unmet << u"%1 numaralı öğrencinin komşusu"_s.arg(other);
            }
        }
        // Added even when nothing is unmet; an empty text is how callers recognise a seat that
        // meets its arrangement.
        checks.append({seat.hall, seat.seat, seat.className, seat.studentNumber, seat.name, found->description(),
            unmet.join(u", "_s)});
    }
    return checks;
}

QList<ArrangementCheck> auditArrangements(store::Store &store, const QString &distribution)
{
    return checkArrangements(store, storedPlaces(store, distribution), registry::loadArrangements(store));
}

// Both checks cover the whole distribution, not just the changed rows, because moving one student
// can put them beside somebody whose own row did not change.
QStringList arrangementsBrokenBy(store::Store &store, const QString &distribution, const HandChange &change)
{
    const registry::Arrangements arrangements = registry::loadArrangements(store);
    if (arrangements.isEmpty())
        return {};
    const QList<AuditedPlace> before = storedPlaces(store, distribution);
    QList<AuditedPlace> after = before;
    // All old rows are taken out before any new one is added, so a later removal cannot match a
    // row this change has just put in. A row with only a before is a removal, one with only an
    // after an addition.
    for (const RowChange &row : change.rows) {
        if (row.before) {
            // Hall, seat and student number must all agree, so another student recorded at that
            // seat is left in.
            after.removeIf([&row](const AuditedPlace &p) {
                return p.hall == row.before->hall && p.seat == row.before->seatNo
                    && p.studentNumber == row.before->studentNumber;
            });
        }
    }
    for (const RowChange &row : change.rows) {
        if (row.after)
            after.append(placeOf(*row.after));
    }
    // What each arranged student's seat failed before the change, by student number; an empty text
    // means it was met.
    QHash<qint64, QString> metBefore;
    for (const ArrangementCheck &check : checkArrangements(store, before, arrangements))
        metBefore.insert(check.studentNumber, check.unmet);
    QStringList broken;
    for (const ArrangementCheck &check : checkArrangements(store, after, arrangements)) {
        const auto was = metBefore.constFind(check.studentNumber);
        // A student whose text was "ön sırada değil" before is not listed again, even if the
        // reason is now a different one. One who met the arrangement before, or had no seat, is
        // listed as soon as the new seat fails something.
        if (!check.unmet.isEmpty() && (was == metBefore.cend() || was->isEmpty()))
            broken << line(check);
    }
    return broken;
}

} // namespace korvel::distribution
