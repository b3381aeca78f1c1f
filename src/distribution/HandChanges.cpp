/*
 * Prepares and applies manual changes to the seats of a stored distribution. moveStudent(),
 * swapStudents(), addStudent() and removeStudent() only read: they return either a refusal or
 * whole rows as they are before and after the change. applyChange() is the one that writes, after
 * checking that the before rows are still in tablo. Because a change carries complete rows,
 * reversed() can turn it round without asking the store.
 */
#include "distribution/HandChanges.h"

#include "distribution/HallChanges.h"
#include "distribution/NeighbourAudit.h"
#include "distribution/SeatArrangement.h"
#include "registry/ClassName.h"
#include "registry/Placeholders.h"
#include "rooms/HallLayout.h"
#include "rooms/UsableSeats.h"
#include "store/Store.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

// rowAt() reads these columns by position, so their order and its indexes must change together.
const QString rowColumns = u"sinif, sira_no, dagitim_no, salon, ogr_no, ogr_adi, yer_no"_s;

TabloRow rowAt(const store::Rows &rows, int r)
{
    return {rows.textAt(r, 0), rows.at(r, 1).toLongLong(), rows.at(r, 2).toLongLong(), rows.textAt(r, 3),
        rows.at(r, 4).toLongLong(), rows.textAt(r, 5), rows.at(r, 6).toLongLong()};
}

// Seat order matters to runningNumberFor(), which finds the nearest taken seats by walking this
// list once.
QList<TabloRow> hallRows(store::Store &store, const QString &distribution, const QString &hall)
{
    const store::Rows rows = store.query(
        u"select "_s + rowColumns + u" from tablo where dagitim_adi = ? and salon = ? order by yer_no, dagitim_no"_s,
        {distribution, hall});
    QList<TabloRow> list;
    for (int r = 0; r < rows.recordCount(); ++r)
        list.append(rowAt(rows, r));
    return list;
}

HandChange refused(const QString &why)
{
    HandChange change;
    change.refusal = why;
    return change;
}

QString studentText(const TabloRow &row)
{
    return u"%1 (%2, %3)"_s.arg(row.studentName, row.className).arg(row.studentNumber);
}

// Why no student may be seated on this desk, or empty text.
QString refusalForDesk(store::Store &store, const QString &distribution, const SeatRef &to)
{
    // A distribution exists only through its rows, so one row is enough to prove it. This comes
    // first because the later checks concern the hall alone.
    if (store.query(u"select 1 from tablo where dagitim_adi = ? limit 1"_s, {distribution}).isEmpty())
        return u"\"%1\" adında bir dağıtım yok; dağıtım silinmiş olabilir."_s.arg(distribution);
    const std::optional<rooms::Hall> hall = rooms::findHall(store, to.hall);
    if (!hall)
        return u"\"%1\" salonu artık tanımlı değil; bu salona öğrenci oturtulamaz."_s.arg(to.hall);
    if (to.seat < 1 || to.seat > hall->capacity)
        return u"%1 salonunda %2 numaralı sıra yok (kapasitesi %3)."_s.arg(to.hall).arg(to.seat).arg(hall->capacity);
    if (rooms::desksOutOfUse(store, to.hall).contains(to.seat))
        return u"%1 salonunun %2 numaralı sırası kullanılmıyor; bu sıraya öğrenci oturtulamaz."_s.arg(to.hall).arg(
            to.seat);
    return {};
}

bool isWizardNumbering(const TabloRow &row)
{
    return row.orderNo == row.seatNo;
}

