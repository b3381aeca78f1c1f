/*
 * Collects the cells of one sheet in memory and writes them as BIFF, xlsx, ods, HTML or
 * SpreadsheetML, so that the tests can import the same data in each form. The text, number and
 * date calls go through put(), which keeps one cell per position in m_cells, and save() picks the
 * writer. The BIFF writer hands the cells to BiffFixture in the order they were put; the other
 * four build markup by walking them in row and column order. Saving does not change the cells, so
 * one sheet can be saved several times.
 */
#include "ExportSheet.h"

#include "BiffFixture.h"
#include "SheetFixtures.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::testing {

namespace {

// Column letters as a cell reference has them. They have no zero digit, so each step takes one off
// before dividing: 28 gives 27 % 26 = 1, "B", then column 1 gives "A", together "AB", while 26 is
// "Z" alone.
QString letters(int column)
{
    QString text;
    for (; column > 0; column = (column - 1) / 26)
        text.prepend(QChar(u'A' + (column - 1) % 26));
    return text;
}

} // namespace

void ExportSheet::text(int row, int column, const QString &text)
{
    put({row, column, Cell::Text, text, 0});
}

void ExportSheet::number(int row, int column, double value)
{
    // The text keeps QString::number's default of six significant digits and is what the markup
    // formats write; BIFF gets the double itself.
    put({row, column, Cell::Number, QString::number(value), value});
}

void ExportSheet::date(int row, int column, double serial, const QString &shown)
{
    put({row, column, Cell::Date, shown, serial});
}

// A cell written again replaces what it held.
void ExportSheet::put(const Cell &cell)
{
    // Tests count on this to spoil one cell of a finished sheet by writing it again.
    m_cells.removeIf([&](const Cell &old) { return old.row == cell.row && old.column == cell.column; });
    m_cells.append(cell);
}

QList<ExportSheet::Cell> ExportSheet::sortedCells() const
{
    QList<Cell> cells = m_cells;
    std::stable_sort(cells.begin(), cells.end(),
        [](const Cell &a, const Cell &b) { return std::pair(a.row, a.column) < std::pair(b.row, b.column); });
    return cells;
}

int ExportSheet::lastRow() const
{
    // Stays 0 for a sheet without cells, so the row loops of the ODS and HTML writers do not run.
    int last = 0;
    for (const Cell &cell : m_cells)
        last = std::max(last, cell.row);
    return last;
}

void ExportSheet::save(const QString &filePath, Format format) const
{
    switch (format) {
    case Format::Biff:
        return saveBiff(filePath);
    case Format::Xlsx:
        return saveXlsx(filePath);
    case Format::Ods:
        return saveOds(filePath);
    case Format::Html:
        return saveHtml(filePath);
    case Format::SpreadsheetMl:
        return saveSpreadsheetMl(filePath);
    }
}

void ExportSheet::saveBiff(const QString &filePath) const
{
    BiffFixture book;
    for (const Cell &cell : m_cells) {
        if (cell.kind == Cell::Text)
            book.text(cell.row, cell.column, cell.text);
        else if (cell.kind == Cell::Number)
            book.number(cell.row, cell.column, cell.value);
        else
            book.date(cell.row, cell.column, cell.value);
    }
    book.save(filePath);
}

void ExportSheet::saveXlsx(const QString &filePath) const
{
    QStringList strings;
    QString data;
    // Rows count from 1, so 0 means that no row element is open yet.
    int row = 0;
    for (const Cell &cell : sortedCells()) {
        if (cell.row != row) {
            if (row > 0)
                data += u"</row>"_s;
            row = cell.row;
            data += u"<row r=\"%1\">"_s.arg(row);
        }
        const QString reference = letters(cell.column) + QString::number(cell.row);
        if (cell.kind == Cell::Number) {
            data += u"<c r=\"%1\"><v>%2</v></c>"_s.arg(reference, cell.text);
        } else {
            // The cell holds an index into strings, so it must be taken before the append below:
            // the first text gets 0. Equal texts are not shared, and a date goes in as its shown
            // text.
            data += u"<c r=\"%1\" t=\"s\"><v>%2</v></c>"_s.arg(reference).arg(strings.size());
            strings.append(cell.text);
        }
    }
    if (row > 0)
        data += u"</row>"_s;
    writeXlsx(filePath, data, strings);
}

