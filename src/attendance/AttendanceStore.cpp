/*
 * Guards and writes a scan's attendance: `saveAttendance` refuses the whole reading while
 * `unconfirmedCount` is above zero, and `confirm` is what brings that count down, one student at a
 * time.
 */
#include "attendance/AttendanceStore.h"

#include "attendance/ScanError.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::attendance {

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

void saveAttendance(store::Store &store, const ScanReading &reading)
{
    if (const int unsure = unconfirmedCount(reading); unsure > 0)
        throw ScanError(u"%1 öğrencinin imza hücresi belirsiz; kaydetmeden önce her birini onaylayın."_s.arg(unsure));
    store::Transaction transaction(store);
    for (const HallReading &hall : reading.halls) {
        // Clearing the hall first lets the same scan be saved again without doubling its rows;
        // halls that are not in the reading keep theirs.
        store.exec(u"DELETE FROM yoklama WHERE dagitim_adi = ? AND salon = ?"_s, {reading.distribution, hall.hall});
        for (const StudentMark &s : hall.students) {
            // `girdi` has no third value: false can stand for absent because unconfirmed unsure
            // marks were turned away above.
            store.exec(u"INSERT INTO yoklama (dagitim_adi, salon, sinif, ogr_no, ogr_adi, girdi, sayfa, "
                       u"elle_onaylandi) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {reading.distribution, hall.hall, s.className, s.number, s.name, s.state == CellState::Present,
                    s.scanPage, s.confirmed});
        }
    }
    transaction.commit();
}

} // namespace korvel::attendance
