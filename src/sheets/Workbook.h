#pragma once

#include "sheets/CellGrid.h"

#include <QList>
#include <QString>

namespace korvel::sheets {

// The first sheet of a spreadsheet file, read whole when it is opened.
//
// The kind of file is told by its content, never by its name: BIFF .xls,
// .xlsx, .ods, "XML Elektronik Tablo 2003" (SpreadsheetML), an HTML table
// (E-Okul saves those under an .xls name) and CSV text (UTF-8, or
// Windows-1254 line by line where a line is not UTF-8; the separator is
// whichever of ; , and tab the first line uses most). Any other file, text
// or not, is refused.
//
// cellText gives the text a user sees in the cell: whole numbers without a
// decimal part, other numbers with a decimal comma, dates as 21.12.2026,
// texts as written. A merged range reads as Excel reports it: its text in
// the top-left cell, the other cells of the range empty.
class Workbook
{
public:
    // Throws std::runtime_error with a Turkish text naming the file when it
    // is missing, not a regular file (a FIFO, a device), unreadable or not a
    // spreadsheet. The file is looked at and read only by the reader process.
    static Workbook open(const QString &filePath);

    // Row and column counted from 1; empty text outside the sheet.
    QString cellText(int row, int column) const;

    // The last row that holds any text.
    int rowCount() const { return m_cells.rowCount(); }

    // Rows, counted from 1, that were read as Windows-1254 in a text file
    // whose other lines are UTF-8: the user should check them.
    QList<int> legacyEncodedRows() const;

    QString filePath() const { return m_filePath; }

private:
    Workbook(QString filePath, CellGrid cells);

    QString m_filePath;
    CellGrid m_cells;
};

} // namespace korvel::sheets
