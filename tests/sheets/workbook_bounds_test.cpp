/*
 * Opens files that are broken, oversized, oddly encoded or no table at all, and checks that each
 * is either refused with a reason or read with its good cells in place. The tests write their
 * input into the fixture's temporary folder, or take it from a fixed folder of found files.
 * Refusals are checked through the text workbookOpenError returns, and accepted files through
 * Workbook::open, whose rows and columns count from one.
 */
#include "HostileFiles.h"
#include "SheetFixtures.h"
#include "sheets/Workbook.h"

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;
using korvel::sheets::Workbook;
using namespace korvel::testing;

namespace {

// Each test gets a fresh fixture object and with it an empty folder, which QTemporaryDir removes
// afterwards, so tests may reuse file names.
class WorkbookBounds : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(WorkbookBounds, HostileFilesAreRefusedWithTheReason)
{
    for (const HostileFile &file : writeHostileFiles(dir.path())) {
        SCOPED_TRACE(file.name.toStdString());
        const QString error = workbookOpenError(path(file.name));
        // The message has to begin with the full quoted path in the platform's own separators, and
        // then carry the reason that belongs to this one file. A general failure text would pass
        // the first check but not the second.
        EXPECT_TRUE(error.startsWith(u"\"%1\" dosyası okunamadı: "_s.arg(QDir::toNativeSeparators(path(file.name)))))
            << error.toStdString();
        EXPECT_TRUE(error.contains(file.refusal)) << error.toStdString();
    }
}

// What the fuzzers found in FreeXL and in our readers ends in the reader
// process: the file is refused and this process goes on.
TEST_F(WorkbookBounds, FilesTheFuzzersFoundAreRefused)
{
    const QDir found(QStringLiteral(KORVEL_SHEET_FIXTURES_DIR));
    const QStringList names = found.entryList(QDir::Files);
    // Without this a wrong or empty fixtures folder would run the loop zero times and pass.
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names) {
        const QString error = workbookOpenError(found.filePath(name));
        EXPECT_TRUE(error.contains(u"dosyası okunamadı: "_s)) << name.toStdString() << ": " << error.toStdString();
    }
}

// Values a careless reader overflows on read as what they are, and the
// cells around them stay right.
TEST_F(WorkbookBounds, OutOfRangeValuesReadWithoutOverflow)
{
    // The reference ZZZZZZZZZZZZ1 names no usable column, so its value is expected right after A1,
    // in column 2. Style 1 points at the second xf, whose number format 14 is a date; 1e300, nan
    // and -5 cannot be shown as dates and must come back as plain numbers.
    writeXlsx(path(u"book.xlsx"_s),
        u"<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"ZZZZZZZZZZZZ1\"><v>2</v></c>"
        "<c r=\"C1\" s=\"1\"><v>1e300</v></c><c r=\"D1\" s=\"1\"><v>nan</v></c>"
        "<c r=\"E1\" s=\"1\"><v>-5</v></c></row>"_s,
        {}, u"<cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs>"_s);
    // The repeat of -3 has to take up one column, or the 2 after it would not land in column 2.
    // The blank row after the huge repeat would lie far past the sheet, and rowCount() must still
    // be 1.
    writeOds(path(u"book.ods"_s),
        u"<table:table-row><table:table-cell table:number-columns-repeated=\"-3\" office:value-type=\"float\" "
        "office:value=\"1e999\"/><table:table-cell office:value-type=\"float\" office:value=\"2\"/></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"99999999999999\"><table:table-cell/></table:table-row>"
        "<table:table-row><table:table-cell/></table:table-row>"_s);

    const Workbook xlsx = Workbook::open(path(u"book.xlsx"_s));
    EXPECT_EQ(xlsx.cellText(1, 1), u"1"_s);
    EXPECT_EQ(xlsx.cellText(1, 2), u"2"_s);
    EXPECT_EQ(xlsx.cellText(1, 3), u"1e+300"_s);
    EXPECT_EQ(xlsx.cellText(1, 4), u"nan"_s);
    EXPECT_EQ(xlsx.cellText(1, 5), u"-5"_s);
    // Taking one from INT_MIN to get a zero-based index would overflow, so the range has to be
    // checked first; the answer is an empty string.
    EXPECT_EQ(xlsx.cellText(INT_MIN, INT_MIN), QString());
    // A repeat below one counts once; empty rows repeated past the sheet cost nothing.
    const Workbook ods = Workbook::open(path(u"book.ods"_s));
    EXPECT_EQ(ods.cellText(1, 2), u"2"_s);
    EXPECT_EQ(ods.rowCount(), 1);
}

