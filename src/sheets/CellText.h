#pragma once

#include <QString>

namespace korvel::sheets {

// A number as a Turkish spreadsheet shows it in the General format: whole
// numbers without a decimal part, others with a decimal comma.
QString numberText(double value);

// A date serial number (days since 1899-12-30) as 21.12.2026, with the time
// of day as 21.12.2026 14:30 when asked for. A serial outside Excel's
// dates reads as the number.
QString serialDateText(double serial, bool withTime);

// FreeXL's ISO date "2026-12-21" or "2026-12-21 14:30:00" in the same form.
QString isoDateText(const QString &iso);

} // namespace korvel::sheets
