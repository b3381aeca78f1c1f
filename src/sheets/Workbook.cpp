#include "sheets/Workbook.h"

#include "sheets/Readers.h"
#include "sheets/SheetError.h"
#include "sheets/TextDecoding.h"
#include "sheets/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

namespace {

const QByteArray compoundFileMagic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

QString notASpreadsheet(const QString &shownPath)
{
    return u"\"%1\" bir hesap tablosu dosyası değil. Excel (.xls, .xlsx), OpenDocument (.ods), "
           "CSV ya da HTML tablosu olan bir dosya seçin."_s.arg(shownPath);
}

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

// The first sheet of an .xlsx or .ods; nothing for any other zip file.
std::optional<CellGrid> readZipped(const QString &filePath)
{
    const ZipArchive zip(filePath);
    if (zip.contains(u"xl/workbook.xml"_s))
        return readXlsx(zip);
    if (zip.contains(u"content.xml"_s) && zip.read(u"mimetype"_s).contains("spreadsheet"))
        return readOds(zip);
    return std::nullopt;
}

} // namespace

Workbook::Workbook(QString filePath, CellGrid cells)
    : m_filePath(std::move(filePath))
    , m_cells(std::move(cells))
{
}

Workbook Workbook::open(const QString &filePath)
{
    if (filePath.trimmed().isEmpty())
        fail(u"Okunacak dosya seçilmedi."_s);
    const QString shown = QDir::toNativeSeparators(filePath);
    const QFileInfo info(filePath);
    if (!info.exists())
        fail(u"\"%1\" dosyası bulunamadı."_s.arg(shown));
    if (info.isDir())
        fail(u"\"%1\" bir klasör; bir hesap tablosu dosyası seçin."_s.arg(shown));
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        fail(u"\"%1\" dosyası açılamadı; okuma izni olmayabilir."_s.arg(shown));
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.isEmpty())
        fail(u"\"%1\" dosyası boş."_s.arg(shown));

    try {
        if (bytes.startsWith(compoundFileMagic))
            return Workbook(filePath, readBiff(filePath));
        if (bytes.startsWith("PK\x03\x04")) {
            std::optional<CellGrid> cells = readZipped(filePath);
            if (!cells)
                fail(notASpreadsheet(shown));
            return Workbook(filePath, std::move(*cells));
        }
        if (!hasUnicodeMark(bytes) && looksBinary(bytes))
            fail(notASpreadsheet(shown));
        const QString text = decodeText(bytes);
        if (isHtmlTable(text))
            return Workbook(filePath, readHtmlTables(text));
        if (text.trimmed().startsWith(u'<'))
            fail(notASpreadsheet(shown));
        return Workbook(filePath, readCsv(text));
    } catch (const SheetError &error) {
        fail(u"\"%1\" dosyası okunamadı: %2"_s.arg(shown, error.reason()));
    }
}

QString Workbook::cellText(int row, int column) const
{
    return m_cells.text(row - 1, column - 1);
}

} // namespace korvel::sheets