// A running number that keeps a hall's rows in seat order when read by
// running number, seat number breaking ties; the other rows keep theirs.
qint64 runningNumberFor(
    store::Store &store, const QString &distribution, const SeatRef &to, const std::optional<TabloRow> &leaving)
{
    // Rows come by rising seat number, so `before` ends as the running number of the nearest taken
    // seat below, while `after` keeps the first one above.
    std::optional<qint64> before;
    std::optional<qint64> after;
    for (const TabloRow &row : hallRows(store, distribution, to.hall)) {
        // In a move within one hall the student's old row is about to go, so its number must not
        // steer the new one.
        if (leaving && row == *leaving)
            continue;
        if (row.seatNo < to.seat)
            before = row.runningNo;
        else if (row.seatNo > to.seat && !after)
            after = row.runningNo;
    }
    // Between 10 and 14 the new row gets 11. Between 10 and 11 there is no free number, so it
    // shares 10 and the seat number puts it after its neighbour.
    if (before && after)
        return *before + 1 < *after ? *before + 1 : *before;
    if (before)
        return *before + 1;
    // Sharing the number of the next taken seat is enough to come first, since the new seat number
    // is lower.
    if (after)
        return *after;
    // An empty hall goes to the end of the distribution, one past its highest running number.
    return store.query(u"select coalesce(max(dagitim_no), 0) + 1 from tablo where dagitim_adi = ?"_s, {distribution})
        .number(0);
}

// Copies the row to another desk. Where the order number equals the seat number it follows the
// seat: order 7 on seat 7 becomes 12 on seat 12, while order 3 on seat 7 stays 3. This must be
// tested before seatNo is overwritten.
TabloRow seatedAt(TabloRow row, const SeatRef &to, qint64 runningNo)
{
    if (isWizardNumbering(row))
        row.orderNo = to.seat;
    row.hall = to.hall;
    row.seatNo = to.seat;
    row.runningNo = runningNo;
    return row;
}

// Throws unless exactly one row matches. None means the student has been moved or removed since
// the change was prepared; more than one would make the later delete take several rows. The
// columns are the same as in rowCondition, so the row counted here is the row deleted there.
void requireRow(store::Store &store, const QString &distribution, const TabloRow &row)
{
    const store::Rows found = store.query(u"select count(*) from tablo where dagitim_adi = ? and salon = ? and "
                                          "yer_no = ? and ogr_no = ? and sinif = ? and dagitim_no = ?"_s,
        {distribution, row.hall, row.seatNo, row.studentNumber, row.className, row.runningNo});
    if (found.number(0) != 1) {
        throw std::runtime_error(u"%1 artık %2 salonunun %3 numaralı sırasında değil; değişiklik yapılmadı."_s
                                     .arg(studentText(row), row.hall)
                                     .arg(row.seatNo)
                                     .toStdString());
    }
}

const QString rowCondition
    = u"dagitim_adi = ? and salon = ? and yer_no = ? and ogr_no = ? and sinif = ? and dagitim_no = ?"_s;

// Values for the placeholders of rowCondition, in the same order.
QVariantList conditionValues(const QString &distribution, const TabloRow &row)
{
    return {distribution, row.hall, row.seatNo, row.studentNumber, row.className, row.runningNo};
}

// The order follows the column list of the insert in applyChange(), with the distribution name in
// fourth place.
QVariantList rowValues(const QString &distribution, const TabloRow &row)
{
    return {row.className, row.orderNo, row.runningNo, distribution, row.hall, row.studentNumber, row.studentName,
        row.seatNo};
}

} // namespace

// Any row on the desk counts, a placeholder's too. Should two rows share the seat, the one with
// the lower running number is returned.
std::optional<TabloRow> studentOnSeat(store::Store &store, const QString &distribution, const SeatRef &at)
{
    for (const TabloRow &row : hallRows(store, distribution, at.hall)) {
        if (row.seatNo == at.seat)
            return row;
    }
    return std::nullopt;
}

// Names each hall once, whichever side of a change it is on: a move inside one hall gives one
// name, a move between halls gives two. Sides without a row are skipped.
QStringList HandChange::halls() const
{
    QStringList list;
    for (const RowChange &change : rows) {
        for (const std::optional<TabloRow> &row : {change.before, change.after}) {
            if (row && !list.contains(row->hall))
                list.append(row->hall);
        }
    }
    return list;
}

