/*
 * Reads a stored distribution back from tablo and judges who sits beside whom. storedSeats()
 * supplies the rows for both the audit and the comparison, already reduced to levels by
 * auditedLevel(). The audit groups them by hall, sets the levels out by seat number and matches
 * them against the neighbour pairs of the hall's layout. The comparison uses the same layouts
 * through storedHallPairs(), which remembers each hall it has laid out.
 */
#include "distribution/DistributionAudit.h"

#include "rooms/HallLayout.h"
#include "store/Rows.h"
#include "store/Store.h"

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

struct StoredSeat
{
    QString hall;
    int seat = 0;
    QString level; // empty for a placeholder
    QString student;
    QString className;
    QString studentNumber;
};

QList<StoredSeat> storedSeats(store::Store &store, const QString &dagitim)
{
    const store::Rows rows = store.query(
        u"select salon, yer_no, sinif, ogr_adi, ogr_no from tablo where dagitim_adi = ? order by dagitim_no"_s,
        {dagitim});
    QList<StoredSeat> seats;
    seats.reserve(rows.recordCount());
    for (int r = 0; r < rows.recordCount(); ++r) {
        const QString sinif = rows.textAt(r, 2);
        // A student is identified by class and number together, so the same number in two classes
        // stays two students.
        seats.append({rows.textAt(r, 0), int(rows.at(r, 1).toLongLong()), auditedLevel(sinif, rows.textAt(r, 3)),
            sinif + u' ' + rows.textAt(r, 4), sinif, rows.textAt(r, 4)});
    }
    return seats;
}

} // namespace

std::optional<rooms::DeskLayout> storedLayout(store::Store &store, const QString &hall)
{
    const std::optional<rooms::Hall> row = rooms::findHall(store, hall);
    return row ? rooms::hallLayout(*row) : std::nullopt;
}

HallPairs storedHallPairs(store::Store &store)
{
    // Held by shared pointer so that copies of the returned callable fill one cache. The callable
    // also keeps a reference to the store, which must outlive it.
    auto pairsByHall = std::make_shared<QHash<QString, QList<NeighbourPair>>>();
    return [&store, pairsByHall](const QString &hall) {
        auto found = pairsByHall->constFind(hall);
        if (found == pairsByHall->cend()) {
            const std::optional<rooms::DeskLayout> layout = storedLayout(store, hall);
            // A hall without a layout is remembered as an empty list, so it is not looked up again
            // either.
            found = pairsByHall->insert(hall, layout ? neighbourPairs(*layout) : QList<NeighbourPair>());
        }
        return *found;
    };
}

QList<HallAudit> auditDistribution(store::Store &store, const QString &dagitim)
{
    QStringList halls;
    QHash<QString, QHash<int, StoredSeat>> seatsByHall; // hall -> seat -> student
    for (const StoredSeat &s : storedSeats(store, dagitim)) {
        if (!seatsByHall.contains(s.hall))
            halls.append(s.hall);
        // Seat numbers are used less one as an index below, so numbers under 1 are left out. A
        // later row for the same seat replaces the earlier one.
        if (s.seat >= 1)
            seatsByHall[s.hall].insert(s.seat, s);
    }
    auto audited = [](const StoredSeat &s) { return AuditedSeat{s.seat, s.className, s.studentNumber}; };
    QList<HallAudit> audits;
    for (const QString &hall : halls) {
        const QHash<int, StoredSeat> &seats = seatsByHall[hall];
        QStringList levels;
        QList<int> numbers = seats.keys();
        std::sort(numbers.begin(), numbers.end());
        for (int seat : numbers) {
            // The list grows to the highest taken seat: seats 2 and 5 give five entries, with 1, 3
            // and 4 empty like a placeholder's.
            if (levels.size() < seat)
                levels.resize(seat);
            levels[seat - 1] = seats[seat].level;
        }
        HallAudit audit;
        audit.hall = hall;
        audit.students
            = int(std::count_if(levels.begin(), levels.end(), [](const QString &l) { return !l.isEmpty(); }));
        if (const std::optional<rooms::DeskLayout> layout = storedLayout(store, hall)) {
            audit.laidOut = true;
            const QList<NeighbourPair> pairs = neighbourPairs(*layout);
            audit.counts = auditHall(pairs, levels);
            for (const NeighbourPair &pair : pairs) {
                // value() gives an empty level past the last taken seat, so such pairs are
                // skipped. A match of two levels that are not empty means both seats are in the
                // hash.
                const QString level = levels.value(pair.first - 1);
                if (!level.isEmpty() && level == levels.value(pair.second - 1))
                    audit.sameLevelPairs.append({pair.kind, audited(seats[pair.first]), audited(seats[pair.second])});
            }
            for (int seat : numbers) {
                if (seat > layout->capacity() && !seats[seat].level.isEmpty())
                    audit.outsideLayout.append(audited(seats[seat]));
            }
        }
        audits.append(audit);
    }
    return audits;
}

QList<SeatedStudent> seatedStudents(store::Store &store, const QString &dagitim)
{
    QList<SeatedStudent> students;
    for (const StoredSeat &s : storedSeats(store, dagitim)) {
        if (!s.level.isEmpty())
            students.append({s.student, s.hall, s.seat});
    }
    return students;
}

RotationFigures compareDistributions(store::Store &store, const QString &first, const QString &second)
{
    return compareSeatings(seatedStudents(store, first), seatedStudents(store, second), storedHallPairs(store));
}

} // namespace korvel::distribution
