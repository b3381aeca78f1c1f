// korvel_fuzz_seeds FOLDER: writes small seed files for every fuzz target
// into FOLDER/<target>/, made with the test suite's own file writers.
#include "BiffFixture.h"
#include "HostileFiles.h"
#include "SheetFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace korvel::testing;

namespace {

// Seeds larger than this slow every run of a target down.
constexpr qint64 largestSeed = 64 * 1024;

// One small file per spreadsheet format, each using features its reader has to handle. The target
// folders must already exist.
void writeSheetSeeds(const QDir &root)
{
    BiffFixture biff;
    biff.text(1, 1, u"AL - 9. Sınıf / A Şubesi"_s);
    biff.number(1, 14, 30);
    biff.date(2, 3, 46377);
    biff.merge(1, 1, 1, 3);
    biff.save(root.filePath(u"xls/ornek.xls"_s));

    // A1 is an index into the shared strings, C1 carries its text inline and D1 is a boolean. B1
    // uses style 1, whose number format 22 is the built-in date and time format.
    writeXlsx(root.filePath(u"xlsx/ornek.xlsx"_s),
        u"<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" s=\"1\"><v>46377.5</v></c>"
        "<c r=\"C1\" t=\"inlineStr\"><is><t>Ayşe</t></is></c><c r=\"D1\" t=\"b\"><v>1</v></c></row>"_s,
        {u"9/A"_s}, u"<cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"22\"/></cellXfs>"_s,
        u"<mergeCells count=\"1\"><mergeCell ref=\"A1:A2\"/></mergeCells>"_s);

    // The repeat counts turn one written cell into a block of two rows by two columns, and a
    // covered cell stands in the last row.
    writeOds(root.filePath(u"ods/ornek.ods"_s),
        u"<table:table-row table:number-rows-repeated=\"2\"><table:table-cell table:number-columns-repeated=\"2\" "
        "office:value-type=\"string\"><text:p>Ali<text:s text:c=\"2\"/>Kaya</text:p></table:table-cell>"
        "<table:table-cell office:value-type=\"date\" office:date-value=\"2026-12-21\"/></table:table-row>"
        "<table:table-row><table:covered-table-cell/><table:table-cell office:value-type=\"float\" "
        "office:value=\"3\"/></table:table-row>"_s);

    writeBytes(
        root.filePath(u"text/liste.csv"_s), u"sep=;\r\nOkul No;Adı;\"Soy\"\"adı\"\r\n101;Çağrı;Öz\r\n"_s.toUtf8());
    // The name spells its letters as named, decimal and hexadecimal references, beside column and
    // row spans and a line break in a cell.
    writeBytes(root.filePath(u"text/liste.html"_s),
        "<table><tr><th colspan=2>9/A</th></tr><tr><td rowspan=2>&Ccedil;a&#287;r&#x131;</td><td>1<br>2</td>"
        "</tr></table>");
    // Row index 2 leaves the first row empty. The merged cell covers columns 1 and 2, so cell
    // index 4 leaves column 3 empty.
    writeBytes(root.filePath(u"text/liste.xml"_s),
        "<?xml version=\"1.0\"?><Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet><Table><Row ss:Index=\"2\">"
        "<Cell ss:MergeAcross=\"1\" ss:MergeDown=\"1\"><Data ss:Type=\"String\">9/A</Data></Cell>"
        "<Cell ss:Index=\"4\"><Data ss:Type=\"DateTime\">2026-12-21T14:30:00.000</Data></Cell></Row>"
        "</Table></Worksheet></Workbook>");
}

// The hostile files, each under the target of its kind.
void writeHostileSeeds(const QDir &root)
{
    // A scratch folder inside the output, removed again once the files are sorted into their
    // targets.
    QDir hostile(root.filePath(u"hostile"_s));
    hostile.mkpath(u"."_s);
    for (const HostileFile &file : writeHostileFiles(hostile.path())) {
        const QFileInfo info(hostile.filePath(file.name));
        const QString suffix = info.suffix();
        QByteArray head;
        if (QFile read(info.filePath()); read.open(QIODevice::ReadOnly))
            head = read.read(8);
        // Sorted by content first: a zip signature goes to the folder named by the suffix, which
        // tells xlsx from ods, an OLE signature goes to xls, and the rest, an unreadable file
        // included, goes to text.
        const QString target = head.startsWith("PK") ? suffix : head.startsWith("\xD0\xCF") ? u"xls"_s : u"text"_s;
        if (info.size() <= largestSeed)
            QFile::copy(info.filePath(), root.filePath(target + u'/' + info.fileName()));
    }
    hostile.removeRecursively();
}

// Report templates of the source tree serve as seeds as they are, up to the size limit.
void copyTemplates(const QDir &root)
{
    const QDir templates(QStringLiteral(KORVEL_TEMPLATES_DIR));
    for (const QFileInfo &info : templates.entryInfoList({u"*.fr3"_s}, QDir::Files)) {
        if (info.size() <= largestSeed)
            QFile::copy(info.filePath(), root.filePath(u"template/"_s + info.fileName()));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvel_fuzz_seeds FOLDER\n");
        return 2;
    }
    const QDir root(QFile::decodeName(argv[1]));
    // Made before the writers run, since QFile::copy does not create missing folders.
    for (const QString &target : {u"xls"_s, u"xlsx"_s, u"ods"_s, u"text"_s, u"template"_s})
        root.mkpath(target);
    writeSheetSeeds(root);
    writeHostileSeeds(root);
    copyTemplates(root);
    return 0;
}
