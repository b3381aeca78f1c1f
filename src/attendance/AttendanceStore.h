#pragma once

#include "attendance/ScanReading.h"

namespace korvel::store {
class Store;
}

namespace korvel::attendance {

// How many students of the reading are still unsure and not confirmed.
int unconfirmedCount(const ScanReading &reading);

// Marks a student as confirmed by hand, present or absent.
void confirm(StudentMark &student, bool present);

// Stores the attendance of the halls read in `yoklama`, in place of what was
// stored for those halls of the distribution. Refuses (ScanError, nothing
// written) while a student is unsure and unconfirmed.
void saveAttendance(store::Store &store, const ScanReading &reading);

} // namespace korvel::attendance
