#pragma once

#include <QtGlobal>

namespace korvel::sheets {

// What the imports can read: the size of an Excel 97 sheet, and far more
// cells and text than a whole school's export holds. A file with text past
// these is refused, never expanded; empty rows and cells past them cost
// nothing.
inline constexpr qint64 sheetRows = 65536;
inline constexpr qint64 sheetColumns = 256;
inline constexpr qsizetype sheetCells = 1'000'000;
inline constexpr qsizetype sheetCharacters = 32 * 1024 * 1024;
// Excel's own limit for the text of one cell.
inline constexpr qsizetype cellCharacters = 32767;

// The largest file read at all, and the most that all zip members of one
// file may unpack to together.
inline constexpr qint64 sheetFileBytes = 64 * 1024 * 1024;
inline constexpr qint64 unzippedBytes = 64 * 1024 * 1024;

} // namespace korvel::sheets