void ExportSheet::saveOds(const QString &filePath) const
{
    const QList<Cell> cells = sortedCells();
    QString table;
    auto next = cells.cbegin();
    // A row element has no number of its own here, so empty rows must be written too or the later
    // ones would move up.
    for (int row = 1; row <= lastRow(); ++row) {
        table += u"<table:table-row>"_s;
        int column = 1;
        // column is the next place to fill. With cells in columns 1, 11 and 13 it is 2 after the
        // first, so 9 empty cells go before 11, then 1 before 13.
        for (; next != cells.cend() && next->row == row; ++next, ++column) {
            if (next->column > column)
                table += u"<table:table-cell table:number-columns-repeated=\"%1\"/>"_s.arg(next->column - column);
            column = next->column;
            if (next->kind == Cell::Number)
                table += u"<table:table-cell office:value-type=\"float\" office:value=\"%1\"><text:p>%1</text:p>"
                         "</table:table-cell>"_s.arg(next->text);
            else
                table += u"<table:table-cell office:value-type=\"string\"><text:p>%1</text:p></table:table-cell>"_s.arg(
                    xmlEscaped(next->text));
        }
        table += u"</table:table-row>"_s;
    }
    writeOds(filePath, table);
}

// As E-Okul saves its "Excel" lists: an HTML table under an .xls name.
void ExportSheet::saveHtml(const QString &filePath) const
{
    const QList<Cell> cells = sortedCells();
    QString html = u"<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head>"
                   "<body><table border=\"1\">"_s;
    auto next = cells.cbegin();
    for (int row = 1; row <= lastRow(); ++row) {
        html += u"<tr>"_s;
        int column = 1;
        for (; next != cells.cend() && next->row == row; ++next, ++column) {
            // HTML cells are placed by counting, so each gap is filled with empty ones.
            for (; column < next->column; ++column)
                html += u"<td></td>"_s;
            html += u"<td>%1</td>"_s.arg(xmlEscaped(next->text));
        }
        html += u"</tr>\n"_s;
    }
    writeBytes(filePath, (html + u"</table></body></html>"_s).toUtf8());
}

// As Excel saves "XML Elektronik Tablo 2003": empty cells left out, the next
// cell placed by ss:Index.
void ExportSheet::saveSpreadsheetMl(const QString &filePath) const
{
    QString rows;
    int row = 0;
    for (const Cell &cell : sortedCells()) {
        if (cell.row != row) {
            if (row > 0)
                rows += u"</Row>"_s;
            row = cell.row;
            rows += u"<Row ss:Index=\"%1\">"_s.arg(row);
        }
        const QString type = cell.kind == Cell::Number ? u"Number"_s : u"String"_s;
        // The type and the text go in with one arg() call, so a "%" and digit inside a text is not
        // taken for a placeholder.
        rows += u"<Cell ss:Index=\"%1\"><Data ss:Type=\"%2\">%3</Data></Cell>"_s.arg(cell.column)
                    .arg(type, xmlEscaped(cell.text));
    }
    if (row > 0)
        rows += u"</Row>"_s;
    writeBytes(filePath,
        (u"<?xml version=\"1.0\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
         "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
         "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"
         "<Worksheet ss:Name=\"Sayfa1\"><Table>%1</Table></Worksheet></Workbook>"_s.arg(rows))
            .toUtf8());
}

QString exportSuffix(ExportSheet::Format format)
{
    switch (format) {
    case ExportSheet::Format::Xlsx:
        return u".xlsx"_s;
    case ExportSheet::Format::Ods:
        return u".ods"_s;
    case ExportSheet::Format::SpreadsheetMl:
        return u".xml"_s;
    // BIFF and HTML share this ending, so a reader has to tell them apart by content, and saving
    // both under one base name gives the same path.
    default:
        return u".xls"_s;
    }
}

} // namespace korvel::testing
