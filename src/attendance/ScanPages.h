#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace korvel::attendance {

// The largest scan read: a whole school's lists at 300 dpi in colour stay
// far below it.
inline constexpr qint64 largestScanBytes = 200ll * 1024 * 1024;
// Pages are read at this resolution, whatever the scanner used.
inline constexpr int readingDpi = 200;

// Calls `page` with every page of the scan in order, from 1: a PDF's pages
// drawn at readingDpi, or the JPEG and PNG pictures of a folder by file
// name. Throws ScanError for what is no scan: a missing, too large, damaged
// or encrypted file, a PDF without pages, a folder without pictures.
void forEachScanPage(const QString &path, const std::function<void(const QImage &, int)> &page);

// The size check alone, before any reading starts.
void requireReadableSize(const QString &path);

} // namespace korvel::attendance
