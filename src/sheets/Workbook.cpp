/*
 * Opens a spreadsheet through the reader process and answers questions about the grid that comes
 * back. open turns each SheetError into a runtime_error whose text names the file; after that the
 * workbook works from its own grid. Callers count rows and columns from 1 and CellGrid from 0, so
 * the shift is made here, in both directions.
 */
#include "sheets/Workbook.h"

#include "sheets/ReaderProcess.h"
#include "sheets/SheetError.h"

#include <QDir>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

namespace {

[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

QString notASpreadsheet(const QString &shownPath)
{
    return u"\"%1\" bir hesap tablosu dosyası değil. Excel (.xls, .xlsx, XML Elektronik Tablo 2003), "
           "OpenDocument (.ods), CSV ya da HTML tablosu olan bir dosya seçin."_s.arg(shownPath);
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
    // Even a look at the file (a stalled network share blocks that too) is
    // left to the reader process, under its time limit.
    try {
        return Workbook(filePath, readInReaderProcess(filePath));
    } catch (const SheetError &error) {
        // The kind picks the sentence: a wrong type of file gets advice on what to choose, the
        // other two carry the error's own reason.
        if (error.kind() == SheetError::Kind::NotASpreadsheet)
            fail(notASpreadsheet(shown));
        if (error.kind() == SheetError::Kind::Unopened)
            fail(u"\"%1\" %2"_s.arg(shown, error.reason()));
        fail(u"\"%1\" dosyası okunamadı: %2"_s.arg(shown, error.reason()));
    }
}

QString Workbook::cellText(int row, int column) const
{
    // Row or column 0 would reach the grid as -1.
    if (row < 1 || column < 1)
        return {};
    return m_cells.text(row - 1, column - 1);
}

QList<int> Workbook::legacyEncodedRows() const
{
    // The grid's list is 0-based: its row 4 is reported as 5.
    QList<int> rows = m_cells.legacyEncodedRows();
    for (int &row : rows)
        ++row;
    return rows;
}

} // namespace korvel::sheets
