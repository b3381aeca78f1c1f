/*
 * Writes spreadsheet files that are small on disk but describe huge, overflowing or cut-off
 * content, and pairs each with a piece of the refusal expected for it. Well-formed containers come
 * from the shared fixture writers, so a reader gets as far as the one bad value inside. The raw
 * byte files are put together here.
 */
#include "HostileFiles.h"

#include "BiffFixture.h"
#include "SheetFixtures.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace korvel::testing {

namespace {

const QString tooLarge = u"okunamayacak kadar büyük"_s;
const QString pastLastColumn = u"sütundan sonra da yazı var"_s;
const QString pastLastRow = u"satırdan sonra da yazı var"_s;

QString xlsxBomb(const QString &folder)
{
    // 80 MB of blanks inside the sheet deflate to well under a megabyte.
    const QString path = QDir(folder).filePath(u"bomba.xlsx"_s);
    // The one real cell comes after the 83,886,080 blanks, so a reader has to get through all of
    // them to reach it.
    writeXlsx(path, QString(80 * 1024 * 1024, u' ') + u"<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"_s);
    return path;
}

QString htmlOfWideCells(const QString &folder)
{
    QByteArray html("<table><tr>");
    // About 43,690 cells of 1000 columns each make a row of some 43 million columns from roughly 1
    // MB of text.
    for (int i = 0; i < 1024 * 1024 / 24; ++i)
        html += "<td colspan=1000>x</td>";
    const QString path = QDir(folder).filePath(u"genis.xls"_s);
    writeBytes(path, html + "</tr></table>");
    return path;
}

} // namespace

// One cell repeated over 1,048,576 rows and 16,384 columns stands for about 17 billion cells.
QString writeRepeatingOds(const QString &folder)
{
    const QString path = QDir(folder).filePath(u"tekrar.ods"_s);
    writeOds(path,
        u"<table:table-row table:number-rows-repeated=\"1048576\"><table:table-cell "
        "table:number-columns-repeated=\"16384\" office:value-type=\"string\"><text:p>Ali</text:p>"
        "</table:table-cell></table:table-row>"_s);
    return path;
}

QString writeOversizedBiff(const QString &folder)
{
    BiffFixture book;
    book.text(1, 1, u"Ali"_s);
    // The table holds one string but states 4,294,967,295, so a reader that reserves memory by the
    // stated count asks for far more than the file contains.
    book.claimStringCount(0xFFFFFFFF);
    const QString path = QDir(folder).filePath(u"buyuk.xls"_s);
    book.save(path);
    return path;
}

QList<HostileFile> writeHostileFiles(const QString &folder)
{
    const auto at = [&folder](const QString &name) { return QDir(folder).filePath(name); };
    QList<HostileFile> files;

    files.append({QDir(folder).relativeFilePath(writeRepeatingOds(folder)), pastLastColumn});
    // 200 columns do not trigger the column refusal, unlike the file before. Here the product,
    // about 210 million cells, must be refused for its size.
    writeOds(at(u"satirlar.ods"_s),
        u"<table:table-row table:number-rows-repeated=\"1048576\"><table:table-cell "
        "table:number-columns-repeated=\"200\" office:value-type=\"string\"><text:p>Ali</text:p>"
        "</table:table-cell></table:table-row>"_s);
    files.append({u"satirlar.ods"_s, tooLarge});
    // The count is the largest signed 32-bit number; adding the "A" in front of it already
    // overflows that type.
    writeOds(at(u"bosluk.ods"_s),
        u"<table:table-row><table:table-cell><text:p>A<text:s text:c=\"2147483647\"/></text:p>"
        "</table:table-cell></table:table-row>"_s);
    files.append({u"bosluk.ods"_s, u"yazısı okunamayacak kadar uzun"_s});

    // FreeXL gives its own reason, whatever it is; the file must be refused.
    files.append({QDir(folder).relativeFilePath(writeOversizedBiff(folder)), QString()});
    // The header of a compound file and nothing after it.
    QByteArray truncated("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    truncated += QByteArray(16, '\0') + QByteArray("\x3E\x00\x03\x00\xFE\xFF\x09\x00\x06\x00", 10);
    // The header announces one table sector and a directory at sector 1, but the file ends with
    // the header's 512 bytes, so both lie past its end.
    truncated += QByteArray(10, '\0') + QByteArray("\x01\x00\x00\x00\x01\x00\x00\x00", 8);
    truncated += QByteArray(512 - truncated.size(), '\0');
    writeBytes(at(u"kesik.xls"_s), truncated);
    files.append({u"kesik.xls"_s, u"Excel dosyası bozuk"_s});

    files.append({QDir(folder).relativeFilePath(xlsxBomb(folder)), tooLarge});
    // A row without a number follows the previous one, so the second row would be 2147483647 + 1,
    // past a signed 32-bit counter. The next file does the same at the 64-bit limit.
    writeXlsx(at(u"satir.xlsx"_s), u"<row r=\"2147483647\"/><row><c><v>1</v></c></row>"_s);
    files.append({u"satir.xlsx"_s, pastLastRow});
    writeXlsx(at(u"satir64.xlsx"_s), u"<row r=\"9223372036854775807\"/><row/><row><c><v>1</v></c></row>"_s);
    files.append({u"satir64.xlsx"_s, pastLastRow});
    // XFD is column 16,384, the last one Excel itself allows; the expected refusal shows that the
    // reader's own limit is lower.
    writeXlsx(at(u"sutun.xlsx"_s), u"<row r=\"1\"><c r=\"XFD1\"><v>1</v></c></row>"_s);
    files.append({u"sutun.xlsx"_s, pastLastColumn});

    files.append({QDir(folder).relativeFilePath(htmlOfWideCells(folder)), pastLastColumn});
    // The first cell spans 65,536 rows, and the second has a span too big for 64 bits. Text in
    // later rows and in a second table must then be refused, not placed at a wrapped row number.
    writeBytes(at(u"uzun.xls"_s),
        "<table><tr><td rowspan=65536>a</td></tr><tr><td rowspan=99999999999999999999>b</td></tr>"
        "<tr><td>c</td></tr></table><table><tr><td>d</td></tr></table>");
    files.append({u"uzun.xls"_s, pastLastRow});
    return files;
}

} // namespace korvel::testing
