/*
 * Turns a path into page images. The path is first judged by its file status, then its contents
 * decide between a folder of pictures, a single picture and a PDF. The constructor settles this
 * and the page count, leaving either m_pdf set or m_pictures filled, and count() and page() branch
 * on whether m_pdf is set. Pages are decoded one at a time on request, so a damaged or oversized
 * picture is refused only when its turn comes.
 */
#include "attendance/ScanPages.h"

#include "attendance/ScanError.h"
#include "sheets/FileKind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cerrno>
#include <fcntl.h>
#include <poppler-qt6.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace korvel::attendance {

namespace {

const QStringList pictureFilters{u"*.jpg"_s, u"*.jpeg"_s, u"*.png"_s, u"*.JPG"_s, u"*.JPEG"_s, u"*.PNG"_s};
// A photo is drawn no larger than this on its longer side: an A4 sheet
// filling it is read at some 300 dpi, more than the reading needs.
constexpr int photoLongSide = 3600;

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The status of the path itself, links followed; refuses anything but a
// regular file or (when allowed) a folder.
struct stat statusOf(const QString &path, bool folderAllowed)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            throw ScanError(u"Tarama bulunamadı: %1"_s.arg(shown(path)));
        throw ScanError(u"Tarama açılamadı; okuma izni olmayabilir: %1"_s.arg(shown(path)));
    }
    if (S_ISREG(info.st_mode) || (folderAllowed && S_ISDIR(info.st_mode)))
        return info;
    throw ScanError(u"\"%1\" bir dosya değil, %2; okunmadı. Diskte kayıtlı bir PDF ya da resim seçin."_s.arg(
        shown(path), sheets::systemObjectKind(info.st_mode)));
}

QStringList folderPictures(const QString &path)
{
    QStringList pictures;
    // QDir::System also lists FIFOs, devices and links that lead nowhere, and AllEntries lists
    // folders named like pictures. Filtered out here, they would be missing pages nobody is told
    // of; listed, they reach statusOf() and are refused.
    for (const QFileInfo &entry : QDir(path).entryInfoList(pictureFilters, QDir::AllEntries | QDir::System, QDir::Name))
        pictures.append(entry.filePath());
    return pictures;
}

QByteArray headOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(8) : QByteArray();
}

bool isPicture(const QByteArray &head)
{
    return head.startsWith("\xFF\xD8\xFF") || head.startsWith("\x89PNG\r\n\x1A\n");
}

// A PDF ends with its trailer; one cut short (a copy broken off, a full
// disk) has lost its last pages or all of them, whatever a reader recovers.
bool endsWithTrailer(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A file of 5,000 bytes is read from 3,976 on, one of 300 bytes from 0. The marker is looked
    // for anywhere in that tail, since bytes may follow it.
    file.seek(std::max<qint64>(0, file.size() - 1024));
    return file.read(1024).contains("%%EOF");
}

void requirePageCount(int pages, const QString &path)
{
    if (pages > largestScanPages)
        throw ScanError(u"Taramada %1 sayfa var (%2); en çok %3 sayfa okunur. Listeleri birkaç dosyaya bölerek "
                        u"taratın."_s.arg(pages)
                            .arg(shown(path))
                            .arg(largestScanPages));
}

QImage readPicture(const QString &path)
{
    // Asked again for each picture, as the file may have changed since the constructor looked, and
    // opening a FIFO would wait for a writer.
    statusOf(path, false);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid())
        throw ScanError(u"Resim okunamadı; bozuk ya da JPEG/PNG değil: %1"_s.arg(shown(path)));
    // Widened before multiplying: 50,000 x 50,000 is 2.5 billion, more than an int holds.
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > largestPhotoPixels)
        throw ScanError(u"Resim okunamayacak kadar büyük (%1 megapiksel, en çok %2): %3"_s.arg(pixels / 1'000'000)
                            .arg(largestPhotoPixels / 1'000'000)
                            .arg(shown(path)));
    // One factor for both sides keeps the proportions: 8000 x 6000 is scaled by 0.45 to 3600 x
    // 2700. Smaller pictures keep their size.
    const int longSide = std::max(size.width(), size.height());
    if (longSide > photoLongSide)
        reader.setScaledSize(size * (double(photoLongSide) / longSide));
    // The reader's own memory cap bounds what a picture may take.
    QImageReader::setAllocationLimit(0);
    QImage picture = reader.read();
    if (picture.isNull())
        throw ScanError(u"Resim okunamadı (%1 megapiksel; bozuk ya da okunamayacak kadar büyük): %2"_s.arg(
            QString::number(double(pixels) / 1'000'000, 'f', 1), shown(path)));
    return picture;
}

} // namespace

