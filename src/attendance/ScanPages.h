#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

namespace Poppler {
class Document;
}

namespace korvel::attendance {

// The largest scan read: a whole school's lists at 300 dpi in colour stay
// far below it.
inline constexpr qint64 largestScanBytes = 200ll * 1024 * 1024;
// A school of 3,000 students prints some 120 sheets a paper.
inline constexpr int largestScanPages = 1000;
// A phone's photo may be this large; it is read at the resolution the reading needs.
inline constexpr qint64 largestPhotoPixels = 200'000'000;
// Pages are read at this resolution, whatever the scanner used.
inline constexpr int readingDpi = 200;

// Refuses, before anything is opened, what is no scan: a missing path, one
// that is no regular file nor folder (a FIFO, a device, a socket, or a link
// to one; also among a folder's pictures), too many bytes. Throws ScanError.
void requireScanPath(const QString &path);

// The pages of a scan: a PDF's pages drawn at readingDpi, a single JPEG or
// PNG picture, or the JPEG and PNG pictures of a folder by file name; counted
// before any is drawn. Throws ScanError for what is no scan: what
// requireScanPath refuses, a damaged, truncated or encrypted PDF, a PDF
// without pages, a folder without pictures, more than largestScanPages.
class ScanPages
{
public:
    explicit ScanPages(const QString &path);
    ~ScanPages();
    ScanPages(const ScanPages &) = delete;
    ScanPages &operator=(const ScanPages &) = delete;

    int count() const;
    // The page at `index` (from 0); a picture too large is refused (ScanError).
    QImage page(int index) const;

private:
    QString m_path;
    std::unique_ptr<Poppler::Document> m_pdf;
    QStringList m_pictures;
};

// Calls `page` with every page of the scan in order, from 1.
void forEachScanPage(const QString &path, const std::function<void(const QImage &, int)> &page);

} // namespace korvel::attendance
