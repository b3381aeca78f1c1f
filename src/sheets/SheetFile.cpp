#include "sheets/SheetFile.h"

#include "sheets/FileKind.h"
#include "sheets/Readers.h"
#include "sheets/SheetError.h"
#include "sheets/SheetLimits.h"
#include "sheets/TextDecoding.h"
#include "sheets/ZipArchive.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

namespace {

const QByteArray compoundFileMagic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

// Control characters other than tab, line ends and form feed do not occur in
// text files; a file that has them near its start is some other binary file.
bool looksBinary(const QByteArray &bytes)
{
    const QByteArray head = bytes.left(4096);
    for (const char c : head) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x09 || (byte > 0x0D && byte < 0x20))
            return true;
    }
    return false;
}

// The first sheet of an .xlsx or .ods.
CellGrid readZipped(const QString &filePath)
{
    const ZipArchive zip(filePath);
    if (zip.contains(u"xl/workbook.xml"_s))
        return readXlsx(zip);
    if (zip.contains(u"content.xml"_s) && zip.read(u"mimetype"_s).contains("spreadsheet"))
        return readOds(zip);
    throw SheetError::notASpreadsheet();
}

// A single column is a list of numbers (school numbers typed one a line)
// when most of its cells are whole numbers; a letter or a log is not.
bool isNumberList(const CellGrid &cells)
{
    int filled = 0;
    int numbers = 0;
    cells.forEachCell([&](int, int, const QString &text) {
        ++filled;
        bool whole = false;
        text.trimmed().toLongLong(&whole);
        numbers += whole ? 1 : 0;
    });
    return filled > 0 && 2 * numbers >= filled;
}

// Text that is neither a table, nor CSV with at least two columns, nor a
// list of numbers is some other text file (a letter, a log, XML of another
// program).
CellGrid readText(const QByteArray &bytes)
{
    if (!hasUnicodeMark(bytes) && looksBinary(bytes))
        throw SheetError::notASpreadsheet();
    const DecodedText decoded = decodeText(bytes);
    if (isHtmlTable(decoded.text))
        return readHtmlTables(decoded);
    if (decoded.text.trimmed().startsWith(u'<'))
        throw SheetError::notASpreadsheet();
    CellGrid cells = readCsv(decoded);
    if (cells.columnCount() < 2 && !isNumberList(cells))
        throw SheetError::notASpreadsheet();
    return cells;
}

SheetError unopened(const QString &reason)
{
    return SheetError(reason, SheetError::Kind::Unopened);
}

// Anything but a regular file (a FIFO, a device, a socket, or a link to one)
// could block the read or never end: it is refused before it is opened. The
// file is opened without waiting and checked again, should it have been
// swapped in between.
void openRegularFile(QFile &file, const QString &filePath)
{
    const QByteArray path = QFile::encodeName(filePath);
    struct stat info = {};
    if (::stat(path.constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            throw unopened(u"dosyası bulunamadı."_s);
        throw unopened(u"dosyası açılamadı; okuma izni olmayabilir."_s);
    }
    if (S_ISDIR(info.st_mode))
        throw unopened(u"bir klasör; bir hesap tablosu dosyası seçin."_s);
    const QString notRegular = u"bir dosya değil, %1; okunmadı. Diskte kayıtlı bir hesap tablosu dosyası seçin."_s;
    if (!S_ISREG(info.st_mode))
        throw unopened(notRegular.arg(systemObjectKind(info.st_mode)));
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw unopened(u"dosyası açılamadı; okuma izni olmayabilir."_s);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw unopened(notRegular.arg(systemObjectKind(info.st_mode)));
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw unopened(u"dosyası açılamadı; okuma izni olmayabilir."_s);
    }
    if (info.st_size == 0)
        throw unopened(u"dosyası boş."_s);
}

} // namespace

CellGrid readSheetFile(const QString &filePath)
{
    QFile file;
    openRegularFile(file, filePath);
    if (file.size() > sheetFileBytes)
        throw SheetError(u"okunamayacak kadar büyük: %1 MB'ı geçiyor."_s.arg(sheetFileBytes / (1024 * 1024)));
    const QByteArray bytes = file.readAll();
    file.close();

    if (bytes.startsWith(compoundFileMagic))
        return readBiff(filePath, bytes);
    if (bytes.startsWith("PK\x03\x04"))
        return readZipped(filePath);
    if (isSpreadsheetMl(bytes))
        return readSpreadsheetMl(bytes);
    return readText(bytes);
}

} // namespace korvel::sheets