// Blank rows and cells that LibreOffice and Excel write up to their own last
// row and column are no text past the sheet.
TEST_F(WorkbookBounds, EmptyCellsPastTheSheetAreNoText)
{
    // The 2000 cells claim 1000 by 70000 positions each, 140 billion together, so a reader that
    // stored or walked each one would not finish. They start at column 2, which leaves column 1 of
    // the next row free for "Veli".
    QByteArray html("<table><tr><td>Ali</td>");
    for (int i = 0; i < 2000; ++i)
        html += "<td colspan=1000 rowspan=70000></td>";
    writeBytes(path(u"bos.xls"_s), html + "</tr><tr><td>Veli</td></tr></table>");
    writeXlsx(path(u"bos.xlsx"_s), u"<row r=\"1\"><c r=\"A1\"><v>7</v></c><c r=\"XFD1\"/></row><row r=\"1048576\"/>"_s);

    const Workbook book = Workbook::open(path(u"bos.xls"_s));
    EXPECT_EQ(book.cellText(1, 1), u"Ali"_s);
    EXPECT_EQ(book.cellText(2, 1), u"Veli"_s);
    EXPECT_EQ(Workbook::open(path(u"bos.xlsx"_s)).cellText(1, 1), u"7"_s);
}

TEST_F(WorkbookBounds, MixedEncodingKeepsUtf8RowsAndNamesTheOthers)
{
    QStringEncoder turkish("windows-1254");
    const QByteArray bytes = u"Okul No;Adı;Cinsiyet\r\n101;Çağrı Şükrü;Kız\r\n"_s.toUtf8()
        + QByteArray(turkish(u"102;Ayşe Işık;Kız\r\n"_s)) + u"103;\"Gül\r\nÖz\";Kız\r\n"_s.toUtf8()
        + QByteArray(turkish(u"104;\"İpek\r\nÜnal\";Kız\r\n"_s));
    writeBytes(path(u"karisik.csv"_s), bytes);
    // The Windows-1254 word stands on a line of its own, away from its opening tag, and the third
    // row starts on the line that closes the second. Row 2 alone may be named, so bytes must be
    // matched to table rows and not to lines.
    writeBytes(path(u"karisik.xls"_s),
        u"<table><tr><td>Çağrı</td></tr>\n<tr><td>\n"_s.toUtf8() + QByteArray(turkish(u"Işık\n"_s))
            + "</td></tr><tr><td>x</td></tr></table>");
    writeBytes(path(u"turkce.csv"_s), turkish(u"101;Çağrı\r\n102;Işık\r\n"_s));

    const Workbook csv = Workbook::open(path(u"karisik.csv"_s));
    EXPECT_EQ(csv.cellText(2, 2), u"Çağrı Şükrü"_s);
    EXPECT_EQ(csv.cellText(3, 2), u"Ayşe Işık"_s);
    EXPECT_EQ(csv.cellText(4, 2), u"Gül\r\nÖz"_s);
    EXPECT_EQ(csv.cellText(5, 2), u"İpek\r\nÜnal"_s);
    EXPECT_EQ(csv.legacyEncodedRows(), QList<int>({3, 5}));

    const Workbook html = Workbook::open(path(u"karisik.xls"_s));
    EXPECT_EQ(html.cellText(1, 1), u"Çağrı"_s);
    EXPECT_EQ(html.cellText(2, 1), u"Işık"_s);
    EXPECT_EQ(html.legacyEncodedRows(), QList<int>({2}));

    // A file wholly in Windows-1254 has nothing to check.
    const Workbook legacy = Workbook::open(path(u"turkce.csv"_s));
    EXPECT_EQ(legacy.cellText(2, 2), u"Işık"_s);
    EXPECT_TRUE(legacy.legacyEncodedRows().isEmpty());
}

TEST_F(WorkbookBounds, TextThatIsNoTableIsRefused)
{
    // Neither text has a separator that would make a second column, and its lines are words, so
    // there is nothing to take for a table. The .xls and .csv names must not change that.
    writeBytes(path(u"mektup.xls"_s), u"Sayın Veli\r\n\r\nÖğrenciniz yarın okula gelmelidir.\r\n"_s.toUtf8());
    writeBytes(path(u"tek.csv"_s), "Sayın Veli\nYarın toplantı var\n");
    for (const QString &name : {u"mektup.xls"_s, u"tek.csv"_s}) {
        const QString error = workbookOpenError(path(name));
        EXPECT_TRUE(error.contains(u"bir hesap tablosu dosyası değil"_s)) << error.toStdString();
    }
}

// School numbers typed one a line are what a number list is made of.
TEST_F(WorkbookBounds, OneColumnOfNumbersIsASheet)
{
    // The blank third line keeps its place, which puts 340 in row 4. In a text file 0215 stays as
    // typed, leading zero included.
    writeBytes(path(u"numaralar.csv"_s), "101\n0215\n\n340\n");
    const Workbook numbers = Workbook::open(path(u"numaralar.csv"_s));
    EXPECT_EQ(numbers.cellText(1, 1), u"101"_s);
    EXPECT_EQ(numbers.cellText(2, 1), u"0215"_s);
    EXPECT_EQ(numbers.cellText(4, 1), u"340"_s);
}