HandChange moveStudent(store::Store &store, const QString &distribution, const SeatRef &from, const SeatRef &to)
{
    const std::optional<TabloRow> moving = studentOnSeat(store, distribution, from);
    if (!moving)
        return refused(u"%1 salonunun %2 numaralı sırasında öğrenci yok."_s.arg(from.hall).arg(from.seat));
    if (from.hall == to.hall && from.seat == to.seat)
        return refused(u"Öğrenci zaten bu sırada oturuyor."_s);
    // Only the target desk is checked, so a student can still be moved away from a desk that is
    // out of use or from a hall that is no longer defined.
    if (const QString why = refusalForDesk(store, distribution, to); !why.isEmpty())
        return refused(why);
    if (const std::optional<TabloRow> there = studentOnSeat(store, distribution, to)) {
        return refused(u"%1 salonunun %2 numaralı sırası dolu: %3 oturuyor. Yer değiştirmek için öğrenciyi onun "
                       "üzerine bırakın."_s.arg(to.hall)
                           .arg(to.seat)
                           .arg(studentText(*there)));
    }
    HandChange change;
    change.rows.append({moving, seatedAt(*moving, to, runningNumberFor(store, distribution, to, moving))});
    change.description
        = u"%1: %2 %3 → %4 %5"_s.arg(studentText(*moving), from.hall).arg(from.seat).arg(to.hall).arg(to.seat);
    return change;
}

HandChange swapStudents(store::Store &store, const QString &distribution, const SeatRef &a, const SeatRef &b)
{
    const std::optional<TabloRow> first = studentOnSeat(store, distribution, a);
    const std::optional<TabloRow> second = studentOnSeat(store, distribution, b);
    if (!first || !second)
        return refused(u"Yer değiştirmek için iki sırada da öğrenci olmalı."_s);
    if (a.hall == b.hall && a.seat == b.seat)
        return refused(u"Öğrenci zaten bu sırada oturuyor."_s);
    // Both desks receive a student here, so both must pass the check, unlike in a move.
    for (const SeatRef &to : {a, b}) {
        if (const QString why = refusalForDesk(store, distribution, to); !why.isEmpty())
            return refused(why);
    }
    // The desks keep their running numbers; who sits there changes.
    HandChange change;
    // With running numbers 104 on the first desk and 109 on the second, the first student takes
    // 109 and the second 104, so the reading order of the desks stays as it was.
    change.rows.append({first, seatedAt(*first, b, second->runningNo)});
    change.rows.append({second, seatedAt(*second, a, first->runningNo)});
    change.description = u"%1 ↔ %2"_s.arg(studentText(*first), studentText(*second));
    return change;
}

