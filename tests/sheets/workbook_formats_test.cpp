/*
 * Writes one sample sheet in nine forms and expects the same cell texts from each. The sample list
 * is the single source: the writers turn it into binary, zipped, XML, delimited or HTML files, and
 * at() gives the expected text for a position. EveryFormat runs its test once per entry of
 * formats, calling the entry's writer and then comparing the opened Workbook cell by cell.
 * Positions count from one throughout.
 */
#include "BiffFixture.h"
#include "SheetFixtures.h"
#include "sheets/Workbook.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using korvel::sheets::Workbook;
using namespace korvel::testing;

namespace {

// One small sheet, written in every format a school may bring. Row 4 is
// empty; numbers are real numbers where the format has them.
struct SampleCell
{
    int row;
    int column;
    QString text;
    double number = 0;
    bool isNumber = false;
};

// Kept in order of row and then column, since the XLSX and SpreadsheetML writers put out cells in
// the order they find them. The gaps at row 3 column 1 and row 5 column 3 test that blank cells do
// not shift their neighbours.
const QList<SampleCell> sample = {
    {1, 1, u"Sınıf"_s},
    {1, 2, u"Okul No"_s},
    {1, 3, u"Adı Soyadı"_s},
    {2, 1, u"9/A"_s},
    {2, 2, u"101"_s, 101, true},
    {2, 3, u"Çağrı Şükrü Öztürk"_s},
    {3, 2, u"102,5"_s, 102.5, true},
    {3, 3, u"IĞDIR ığdır İŞ"_s},
    {5, 1, u"-10. Sınıf / B Şubesi"_s},
    {5, 2, u"7"_s, 7, true},
    {5, 4, u"Kız"_s},
};
// The last row and column that hold text. Loops in the writers and in the test stop by these, so a
// sample cell beyond them would be dropped from some formats; raise them when the sample grows.
constexpr int sampleRows = 5;
constexpr int sampleColumns = 4;

// A position that is not in the sample gives an empty string, which serves both as the blank field
// the writers need and as the text expected from a blank cell.
QString at(int row, int column)
{
    for (const SampleCell &cell : sample) {
        if (cell.row == row && cell.column == column)
            return cell.text;
    }
    return {};
}

// Good for columns 1 to 26: 4 gives D, but 27 would give the character after Z.
QString columnLetter(int column)
{
    return QString(QChar(u'A' + column - 1));
}

void writeBiffSample(const QString &path)
{
    BiffFixture book;
    for (const SampleCell &cell : sample)
        cell.isNumber ? book.number(cell.row, cell.column, cell.number) : book.text(cell.row, cell.column, cell.text);
    book.save(path);
}

void writeXlsxSample(const QString &path)
{
    // Texts go into a separate list and the cell holds their index. The size before appending is
    // the index the text is about to get: the first row takes 0 to 2, so "9/A" in the second row
    // gets 3.
    QStringList strings;
    QString data;
    for (int row = 1; row <= sampleRows; ++row) {
        data += u"<row r=\"%1\">"_s.arg(row);
        for (const SampleCell &cell : sample) {
            if (cell.row != row)
                continue;
            const QString reference = columnLetter(cell.column) + QString::number(row);
            if (cell.isNumber) {
                data += u"<c r=\"%1\"><v>%2</v></c>"_s.arg(reference, QString::number(cell.number));
            } else {
                data += u"<c r=\"%1\" t=\"s\"><v>%2</v></c>"_s.arg(reference).arg(strings.size());
                strings.append(cell.text);
            }
        }
        data += u"</row>"_s;
    }
    writeXlsx(path, data, strings);
}

void writeOdsSample(const QString &path)
{
    QString table;
    for (int row = 1; row <= sampleRows; ++row) {
        table += u"<table:table-row>"_s;
        for (int column = 1; column <= sampleColumns; ++column) {
            const auto found = std::find_if(sample.begin(), sample.end(),
                [&](const SampleCell &cell) { return cell.row == row && cell.column == column; });
            // A blank cell has to be written out here, because these cells carry no reference and
            // their column follows from their order.
            if (found == sample.end())
                table += u"<table:table-cell/>"_s;
            else if (found->isNumber)
                table += u"<table:table-cell office:value-type=\"float\" office:value=\"%1\"><text:p>%2</text:p>"
                         "</table:table-cell>"_s.arg(QString::number(found->number), found->text);
            else
                table += u"<table:table-cell office:value-type=\"string\"><text:p>%1</text:p></table:table-cell>"_s.arg(
                    xmlEscaped(found->text));
        }
        table += u"</table:table-row>"_s;
    }
    writeOds(path, table);
}

// As Excel saves "XML Elektronik Tablo 2003": empty cells left out, the
// next cell placed by ss:Index.
void writeSpreadsheetMlSample(const QString &path)
{
    QString rows;
    for (int row = 1; row <= sampleRows; ++row) {
        QString cells;
        // The column a cell would land in without an index. In row 3 the first cell belongs in
        // column 2 while 1 is expected, so it gets ss:Index="2"; the next belongs in 3, which is
        // now expected, and gets none.
        int expected = 1;
        for (const SampleCell &cell : sample) {
            if (cell.row != row)
                continue;
            const QString index = cell.column == expected ? QString() : u" ss:Index=\"%1\""_s.arg(cell.column);
            const QString data = cell.isNumber
                ? u"<Data ss:Type=\"Number\">%1</Data>"_s.arg(QString::number(cell.number))
                : u"<Data ss:Type=\"String\">%1</Data>"_s.arg(xmlEscaped(cell.text));
            cells += u"<Cell%1>%2</Cell>"_s.arg(index, data);
            expected = cell.column + 1;
        }
        // Row 4 has no cells and is left out altogether, so the reader must place row 5 by its
        // index and not by counting rows.
        if (!cells.isEmpty())
            rows += u"<Row ss:Index=\"%1\">%2</Row>"_s.arg(row).arg(cells);
    }
    // The second worksheet puts a different text at row 1, column 1. The test expects "Sınıf"
    // there, which holds only if the first sheet alone is read.
    writeBytes(path,
        (u"<?xml version=\"1.0\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
         "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
         "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"
         "<Styles><Style ss:ID=\"Default\"/></Styles>"
         "<Worksheet ss:Name=\"Sayfa1\"><Table>%1</Table></Worksheet>"
         "<Worksheet ss:Name=\"Sayfa2\"><Table><Row><Cell><Data ss:Type=\"String\">öteki</Data></Cell></Row>"
         "</Table></Worksheet></Workbook>"_s.arg(rows))
            .toUtf8());
}

QString delimited(QChar separator)
{
    QString text;
    for (int row = 1; row <= sampleRows; ++row) {
        QStringList fields;
        for (int column = 1; column <= sampleColumns; ++column) {
            const QString field = at(row, column);
            // Quotes are needed just where the separator occurs in the text: with commas that is
            // "102,5", with semicolons or tabs nothing. No sample text contains a quote, so none
            // has to be doubled.
            fields.append(field.contains(separator) ? u"\""_s + field + u"\""_s : field);
        }
        text += fields.join(separator) + u"\r\n"_s;
    }
    return text;
}

QString htmlTable()
{
    QString html
        = u"<html><head><title>Liste</title><style>td { color: red; }</style></head><body>\n<table border=1>"_s;
    for (int row = 1; row <= sampleRows; ++row) {
        html += u"\n  <tr>"_s;
        for (int column = 1; column <= sampleColumns; ++column) {
            // Blank cells get a non-breaking space, as spreadsheet-like HTML often has, and must
            // still read as empty. The title and the style rule in the head must not turn up as
            // cells.
            const QString text = at(row, column);
            html += u"<td>"_s + (text.isEmpty() ? u"&nbsp;"_s : xmlEscaped(text)) + u"</td>"_s;
        }
        html += u"</tr>"_s;
    }
    return html + u"\n</table></body></html>"_s;
}

// Windows-1254 has a code for each letter the sample uses, so the encoding loses nothing and the
// texts can be compared exactly.
QByteArray turkish(const QString &text)
{
    QStringEncoder encoder("windows-1254");
    return encoder(text);
}

// The name becomes the end of a test's name, where GoogleTest accepts letters, digits and
// underscores, and it must be unique. The writer gets the full path of the file to make.
struct Format
{
    const char *name;
    std::function<void(const QString &)> write;
};

// A new format needs just one more entry here. The delimited entries pair each encoding with a
// separator, so that both have to be detected from the bytes.
const Format formats[] = {
    {"BiffXls", writeBiffSample},
    {"Xlsx", writeXlsxSample},
    {"Ods", writeOdsSample},
    {"SpreadsheetMl", writeSpreadsheetMlSample},
    {"CsvUtf8Semicolon", [](const QString &p) { writeBytes(p, delimited(u';').toUtf8()); }},
    {"CsvUtf8BomComma", [](const QString &p) { writeBytes(p, "\xEF\xBB\xBF" + delimited(u',').toUtf8()); }},
    {"CsvWindows1254Tab", [](const QString &p) { writeBytes(p, turkish(delimited(u'\t'))); }},
    {"CsvUtf16Tab",
        [](const QString &p) {
            // The encoder puts the byte order mark in front of the first character by itself,
            // provided the whole text goes through in one call.
            QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
            writeBytes(p, encoder(delimited(u'\t')));
        }},
    {"HtmlUtf8", [](const QString &p) { writeBytes(p, htmlTable().toUtf8()); }},
    {"HtmlWindows1254", [](const QString &p) { writeBytes(p, turkish(htmlTable())); }},
};

class EveryFormat : public ::testing::TestWithParam<Format>
{
};

} // namespace

// Each file is saved under an .xls name: the reader must go by content.
TEST_P(EveryFormat, ReadsTheTextAUserSeesInEachCell)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"liste.xls"_s);
    GetParam().write(path);
    const Workbook book = Workbook::open(path);

    // One row and one column past the sample are read as well; at() is empty there, so stray text
    // at the edge shows up as a failure.
    for (int row = 1; row <= sampleRows + 1; ++row) {
        for (int column = 1; column <= sampleColumns + 1; ++column)
            EXPECT_EQ(book.cellText(row, column), at(row, column)) << "row " << row << ", column " << column;
    }
    EXPECT_EQ(book.cellText(300, 20), QString());
    // Row 4 is empty but lies before the last text, so it counts; blank rows written after row 5
    // would not.
    EXPECT_EQ(book.rowCount(), sampleRows);
}

INSTANTIATE_TEST_SUITE_P(Workbook, EveryFormat, ::testing::ValuesIn(formats),
    [](const ::testing::TestParamInfo<Format> &tested) { return std::string(tested.param.name); });
