/*
 * Keeps seating needs as rows of `ozel_duzenleme`, one need to a row: the school number, the kind
 * and, for a hall or a student to keep apart, a value. Reading folds the rows into a
 * StudentArrangement through addStored; saving turns the struct back into rows under the same kind
 * texts. A pair kept apart may be stored under one of its two students, so loadArrangements
 * mirrors it, while removal and renumbering look for the number in both `ogr_no` and `deger`.
 * saveArrangement tests nothing itself, so refusalToSave has to be asked first.
 */
#include "registry/StudentArrangements.h"

#include "registry/ClassName.h"
#include "store/Store.h"
#include "store/Values.h"

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace korvel::registry {

namespace {

// These texts are what `tur` holds: changing one leaves the rows stored under the old text unread.
// description() spells out its own words and does not depend on them.
const QString hallKind = u"salon"_s;
const QString groundFloorKind = u"zemin kat"_s;
const QString frontRowKind = u"ön sıra"_s;
const QString nearDoorKind = u"kapıya yakın"_s;
const QString ownHallKind = u"ayrı salon"_s;
const QString apartKind = u"yanında oturmasın"_s;

// A kind that matches none of the texts changes nothing, and of several hall rows the last one
// read wins. A number already in apartFrom is not added again: when 1203 and 1187 each stored the
// pair, loadArrangements brings it to both of them twice, yet each lists the other once.
void addStored(StudentArrangement &arrangement, const QString &kind, const QString &value)
{
    if (kind == hallKind)
        arrangement.hall = value;
    else if (kind == groundFloorKind)
        arrangement.groundFloor = true;
    else if (kind == frontRowKind)
        arrangement.frontRow = true;
    else if (kind == nearDoorKind)
        arrangement.nearDoor = true;
    else if (kind == ownHallKind)
        arrangement.ownHall = true;
    else if (kind == apartKind && !arrangement.apartFrom.contains(value.toLongLong()))
        arrangement.apartFrom.append(value.toLongLong());
}

} // namespace

// The number does not count: an arrangement with a studentNumber and no need is still empty.
bool StudentArrangement::isEmpty() const
{
    return !needsSeat() && apartFrom.isEmpty();
}

bool StudentArrangement::needsSeat() const
{
    return !hall.isEmpty() || groundFloor || frontRow || nearDoor || ownHall;
}

// The parts come in a fixed order, whatever the order of the stored rows; no need at all gives an
// empty text.
QString StudentArrangement::description() const
{
    QStringList parts;
    if (!hall.isEmpty())
        parts << u"Salon: "_s + hall;
    if (groundFloor)
        parts << u"zemin kat"_s;
    if (frontRow)
        parts << u"ön sıra"_s;
    if (nearDoor)
        parts << u"kapıya yakın"_s;
    if (ownHall)
        parts << u"ayrı salon"_s;
    if (!apartFrom.isEmpty()) {
        QStringList numbers;
        for (qint64 number : apartFrom)
            numbers << QString::number(number);
        parts << u"yanında oturmasın: "_s + numbers.join(u", "_s);
    }
    return parts.join(u", "_s);
}

Arrangements loadArrangements(store::Store &store)
{
    const store::Rows rows = store.query(u"select ogr_no, tur, deger from ozel_duzenleme order by rowid"_s);
    Arrangements arrangements;
    for (int row = 0; row < rows.recordCount(); ++row) {
        const qint64 number = rows.at(row, 0).toLongLong();
        const QString kind = rows.textAt(row, 1);
        const QString value = rows.textAt(row, 2);
        StudentArrangement &arrangement = arrangements[number];
        arrangement.studentNumber = number;
        addStored(arrangement, kind, value);
        if (kind == apartKind) {
            // This lookup may insert and rehash, after which the reference `arrangement` is no
            // longer valid, so it has to stay behind the last use of it. A row of 1203 with the
            // value "1187" gives 1187 an entry here even if that student stored nothing.
            StudentArrangement &other = arrangements[value.toLongLong()];
            other.studentNumber = value.toLongLong();
            addStored(other, kind, QString::number(number));
        }
    }
    return arrangements;
}

// Pairs that other students stored are left out, so saving the result again does not copy their
// rows under this number.
StudentArrangement storedArrangement(store::Store &store, qint64 studentNumber)
{
    const store::Rows rows
        = store.query(u"select tur, deger from ozel_duzenleme where ogr_no = ? order by rowid"_s, {studentNumber});
    StudentArrangement arrangement;
    arrangement.studentNumber = studentNumber;
    for (int row = 0; row < rows.recordCount(); ++row)
        addStored(arrangement, rows.textAt(row, 0), rows.textAt(row, 1));
    return arrangement;
}

// Looks at apartFrom alone and reports the first number that fails; an empty list passes. The
// student's own number is tested before the query, which would find it as an existing student.
std::optional<Refusal> refusalToSave(store::Store &store, const StudentArrangement &arrangement)
{
    for (qint64 other : arrangement.apartFrom) {
        if (other == arrangement.studentNumber)
            return Refusal{u"Bir öğrenci kendi yanından uzak tutulamaz: %1"_s.arg(other), Refusal::Box::Number};
        if (store.query(u"select count(*) from ogrenciler where ogr_no = ?"_s, {other}).number(0) == 0)
            return Refusal{u"%1 Numaralı Öğrenci Bulunamadı"_s.arg(other), Refusal::Box::Number};
    }
    return std::nullopt;
}

// The delete and the inserts share one transaction, so a failure between them keeps the old needs.
void saveArrangement(store::Store &store, const StudentArrangement &arrangement)
{
    store::Transaction transaction(store);
    store.exec(u"delete from ozel_duzenleme where ogr_no = ?"_s, {arrangement.studentNumber});
    auto add = [&](const QString &kind, const QString &value = QString()) {
        store.exec(u"insert into ozel_duzenleme (ogr_no, tur, deger) values (?, ?, ?)"_s,
            {arrangement.studentNumber, kind, store::notNull(value)});
    };
    if (!arrangement.hall.isEmpty())
        add(hallKind, arrangement.hall);
    if (arrangement.groundFloor)
        add(groundFloorKind);
    if (arrangement.frontRow)
        add(frontRowKind);
    if (arrangement.nearDoor)
        add(nearDoorKind);
    if (arrangement.ownHall)
        add(ownHallKind);
    for (qint64 other : arrangement.apartFrom)
        add(apartKind, QString::number(other));
    transaction.commit();
}

void removeArrangement(store::Store &store, qint64 studentNumber)
{
    store::Transaction transaction(store);
    store.exec(u"delete from ozel_duzenleme where ogr_no = ?"_s, {studentNumber});
    // The number is bound as text, the form in which saveArrangement writes it. The test of `tur`
    // spares a hall whose Salon Yeri happens to read like the number.
    store.exec(
        u"delete from ozel_duzenleme where tur = ? and deger = ?"_s, {apartKind, QString::number(studentNumber)});
    transaction.commit();
}

// updateStudent calls this with its own transaction open, so the one here runs inside another.
// From 1203 to 1300, the first update moves the student's own rows and the second turns the "1203"
// in other students' pairs into "1300".
void renumberArrangement(store::Store &store, qint64 from, qint64 to)
{
    store::Transaction transaction(store);
    store.exec(u"update ozel_duzenleme set ogr_no = ? where ogr_no = ?"_s, {to, from});
    store.exec(u"update ozel_duzenleme set deger = ? where tur = ? and deger = ?"_s,
        {QString::number(to), apartKind, QString::number(from)});
    transaction.commit();
}

QList<ArrangedStudentEntry> arrangedStudents(store::Store &store)
{
    const Arrangements arrangements = loadArrangements(store);
    QList<ArrangedStudentEntry> entries;
    for (const StudentArrangement &arrangement : arrangements) {
        const store::Rows student
            = store.query(u"select sinif, ogr_adi, ogr_soyadi from ogrenciler where ogr_no = ? order by rowid"_s,
                {arrangement.studentNumber});
        ArrangedStudentEntry entry{QString(), arrangement.studentNumber, QString(), arrangement.description()};
        // The name has at least the blank between its two parts, so an empty name marks a number
        // that no student carries. When several rows share the number, the oldest rowid is shown.
        if (!student.isEmpty()) {
            entry.className = student.textAt(0, 0);
            entry.name = student.textAt(0, 1) + u' ' + student.textAt(0, 2);
        }
        entries.append(entry);
    }
    QStringList order;
    for (const ArrangedStudentEntry &entry : entries)
        order << entry.className;
    sortClassNames(order);
    order.removeDuplicates();
    // The hash has no order of its own, so the entries are sorted by whether the student is gone,
    // the rank of the class and the number. With classes ranked 2 and 3, (false, 2, 1203) comes
    // before (false, 3, 17), and a gone 5 follows both because true sorts after false.
    std::sort(entries.begin(), entries.end(), [&order](const ArrangedStudentEntry &a, const ArrangedStudentEntry &b) {
        const bool aGone = a.name.isEmpty() && a.className.isEmpty();
        const bool bGone = b.name.isEmpty() && b.className.isEmpty();
        const auto key = [&order](const ArrangedStudentEntry &e, bool gone) {
            return std::tuple(gone, order.indexOf(e.className), e.studentNumber);
        };
        return key(a, aGone) < key(b, bGone);
    });
    return entries;
}

QStringList hallPlaces(store::Store &store)
{
    QStringList places = store.query(u"select salon_yeri from salon order by salon_no, rowid"_s).firstColumn();
    // The first of equal places is kept, so the order by hall number survives.
    places.removeDuplicates();
    return places;
}

} // namespace korvel::registry