HandChange addStudent(
    store::Store &store, const QString &distribution, const QString &className, qint64 studentNumber, const SeatRef &to)
{
    // Class and number together find the student; the number alone may occur in another class as
    // well. The check for an existing seat below uses the same pair.
    const store::Rows student
        = store.query(u"select ogr_adi, ogr_soyadi from ogrenciler where sinif = ? and ogr_no = ? limit 1"_s,
            {className, studentNumber});
    if (student.isEmpty())
        return refused(u"%1 sınıfında %2 numaralı öğrenci kayıtlı değil."_s.arg(className).arg(studentNumber));
    const store::Rows seated = store.query(
        u"select "_s + rowColumns + u" from tablo where dagitim_adi = ? and ogr_no = ? and sinif = ? limit 1"_s,
        {distribution, studentNumber, className});
    if (!seated.isEmpty()) {
        const TabloRow row = rowAt(seated, 0);
        return refused(u"%1 bu dağıtımda zaten oturuyor: %2 salonu, %3 numaralı sıra."_s.arg(studentText(row), row.hall)
                           .arg(row.seatNo));
    }
    if (const QString why = refusalForDesk(store, distribution, to); !why.isEmpty())
        return refused(why);
    if (const std::optional<TabloRow> there = studentOnSeat(store, distribution, to))
        return refused(
            u"%1 salonunun %2 numaralı sırası dolu: %3 oturuyor."_s.arg(to.hall).arg(to.seat).arg(studentText(*there)));

    // Wizard rows number each seat; classic rows count the class's students.
    const bool bySeat
        = store.query(u"select count(*) from tablo where dagitim_adi = ? and sira_no <> yer_no"_s, {distribution})
              .number(0)
        == 0;
    TabloRow row;
    row.className = className;
    row.studentNumber = studentNumber;
    row.studentName = student.textAt(0, 0) + u' ' + student.textAt(0, 1);
    row.hall = to.hall;
    row.seatNo = to.seat;
    // No row leaves its desk when a student is added, so every row of the hall counts for the new
    // number.
    row.runningNo = runningNumberFor(store, distribution, to, std::nullopt);
    // bySeat holds when no row of the distribution has an order number different from its seat
    // number. Otherwise the student is counted after the class: with 24 as its highest order
    // number the new one is 25, and a class not yet seated starts at 1.
    row.orderNo = bySeat ? to.seat
                         : store
                               .query(u"select coalesce(max(sira_no), 0) + 1 from tablo where dagitim_adi = ? and "
                                      "sinif = ?"_s,
                                   {distribution, className})
                               .number(0);
    HandChange change;
    change.rows.append({std::nullopt, row});
    change.description = u"Eklendi: %1 → %2 %3"_s.arg(studentText(row), to.hall).arg(to.seat);
    return change;
}

// Asks for nothing but a row on the desk, so removal also works in a hall that is no longer
// defined. The remaining rows keep their order and running numbers, and the gap stays.
HandChange removeStudent(store::Store &store, const QString &distribution, const SeatRef &at)
{
    const std::optional<TabloRow> leaving = studentOnSeat(store, distribution, at);
    if (!leaving)
        return refused(u"%1 salonunun %2 numaralı sırasında öğrenci yok."_s.arg(at.hall).arg(at.seat));
    HandChange change;
    change.rows.append({leaving, std::nullopt});
    change.description = u"Çıkarıldı: %1 (%2 %3)"_s.arg(studentText(*leaving), at.hall).arg(at.seat);
    return change;
}

// Tries the free usable seats of the hall and returns the one that adds the fewest same-level
// neighbours for this class. Returns nothing when the hall is not defined, cannot be laid out or
// has no free usable seat.
std::optional<int> leastBreakingSeat(
    store::Store &store, const QString &distribution, const QString &hall, const QString &className)
{
    const std::optional<rooms::Hall> stored = rooms::findHall(store, hall);
    const std::optional<rooms::DeskLayout> layout = stored ? rooms::hallLayout(*stored) : std::nullopt;
    if (!layout)
        return std::nullopt;
    QStringList levels(layout->capacity());
    QList<bool> taken(layout->capacity(), false);
    for (const TabloRow &row : hallRows(store, distribution, hall)) {
        // A stored seat beyond the present layout has no entry in the two lists.
        if (row.seatNo < 1 || row.seatNo > layout->capacity())
            continue;
        levels[row.seatNo - 1] = auditedLevel(row.className, row.studentName);
        // Kept apart from the level because a placeholder has an empty level and yet takes up the
        // desk.
        taken[row.seatNo - 1] = true;
    }
    const QString level = auditedLevel(className, {});
    // Kinds weigh in the rule's order: one desk-mate more is worse than any number of front/back pairs.
    std::optional<int> best;
    std::array<int, neighbourKindCount> bestPairs{};
    const QList<NeighbourPair> pairs = neighbourPairs(*layout);
    for (int seat : rooms::usableSeats(store, hall, layout->capacity(), rooms::SeatSpacing::EverySeat)) {
        if (taken[seat - 1])
            continue;
        std::array<int, neighbourKindCount> sameLevelPairs{};
        for (const NeighbourPair &pair : pairs) {
            // Seats count from 1, so 0 can stand for a pair this seat is not part of.
            const int other = pair.first == seat ? pair.second : pair.second == seat ? pair.first : 0;
            if (other != 0 && !level.isEmpty() && levels[other - 1] == level)
                ++sameLevelPairs[int(pair.kind)];
        }
        // Arrays compare from the first kind on, so {0, 3, ...} beats {1, 0, ...}. The strict
        // comparison keeps the earlier seat on a tie; if the class has no level, all counts are
        // zero and the first free seat wins.
        if (!best || sameLevelPairs < bestPairs) {
            best = seat;
            bestPairs = sameLevelPairs;
        }
    }
    return best;
}

