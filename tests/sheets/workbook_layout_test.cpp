/*
 * Checks where cells land and how their values read when a file uses merges, repeats, styles,
 * references or quoting. Each test builds small files by hand with the fixture writers, opens them
 * through Workbook::open and compares single cells, counted from one. Where several formats can
 * say the same thing, they are written side by side and held to the same expectations. The
 * expected texts follow Turkish habits, such as a decimal comma and dates written 21.12.2026.
 */
#include "BiffFixture.h"
#include "SheetFixtures.h"
#include "sheets/Workbook.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using korvel::sheets::Workbook;
using namespace korvel::testing;

namespace {

// The folder lives as long as one test, so file names such as book.xlsx can be used again in the
// next.
class WorkbookLayout : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

// A merged range reads as Excel reports it: the text in its top-left cell,
// every other cell of the range empty.
TEST_F(WorkbookLayout, MergedRangesKeepTheirTextInTheTopLeftCell)
{
    BiffFixture biff;
    biff.text(1, 1, u"9. Sınıf / A Şubesi"_s);
    // Covers rows 1 to 2 and columns 1 to 3, the same block as A1:C2 in the XLSX file below. The
    // 30 in row 3, column 2 shows whether anything after the block has been shifted.
    biff.merge(1, 2, 1, 3);
    biff.number(3, 2, 30);
    biff.save(path(u"biff.xls"_s));

    writeXlsx(path(u"book.xlsx"_s),
        u"<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"/><c r=\"C1\"/></row>"
        "<row r=\"3\"><c r=\"B3\"><v>30</v></c></row>"_s,
        {u"9. Sınıf / A Şubesi"_s}, {}, u"<mergeCells count=\"1\"><mergeCell ref=\"A1:C2\"/></mergeCells>"_s);

    // Covered cells take up their columns but show nothing, so the text "gizli" stored in two of
    // them must not be read.
    writeOds(path(u"book.ods"_s),
        u"<table:table-row><table:table-cell table:number-columns-spanned=\"3\" table:number-rows-spanned=\"2\">"
        "<text:p>9. Sınıf / A Şubesi</text:p></table:table-cell>"
        "<table:covered-table-cell table:number-columns-repeated=\"2\"><text:p>gizli</text:p>"
        "</table:covered-table-cell></table:table-row>"
        "<table:table-row><table:covered-table-cell table:number-columns-repeated=\"3\"/></table:table-row>"
        "<table:table-row><table:table-cell/><table:table-cell office:value-type=\"float\" office:value=\"30\">"
        "<text:p>30</text:p></table:table-cell></table:table-row>"_s);

    // The empty second row is entirely taken up by the rowspan, yet it has to be counted, or the
    // 30 would move up to row 2.
    writeBytes(path(u"table.xls"_s),
        "<table><tr><td colspan=3 rowspan=\"2\">9. Sınıf / A Şubesi</td></tr>"
        "<tr></tr><tr><td></td><td>30</td></tr></table>");

    // Here the elements themselves carry the ss: prefix, while other tests use a default namespace
    // for them; both spellings must read alike.
    writeBytes(path(u"xml2003.xls"_s),
        "<?xml version=\"1.0\"?><ss:Workbook xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"
        "<ss:Worksheet ss:Name=\"Sayfa1\"><ss:Table><ss:Row><ss:Cell ss:MergeAcross=\"2\" ss:MergeDown=\"1\">"
        "<ss:Data ss:Type=\"String\">9. Sınıf / A Şubesi</ss:Data></ss:Cell></ss:Row>"
        "<ss:Row ss:Index=\"3\"><ss:Cell ss:Index=\"2\"><ss:Data ss:Type=\"Number\">30</ss:Data></ss:Cell>"
        "</ss:Row></ss:Table></ss:Worksheet></ss:Workbook>");

    for (const QString &name : {u"biff.xls"_s, u"book.xlsx"_s, u"book.ods"_s, u"table.xls"_s, u"xml2003.xls"_s}) {
        SCOPED_TRACE(name.toStdString());
        const Workbook book = Workbook::open(path(name));
        EXPECT_EQ(book.cellText(1, 1), u"9. Sınıf / A Şubesi"_s);
        EXPECT_EQ(book.cellText(1, 2), QString());
        EXPECT_EQ(book.cellText(2, 1), QString());
        EXPECT_EQ(book.cellText(2, 3), QString());
        EXPECT_EQ(book.cellText(3, 2), u"30"_s);
    }
}

TEST_F(WorkbookLayout, DatesReadAsATurkishUserSeesThem)
{
    BiffFixture biff;
    // Days are counted so that 46023 is 1 January 2026; 354 days later, 46377 is 21 December.
    biff.date(1, 1, 46377);
    biff.save(path(u"biff.xls"_s));
    // The s attribute counts from zero within cellXfs: 1 is format 14, 2 is format 164 and 3 is
    // format 165. The xf in cellStyleXfs must not be counted along, or each index would point one
    // entry too early and A1 would lose its date. In B1 the half day of 46377.5 becomes 12:00.
    writeXlsx(path(u"book.xlsx"_s),
        u"<row r=\"1\"><c r=\"A1\" s=\"1\"><v>46377</v></c><c r=\"B1\" s=\"2\"><v>46377.5</v></c>"
        "<c r=\"C1\" s=\"3\"><v>46377</v></c></row>"_s,
        {},
        u"<numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\\ hh:mm\"/>"
        "<numFmt numFmtId=\"165\" formatCode=\"&quot;Gün &quot;0\"/></numFmts>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"14\"/></cellStyleXfs>"
        "<cellXfs count=\"4\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/>"
        "<xf numFmtId=\"165\"/></cellXfs>"_s);

    EXPECT_EQ(Workbook::open(path(u"biff.xls"_s)).cellText(1, 1), u"21.12.2026"_s);
    const Workbook book = Workbook::open(path(u"book.xlsx"_s));
    EXPECT_EQ(book.cellText(1, 1), u"21.12.2026"_s);
    EXPECT_EQ(book.cellText(1, 2), u"21.12.2026 12:00"_s);
    // A format whose "d" sits inside quoted text shows a number, not a date.
    EXPECT_EQ(book.cellText(1, 3), u"46377"_s);
}

TEST_F(WorkbookLayout, XlsxCellKindsAndReferences)
{
    // The second cell has no reference and goes to the column after A2; the row without a number
    // follows row 2 and becomes row 3. Cell texts come in three ways here: written in the cell, as
    // an index into the shared strings, and as the result of a formula.
    writeXlsx(path(u"book.xlsx"_s),
        u"<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Ayşe</t></is></c><c t=\"s\"><v>0</v></c>"
        "<c r=\"AA2\" t=\"b\"><v>1</v></c></row>"
        "<row><c r=\"A3\" t=\"str\"><f>A2</f><v>Ayşe</v></c><c r=\"B3\"><v>0.1</v></c>"
        "<c r=\"C3\"><v>-12</v></c></row>"_s,
        {u"<r><t>Öz</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\">türk </t></r><rPh><t>x</t></rPh>"_s});

    const Workbook book = Workbook::open(path(u"book.xlsx"_s));
    EXPECT_EQ(book.cellText(1, 1), QString());
    EXPECT_EQ(book.cellText(2, 1), u"Ayşe"_s);
    // The two runs of the shared string are joined, with the space at the end kept because the
    // markup asks for it. The x inside rPh is a reading aid and no part of the text.
    EXPECT_EQ(book.cellText(2, 2), u"Öztürk "_s);
    // Column letters count in base 26 without a zero, so AA is 1 * 26 + 1 = 27.
    EXPECT_EQ(book.cellText(2, 27), u"DOĞRU"_s);
    EXPECT_EQ(book.cellText(3, 1), u"Ayşe"_s);
    EXPECT_EQ(book.cellText(3, 2), u"0,1"_s);
    EXPECT_EQ(book.cellText(3, 3), u"-12"_s);
}

TEST_F(WorkbookLayout, SpreadsheetMlKindsMergesAndRichText)
{
    writeBytes(path(u"liste.xml"_s),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
        "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\" xmlns:html=\"http://www.w3.org/TR/REC-html40\">"
        "<Worksheet ss:Name=\"Liste\"><Table ss:ExpandedColumnCount=\"4\">"
        "<Row><Cell ss:MergeDown=\"1\"><Data ss:Type=\"String\">9/A</Data></Cell>"
        "<Cell><Data ss:Type=\"DateTime\">2026-12-21T00:00:00.000</Data></Cell>"
        "<Cell><Data ss:Type=\"DateTime\">2026-12-21T14:30:00.000</Data></Cell>"
        "<Cell><Data ss:Type=\"Boolean\">1</Data></Cell></Row>"
        // The covered first column is passed over by a row without ss:Index.
        "<Row><Cell><Data ss:Type=\"Number\">0215</Data></Cell>"
        "<Cell><ss:Data ss:Type=\"String\"><html:B>Çağrı</html:B> Şükrü</ss:Data></Cell>"
        "<Cell><Data ss:Type=\"Number\">2.5</Data></Cell></Row>"
        "<Row ss:Span=\"1\"/><Row><Cell ss:Index=\"4\"><Data ss:Type=\"Boolean\">0</Data></Cell></Row>"
        "</Table></Worksheet></Workbook>");

    const Workbook book = Workbook::open(path(u"liste.xml"_s));
    EXPECT_EQ(book.cellText(1, 1), u"9/A"_s);
    // A time of midnight is taken as a date alone and left out, while 14:30 in the next cell is
    // shown.
    EXPECT_EQ(book.cellText(1, 2), u"21.12.2026"_s);
    EXPECT_EQ(book.cellText(1, 3), u"21.12.2026 14:30"_s);
    EXPECT_EQ(book.cellText(1, 4), u"DOĞRU"_s);
    EXPECT_EQ(book.cellText(2, 1), QString());
    // The cell is typed as a number, so the leading zero of 0215 goes, unlike in a delimited file.
    EXPECT_EQ(book.cellText(2, 2), u"215"_s);
    EXPECT_EQ(book.cellText(2, 3), u"Çağrı Şükrü"_s);
    EXPECT_EQ(book.cellText(2, 4), u"2,5"_s);
    // The empty row with ss:Span="1" stands for itself and one more, rows 3 and 4, which puts the
    // following row at 5.
    EXPECT_EQ(book.cellText(5, 4), u"YANLIŞ"_s);
    EXPECT_EQ(book.rowCount(), 5);
}

TEST_F(WorkbookLayout, OdsRepeatsSpacesAndTrailingEmptyRows)
{
    // The first row element fills four cells, two rows by two columns. The column element before
    // it describes layout and must not be read as a cell. The last element claims over a million
    // rows of 16384 blank cells, which must neither be stored nor counted.
    writeOds(path(u"book.ods"_s),
        u"<table:table-column table:number-columns-repeated=\"3\"/>"
        "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell table:number-columns-repeated=\"2\""
        " office:value-type=\"string\"><text:p>Erkek</text:p></table:table-cell></table:table-row>"
        "<table:table-row><table:table-cell><text:p>Ali<text:s text:c=\"2\"/><text:span>Veli</text:span>"
        "</text:p><text:p>Kaya</text:p></table:table-cell><table:table-cell office:value-type=\"float\" "
        "office:value=\"3\"/></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell "
        "table:number-columns-repeated=\"16384\"/></table:table-row>"_s);

    const Workbook book = Workbook::open(path(u"book.ods"_s));
    EXPECT_EQ(book.cellText(1, 1), u"Erkek"_s);
    EXPECT_EQ(book.cellText(2, 2), u"Erkek"_s);
    EXPECT_EQ(book.cellText(2, 3), QString());
    // The text:s element stands for the two spaces its count gives, and a second paragraph in the
    // same cell begins a new line.
    EXPECT_EQ(book.cellText(3, 1), u"Ali  Veli\nKaya"_s);
    // This cell has a value but no paragraph to show, so its text has to be made from the value.
    EXPECT_EQ(book.cellText(3, 2), u"3"_s);
    EXPECT_EQ(book.rowCount(), 3);
}

TEST_F(WorkbookLayout, CsvQuotingAndSeparators)
{
    // One file content and the one cell to look at in it; the same content may appear twice to
    // check two cells.
    struct Case
    {
        const char *bytes;
        int row;
        int column;
        QString expected;
    };
    // The separator is found by counting. "9/A,101,Ali;Veli" has two commas against one semicolon,
    // so the semicolon stays part of the name; with two tabs against one comma the tab wins in the
    // same way.
    const Case cases[] = {
        // Quoted fields keep separators, doubled quotes and line breaks.
        {"a;\"b;c\";\"say \"\"merhaba\"\"\"\r\nx", 1, 2, u"b;c"_s},
        {"a;\"b;c\";\"say \"\"merhaba\"\"\"\r\nx", 1, 3, u"say \"merhaba\""_s},
        {"\"iki\nsatır\";2\n3;4", 1, 1, u"iki\nsatır"_s},
        {"\"iki\nsatır\";2\n3;4", 2, 2, u"4"_s},
        // The separator is the one the first line uses most.
        {"9/A,101,Ali;Veli\n", 1, 3, u"Ali;Veli"_s},
        {"9/A\t101\tAli, Veli\n", 1, 3, u"Ali, Veli"_s},
        // Excel's hint line names the separator and is no row of its own.
        {"sep=,\r\n9/A,101\n", 1, 2, u"101"_s},
        // A quote inside an unquoted field is a character like any other.
        {"5\" disk;2\n", 1, 1, u"5\" disk"_s},
        // Blank lines are empty rows; spaces are kept as written.
        {"a;1\n\n b ;2\n", 3, 1, u" b "_s},
        {"a;1\n\n b ;2\n", 2, 1, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes);
        // The same file is overwritten for each case, so nothing of the case before may be left in
        // it.
        writeBytes(path(u"liste.csv"_s), c.bytes);
        EXPECT_EQ(Workbook::open(path(u"liste.csv"_s)).cellText(c.row, c.column), c.expected);
    }
}

TEST_F(WorkbookLayout, HtmlTablesStackAndCellsReadAsShown)
{
    // The table inside the comment must not be read, and tag names count in either case. The
    // ROWSPAN holds column 2 of the second row, so the name after "1" moves on to column 3.
    writeBytes(path(u"liste.xls"_s),
        "<!-- <table><tr><td>yorum</td></tr></table> -->\n"
        "<TABLE><TR><TH>No</TH><TD ROWSPAN=2>&Ccedil;a&#287;r&#x131;</TD><td>x</td></TR>\n"
        "<tr><td>1</td><td>Ay<b>&#351;e</b>\n   Y&inodot;lmaz<br>Kaya</td></tr></table>\n"
        "<p>arada yazı</p>"
        "<table><tr><td> &nbsp; </td><td>son &amp; <table><tr><td>iç</td></tr></table></td></tr></table>");

    const Workbook book = Workbook::open(path(u"liste.xls"_s));
    EXPECT_EQ(book.cellText(1, 1), u"No"_s);
    EXPECT_EQ(book.cellText(1, 2), u"Çağrı"_s);
    EXPECT_EQ(book.cellText(1, 3), u"x"_s);
    EXPECT_EQ(book.cellText(2, 1), u"1"_s);
    EXPECT_EQ(book.cellText(2, 2), QString());
    // A line break and spaces in the source shrink to one space, while <br> becomes a real line
    // break.
    EXPECT_EQ(book.cellText(2, 3), u"Ayşe Yılmaz\nKaya"_s);
    // Rows of the second table carry on below the first, and the paragraph between them adds none.
    // A cell with nothing but spaces and &nbsp; is empty.
    EXPECT_EQ(book.cellText(3, 1), QString());
    // A table nested in a cell gives its text to that cell and adds no row of its own, so
    // rowCount() stays at 3.
    EXPECT_EQ(book.cellText(3, 2), u"son & iç"_s);
    EXPECT_EQ(book.rowCount(), 3);
}

// Large enough that the string table runs over into CONTINUE records.
TEST_F(WorkbookLayout, BiffWithManyRowsReadsEveryRow)
{
    // The number in each name keeps the 3000 strings distinct, so none can share an entry. At 16
    // characters or more apiece they far exceed the 8224 bytes of data one BIFF8 record may hold.
    BiffFixture biff;
    for (int row = 1; row <= 3000; ++row) {
        biff.number(row, 2, 1000 + row);
        biff.text(row, 4, u"Öğrenci %1 Şimşek"_s.arg(row));
    }
    biff.save(path(u"biff.xls"_s));

    const Workbook book = Workbook::open(path(u"biff.xls"_s));
    EXPECT_EQ(book.rowCount(), 3000);
    EXPECT_EQ(book.cellText(1, 4), u"Öğrenci 1 Şimşek"_s);
    // Row 2999 holds 1000 + 2999. Looking near the end shows that no row was lost or doubled on
    // the way.
    EXPECT_EQ(book.cellText(2999, 2), u"3999"_s);
    EXPECT_EQ(book.cellText(3000, 4), u"Öğrenci 3000 Şimşek"_s);
}
