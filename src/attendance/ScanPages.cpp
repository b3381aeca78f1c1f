/*
 * Turns a scan on disk into a sequence of page images. A folder goes through QImageReader,
 * anything else is handed to Poppler as a PDF, and both paths feed the same callback. The size
 * check runs first, so an oversized scan is refused before any of it is decoded.
 */
#include "attendance/ScanPages.h"

#include "attendance/ScanError.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <poppler-qt6.h>

using namespace Qt::StringLiterals;

namespace korvel::attendance {

namespace {

const QStringList pictureFilters{u"*.jpg"_s, u"*.jpeg"_s, u"*.png"_s, u"*.JPG"_s, u"*.JPEG"_s, u"*.PNG"_s};

// Shared by the size check and the reading, so both see the same set of pictures. Names sort as
// text: 10.jpg comes before 2.jpg.
QFileInfoList folderPictures(const QString &path)
{
    return QDir(path).entryInfoList(pictureFilters, QDir::Files, QDir::Name);
}

qint64 scanBytes(const QFileInfo &info)
{
    if (!info.isDir())
        return info.size();
    qint64 total = 0;
    for (const QFileInfo &picture : folderPictures(info.filePath()))
        total += picture.size();
    return total;
}

} // namespace

void requireReadableSize(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw ScanError(u"Tarama bulunamadı: %1"_s.arg(QDir::toNativeSeparators(path)));
    const qint64 bytes = scanBytes(info);
    if (bytes > largestScanBytes)
        throw ScanError(u"Tarama çok büyük (%1 MB). En çok %2 MB okunur; listeleri 150-300 dpi ile, birkaç dosyaya "
                        u"bölerek taratın."_s.arg(bytes / (1024 * 1024))
                            .arg(largestScanBytes / (1024 * 1024)));
}

void forEachScanPage(const QString &path, const std::function<void(const QImage &, int)> &page)
{
    requireReadableSize(path);
    const QFileInfo info(path);
    if (info.isDir()) {
        const QFileInfoList pictures = folderPictures(path);
        if (pictures.isEmpty())
            throw ScanError(u"Klasörde JPEG ya da PNG resmi yok: %1"_s.arg(QDir::toNativeSeparators(path)));
        for (int i = 0; i < pictures.size(); ++i) {
            QImageReader reader(pictures[i].filePath());
            // Applies the orientation stored in the picture's metadata.
            reader.setAutoTransform(true);
            // A picture that fails to load still reaches the callback, as a null image, so the
            // pages after it keep their numbers.
            page(reader.read(), i + 1);
        }
        return;
    }
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document)
        throw ScanError(u"Dosya bir PDF ya da resim değil veya bozuk: %1"_s.arg(info.fileName()));
    if (document->isLocked())
        throw ScanError(u"PDF parola ile korunuyor: %1. Taramayı parolasız kaydedin."_s.arg(info.fileName()));
    if (document->numPages() == 0)
        throw ScanError(u"PDF'te hiç sayfa yok: %1"_s.arg(info.fileName()));
    // Each page is drawn just before its callback, so the images are not all held here at once.
    for (int i = 0; i < document->numPages(); ++i) {
        const std::unique_ptr<Poppler::Page> pdfPage = document->page(i);
        page(pdfPage ? pdfPage->renderToImage(readingDpi, readingDpi) : QImage(), i + 1);
    }
}

} // namespace korvel::attendance
