/*
 * Works on the marks of a scan reading and moves them to and from the yoklama table. confirm() and
 * changeByHand() settle a student's mark; saveAttendance() refuses a reading while unconfirmed
 * unsure marks remain. loadAttendance() rebuilds a reading in which each student also carries the
 * stored state, and that is what changeByHand() and changedStudents() compare with.
 */
#include "attendance/AttendanceStore.h"

#include "attendance/ScanError.h"
#include "prints/SheetCode.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::attendance {

namespace {

QString stateName(CellState state)
{
    return state == CellState::Present ? u"Girdi"_s : state == CellState::Absent ? u"Girmedi"_s : u"Belirsiz"_s;
}

} // namespace

int unconfirmedCount(const ScanReading &reading)
{
    int count = 0;
    for (const HallReading &hall : reading.halls) {
        for (const StudentMark &student : hall.students)
            count += student.state == CellState::Unsure && !student.confirmed;
    }
    return count;
}

void confirm(StudentMark &student, bool present)
{
    student.state = present ? CellState::Present : CellState::Absent;
    student.confirmed = true;
}

void changeByHand(StudentMark &student, bool present, const QString &user, const QDateTime &at)
{
    // For a loaded student the note starts from the stored state, however often the mark is
    // changed before saving; for a fresh scan it starts from the mark as it stands.
    const CellState before = student.stored.value_or(student.state);
    confirm(student, present);
    // Stored as absent and set to present, the note begins "Girmedi → Girdi"; set back to absent,
    // nothing differs from the table and the note is emptied. The student stays confirmed.
    if (student.stored && student.state == *student.stored) {
        student.changedBy.clear();
        return;
    }
    student.changedBy = u"%1 → %2; %3, %4"_s.arg(
        stateName(before), stateName(student.state), user, at.toString(u"dd.MM.yyyy HH:mm"_s));
}

// The pointers lead into the reading passed in, so they hold only while it lives and its lists are
// not altered.
QList<const StudentMark *> changedStudents(const ScanReading &reading)
{
    QList<const StudentMark *> changed;
    for (const HallReading &hall : reading.halls) {
        for (const StudentMark &student : hall.students) {
            if (student.stored && student.state != *student.stored)
                changed.append(&student);
        }
    }
    return changed;
}

void saveAttendance(store::Store &store, const ScanReading &reading)
{
    // Checked before anything is deleted, so a refused reading leaves the table as it was.
    if (const int unsure = unconfirmedCount(reading); unsure > 0)
        throw ScanError(u"%1 öğrencinin imza hücresi belirsiz; kaydetmeden önce her birini onaylayın."_s.arg(unsure));
    store::Transaction transaction(store);
    for (const HallReading &hall : reading.halls) {
        // Only the halls in this reading are replaced; rows of the distribution's other halls
        // stay.
        store.exec(u"DELETE FROM yoklama WHERE dagitim_adi = ? AND salon = ?"_s, {reading.distribution, hall.hall});
        for (const StudentMark &s : hall.students) {
            // The state is stored as one yes/no value, true for Present only, so an unsure mark
            // could not be told from an absent one afterwards.
            store.exec(u"INSERT INTO yoklama (dagitim_adi, salon, sinif, ogr_no, ogr_adi, girdi, sayfa, "
                       u"elle_onaylandi, yer_no, liste_sayfasi, liste_sayfa_sayisi, elle_degisiklik) "
                       u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {reading.distribution, hall.hall, s.className, s.number, s.name, s.state == CellState::Present,
                    s.scanPage, s.confirmed, s.seat, s.sheet, s.sheets,
                    // Empty text, not NULL.
                    s.changedBy.isEmpty() ? u""_s : s.changedBy});
        }
    }
    transaction.commit();
}

ScanReading loadAttendance(store::Store &store, const QString &distribution)
{
    ScanReading reading;
    reading.distribution = distribution;
    const store::Rows rows = store.query(u"SELECT salon, sinif, ogr_no, ogr_adi, girdi, sayfa, elle_onaylandi, yer_no, "
                                         u"liste_sayfasi, liste_sayfa_sayisi, elle_degisiklik FROM yoklama "
                                         u"WHERE dagitim_adi = ? ORDER BY rowid"_s,
        {distribution});
    // The seating order comes first; halls that only the stored rows know are added behind it, so
    // their students are not lost.
    QStringList halls = prints::seatingOrderHalls(store, distribution);
    for (int i = 0; i < rows.recordCount(); ++i) {
        if (!halls.contains(rows.textAt(i, 0)))
            halls.append(rows.textAt(i, 0));
    }
    for (const QString &name : halls) {
        HallReading hall;
        hall.hall = name;
        for (int i = 0; i < rows.recordCount(); ++i) {
            if (rows.textAt(i, 0) != name)
                continue;
            const CellState state = rows.at(i, 4).toBool() ? CellState::Present : CellState::Absent;
            // The values follow the order of StudentMark's members. The state is given twice, as
            // the current mark and as the stored one, so a freshly loaded reading has no changed
            // students.
            hall.students.append({rows.textAt(i, 1), rows.numberAt(i, u"ogr_no"_s), rows.textAt(i, 3),
                int(rows.numberAt(i, u"yer_no"_s)), state, rows.at(i, 6).toBool(), 0, {},
                int(rows.numberAt(i, u"sayfa"_s)), int(rows.numberAt(i, u"liste_sayfasi"_s)),
                int(rows.numberAt(i, u"liste_sayfa_sayisi"_s)), state, rows.textAt(i, 10)});
            // Rows may carry different sheet counts; the hall takes the largest.
            hall.sheets = std::max(hall.sheets, hall.students.back().sheets);
        }
        // Students with the same seat number keep their rowid order from the query.
        std::stable_sort(hall.students.begin(), hall.students.end(),
            [](const StudentMark &a, const StudentMark &b) { return a.seat < b.seat; });
        // A hall in the seating order without stored rows is left out.
        if (!hall.students.isEmpty())
            reading.halls.append(hall);
    }
    return reading;
}

} // namespace korvel::attendance
