#pragma once

#include <QString>
#include <QStringList>

namespace korvel::exampapers {

// The rows of column 1 the number list reads from a spreadsheet.
inline constexpr int numberListRows = 180;

// Column 1, rows 1 to 180, of the spreadsheet's first sheet: each text
// trimmed, the empty ones left out, duplicates kept. A file our readers
// cannot read raises their Turkish error.
QStringList numbersFromSheet(const QString &filePath);

} // namespace korvel::exampapers
