#pragma once

#include "attendance/ScanReading.h"

#include <QString>

namespace korvel::attendance {

// What a scan read held, each thing besides the sheets read named.
QString scanSummary(const ScanReading &reading);

// The attendance stored for a distribution, with what was changed by hand.
QString storedSummary(const ScanReading &reading);

// What is said when the scan held only other distributions' sheets: the
// question to switch when one distribution of the store is named (`offer`
// set to it), else why nothing was read.
QString otherDistributionText(const ScanReading &reading, QString &offer);

// How many of the reading's students are stored absent.
int absentCount(const ScanReading &reading);
int studentCount(const ScanReading &reading);

} // namespace korvel::attendance