void applyChange(store::Store &store, const QString &distribution, const HandChange &change, const QDateTime &when)
{
    // A refused change has no rows, so applying it would quietly do nothing; the exception makes
    // the caller's mistake visible.
    if (!change.refusal.isEmpty())
        throw std::logic_error("a refused change is never applied");
    store::Transaction transaction(store);
    // All old rows are checked before the first delete, so a stale change throws while tablo is
    // still untouched.
    for (const RowChange &row : change.rows) {
        if (row.before)
            requireRow(store, distribution, *row.before);
    }
    // Every row leaves its desk before any takes one, so a swap never
    // finds its own desk taken half-way.
    for (const RowChange &row : change.rows) {
        if (row.before)
            store.exec(u"delete from tablo where "_s + rowCondition, conditionValues(distribution, *row.before));
    }
    for (const RowChange &row : change.rows) {
        if (row.after) {
            store.exec(u"insert into tablo (sinif, sira_no, dagitim_no, dagitim_adi, salon, ogr_no, ogr_adi, yer_no) "
                       "values (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                rowValues(distribution, *row.after));
        }
    }
    // Recorded before the commit so that the seats and the moment of their change are stored
    // together. recordHallChange() opens a transaction of its own, so store::Transaction has to
    // allow nesting.
    for (const QString &hall : change.halls())
        recordHallChange(store, distribution, hall, when);
    transaction.commit();
}

QList<UnseatedStudent> unseatedStudents(store::Store &store, const QString &distribution)
{
    // The condition brings its own placeholder values. Its text stands before the distribution
    // name in the query, so its values must also come first in the list.
    const registry::SqlCondition real = registry::notPlaceholder(u"o."_s);
    const store::Rows rows = store.query(
        u"select o.sinif, o.ogr_no, o.ogr_adi, o.ogr_soyadi from ogrenciler o where o.muaf = false and "_s + real.text
            + u" and not exists (select 1 from tablo t where t.dagitim_adi = ? and t.ogr_no = o.ogr_no "
              "and t.sinif = o.sinif) order by o.ogr_no"_s,
        real.values + QVariantList{distribution});
    QList<UnseatedStudent> list;
    for (int r = 0; r < rows.recordCount(); ++r)
        list.append({rows.textAt(r, 0), rows.at(r, 1).toLongLong(), rows.textAt(r, 2) + u' ' + rows.textAt(r, 3)});
    // The rows arrive in number order; within a class that order lasts only if sortByClassName()
    // is stable.
    registry::sortByClassName(list, [](const UnseatedStudent &s) { return s.className; });
    return list;
}

// Swaps the two sides of each row, so an addition becomes a removal and a move leads back with the
// old order and running numbers. When the result is applied, requireRow() looks for the rows the
// original change wrote, so it throws if one of those students has since been moved again.
HandChange reversed(const HandChange &change)
{
    HandChange back;
    back.description = change.description;
    for (auto row = change.rows.crbegin(); row != change.rows.crend(); ++row)
        back.rows.append({row->after, row->before});
    return back;
}

} // namespace korvel::distribution
