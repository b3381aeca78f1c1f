/*
 * Reads the first worksheet of a binary Excel workbook into a CellGrid through FreeXL. The raw
 * bytes serve only the header check, which has to pass before FreeXL opens the file by its path.
 * Password, sheet and size checks follow, each throwing when it fails, and then the cells are
 * turned into text and stored one by one.
 */
#include "sheets/CellText.h"
#include "sheets/Readers.h"
#include "sheets/SheetError.h"
#include "sheets/SheetLimits.h"

#include <QFile>
#include <QtEndian>
#include <freexl.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

namespace {

struct FreeXlCloser
{
    void operator()(const void *handle) const { freexl_close(handle); }
};

QString openFailure(int code)
{
    switch (code) {
    case FREEXL_INSUFFICIENT_MEMORY:
        return u"okunamayacak kadar büyük."_s;
    case FREEXL_FILE_NOT_FOUND:
        return u"dosya açılamadı."_s;
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return u"içinde bir Excel çalışma kitabı yok."_s;
    case FREEXL_UNSUPPORTED_CHARSET:
    case FREEXL_INVALID_CHARACTER:
        return u"yazı kodlaması tanınmadı."_s;
    default:
        return u"Excel dosyası bozuk ya da desteklenmeyen bir sürümde kaydedilmiş."_s;
    }
}

unsigned int info(const void *handle, unsigned short what)
{
    // Stays 0 when the call fails, so a failed sheet count reads as no sheets.
    unsigned int value = 0;
    freexl_get_info(handle, what, &value);
    return value;
}

QString cellText(const FreeXL_CellValue &cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return numberText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_TIME:
        return QString::fromUtf8(cell.value.text_value);
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
        return isoDateText(QString::fromUtf8(cell.value.text_value));
    // Empty and unknown cells give empty text, which CellGrid::set does not store.
    default:
        return {};
    }
}

quint32 headerWord(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The compound file's header names its first sectors: the allocation table
// and the directory. A file cut short before them (FreeXL reads such a file
// past its end) is refused before FreeXL sees it.
bool isWholeCompoundFile(const QByteArray &bytes)
{
    constexpr qsizetype headerSize = 512;
    constexpr int headerTableEntries = 109;
    // The size test comes first so that the fixed offsets read below lie inside the bytes.
    if (bytes.size() < headerSize || qFromLittleEndian<quint16>(bytes.constData() + 28) != 0xFFFE)
        return false;
    const quint16 sectorShift = qFromLittleEndian<quint16>(bytes.constData() + 30);
    if (sectorShift != 9 && sectorShift != 12)
        return false;
    // Whole sectors after the header's own: 4096 bytes with shift 9 make 8 - 1 = 7, so sectors 0
    // to 6 are present. A remainder shorter than a sector does not count, and 512 bytes with shift
    // 12 give -1, so no sector is present.
    const qint64 sectors = bytes.size() / (qint64(1) << sectorShift) - 1;
    const auto present = [sectors](quint32 sector) { return qint64(sector) < sectors; };
    const quint32 tableSectors = headerWord(bytes, 44);
    if (tableSectors == 0 || !present(headerWord(bytes, 48)))
        return false;
    // The header has room for 109 entries, so a longer table is checked only that far; the last
    // entry, i = 108, starts at byte 508 and ends with the header.
    for (quint32 i = 0; i < std::min<quint32>(tableSectors, headerTableEntries); ++i) {
        if (!present(headerWord(bytes, 76 + 4 * qsizetype(i))))
            return false;
    }
    return true;
}

} // namespace

CellGrid readBiff(const QString &filePath, const QByteArray &bytes)
{
    if (!isWholeCompoundFile(bytes))
        throw SheetError(u"Excel dosyası bozuk ya da eksik kaydedilmiş."_s);
    const void *raw = nullptr;
    // FreeXL wants its handle closed even when opening failed.
    const int opened = freexl_open(QFile::encodeName(filePath).constData(), &raw);
    // Takes over the handle before the first throw that follows, so every exit closes it.
    const std::unique_ptr<const void, FreeXlCloser> handle(raw);
    if (opened != FREEXL_OK)
        throw SheetError(openFailure(opened));
    if (info(raw, FREEXL_BIFF_PASSWORD) == FREEXL_BIFF_OBFUSCATED)
        throw SheetError(u"dosya parola ile korunuyor."_s);
    if (info(raw, FREEXL_BIFF_SHEET_COUNT) == 0 || freexl_select_active_worksheet(raw, 0) != FREEXL_OK)
        throw SheetError(u"içinde çalışma sayfası yok."_s);

    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(raw, &rows, &columns) != FREEXL_OK)
        throw SheetError(u"ilk çalışma sayfası okunamadı."_s);
    // Refused before the loops, so an oversized sheet costs no cell reads.
    if (rows > sheetRows)
        throw tooManyRows();
    if (columns > sheetColumns)
        throw tooManyColumns();

    CellGrid cells;
    for (unsigned int row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue cell;
            // A cell that FreeXL cannot read is left out like an empty one.
            if (freexl_get_cell_value(raw, row, column, &cell) == FREEXL_OK)
                cells.set(int(row), int(column), cellText(cell));
        }
    }
    return cells;
}

} // namespace korvel::sheets