void requireScanPath(const QString &path)
{
    const struct stat info = statusOf(path, true);
    qint64 bytes = info.st_size;
    if (S_ISDIR(info.st_mode)) {
        // A folder's own st_size says nothing of its contents, so the sizes of its pictures are
        // summed instead.
        bytes = 0;
        for (const QString &picture : folderPictures(path))
            bytes += statusOf(picture, false).st_size;
    }
    if (bytes > largestScanBytes)
        throw ScanError(u"Tarama çok büyük (%1 MB). En çok %2 MB okunur; listeleri 150-300 dpi ile, birkaç dosyaya "
                        u"bölerek taratın."_s.arg(bytes / (1024 * 1024))
                            .arg(largestScanBytes / (1024 * 1024)));
}

ScanPages::ScanPages(const QString &path)
    : m_path(path)
{
    requireScanPath(path);
    const QFileInfo info(path);
    if (info.isDir()) {
        m_pictures = folderPictures(path);
        if (m_pictures.isEmpty())
            throw ScanError(u"Klasörde JPEG ya da PNG resmi yok: %1"_s.arg(shown(path)));
        requirePageCount(int(m_pictures.size()), path);
        return;
    }
    const QByteArray head = headOf(path);
    if (isPicture(head)) {
        m_pictures = {path};
        return;
    }
    // A file without this start still goes to Poppler; the flag only adds the trailer check and
    // picks the message.
    const bool pdf = head.startsWith("%PDF-");
    if (pdf && !endsWithTrailer(path))
        throw ScanError(u"PDF bozuk: dosyanın sonu eksik, yarıda kesilmiş olabilir: %1. Taramayı yeniden "
                        u"kaydedin ya da kopyalayın."_s.arg(info.fileName()));
    m_pdf = Poppler::Document::load(path);
    if (!m_pdf && pdf)
        throw ScanError(u"PDF bozuk, açılamadı: %1. Taramayı yeniden kaydedin."_s.arg(info.fileName()));
    if (!m_pdf)
        throw ScanError(u"Dosya bir PDF ya da resim değil veya bozuk: %1"_s.arg(info.fileName()));
    // A locked document loads without an error, so the lock has to be asked for separately, before
    // the pages are counted.
    if (m_pdf->isLocked())
        throw ScanError(u"PDF parola ile korunuyor: %1. Taramayı parolasız kaydedin."_s.arg(info.fileName()));
    if (m_pdf->numPages() == 0)
        throw ScanError(u"PDF'te hiç sayfa yok: %1"_s.arg(info.fileName()));
    requirePageCount(m_pdf->numPages(), path);
}

// Defined here, where Poppler::Document is complete: unique_ptr needs the full type to delete it,
// and the header only declares it.
ScanPages::~ScanPages() = default;

int ScanPages::count() const
{
    return m_pdf ? m_pdf->numPages() : int(m_pictures.size());
}

// `index` must lie between 0 and count() - 1. A picture that fails throws, while a PDF page that
// cannot be loaded comes back as a null image.
QImage ScanPages::page(int index) const
{
    if (!m_pdf)
        return readPicture(m_pictures[index]);
    const std::unique_ptr<Poppler::Page> pdfPage = m_pdf->page(index);
    return pdfPage ? pdfPage->renderToImage(readingDpi, readingDpi) : QImage();
}

void forEachScanPage(const QString &path, const std::function<void(const QImage &, int)> &page)
{
    const ScanPages pages(path);
    // Each image lives only for the length of its call. A ScanError from a later picture ends the
    // loop after earlier pages were already handed out.
    for (int i = 0; i < pages.count(); ++i)
        page(pages.page(i), i + 1);
}

} // namespace korvel::attendance
