#pragma once

#include "attendance/ScanReading.h"

#include <QDateTime>

namespace korvel::store {
class Store;
}

namespace korvel::attendance {

// How many students of the reading are still unsure and not confirmed.
int unconfirmedCount(const ScanReading &reading);

// Marks a student as confirmed by hand, present or absent.
void confirm(StudentMark &student, bool present);

// Changes a student of the stored attendance by hand, saying who did and when
// ("Girdi → Girmedi; ogretmen, 02.01.2027 23:40"); back to what is stored,
// the change is undone.
void changeByHand(StudentMark &student, bool present, const QString &user, const QDateTime &at);

// The students of the reading changed by hand since it was loaded.
QList<const StudentMark *> changedStudents(const ScanReading &reading);

// Stores the attendance of the halls read in `yoklama`, in place of what was
// stored for those halls of the distribution. Refuses (ScanError, nothing
// written) while a student is unsure and unconfirmed.
void saveAttendance(store::Store &store, const ScanReading &reading);

// What `yoklama` holds for the distribution, hall by hall in seating order:
// no pictures, every student's state as stored. No halls when none is stored.
ScanReading loadAttendance(store::Store &store, const QString &distribution);

} // namespace korvel::attendance
