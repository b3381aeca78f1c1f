/*
 * Writes the spreadsheet files that the tests read, and reports how opening one turns out. The
 * .xlsx and .ods writers wrap the caller's XML in the least packaging a workbook needs and hand
 * the parts to one zip writer. Both add a second sheet holding 999, so a reader that picks the
 * wrong sheet gives itself away. Failures while writing are reported as GoogleTest failures, not
 * as return values.
 */
#include "SheetFixtures.h"

#include "sheets/Workbook.h"

#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace korvel::testing {

// Replaces a file that already exists. A failed ASSERT_TRUE only leaves this function, so the
// calling test carries on with the failure recorded; the macro also requires the function to
// return void.
void writeBytes(const QString &filePath, const QByteArray &bytes)
{
    QFile file(filePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << filePath.toStdString();
    file.write(bytes);
}

void writeZip(const QString &filePath, const QList<QPair<QString, QByteArray>> &members)
{
    int error = 0;
    // ZIP_TRUNCATE empties an archive already at this path, so no members of an earlier one
    // remain.
    zip_t *archive = zip_open(QFile::encodeName(filePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    // libzip reads the buffers only when the archive is closed, below.
    for (const auto &[name, bytes] : members) {
        // The last argument, 0, leaves the buffer's ownership with the caller. The loop must
        // therefore refer to the members themselves: a copy made per round would be gone when
        // zip_close reads it.
        zip_source_t *source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        ASSERT_GE(zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    // The archive is written here, so this is where a disk or path error shows up.
    ASSERT_EQ(zip_close(archive), 0);
}

QString xmlEscaped(const QString &text)
{
    // The ampersand has to be replaced first. Done last, it would also change the entities just
    // made, turning "<" into "&amp;lt;" instead of "&lt;". The copy is needed because replace()
    // changes the string in place.
    return QString(text)
        .replace(u'&', u"&amp;"_s)
        .replace(u'<', u"&lt;"_s)
        .replace(u'>', u"&gt;"_s)
        .replace(u'"', u"&quot;"_s);
}

void writeXlsx(const QString &filePath, const QString &sheetData, const QStringList &sharedStrings,
    const QString &styles, const QString &mergeCells)
{
    const QString main = u"http://schemas.openxmlformats.org/spreadsheetml/2006/main"_s;
    const QString relations = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships"_s;
    QList<QPair<QString, QByteArray>> members;
    members.append({u"[Content_Types].xml"_s,
        R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="xml" ContentType="application/xml"/></Types>)"});
    members.append({u"xl/workbook.xml"_s,
        (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"%1\" xmlns:r=\"%2\"><sheets>"
         "<sheet name=\"Sayfa1\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Sayfa2\" sheetId=\"2\" "
         "r:id=\"rId2\"/></sheets></workbook>"_s.arg(main, relations))
            .toUtf8()});
    // The relationships list sheet 2 before sheet 1. A reader must follow the r:id of the first
    // <sheet> to its target; taking the first relationship would give 999.
    members.append({u"xl/_rels/workbook.xml.rels"_s,
        (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId2\" Type=\"%1/worksheet\" Target=\"worksheets/sheet2.xml\"/>"
         "<Relationship Id=\"rId1\" Type=\"%1/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId3\" Type=\"%1/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"_s.arg(
             relations))
            .toUtf8()});
    const QString sheet
        = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"%1\"><sheetData>%2</sheetData>%3"
          "</worksheet>"_s;
    // All three values are passed to a single arg() call, which replaces the markers in one pass.
    // With chained calls, a "%2" inside the caller's XML would be replaced as well.
    members.append({u"xl/worksheets/sheet1.xml"_s, sheet.arg(main, sheetData, mergeCells).toUtf8()});
    // A second sheet that must never be read: only the first one counts.
    members.append({u"xl/worksheets/sheet2.xml"_s,
        sheet.arg(main, u"<row r=\"1\"><c r=\"A1\"><v>999</v></c></row>"_s, QString()).toUtf8()});
    if (!sharedStrings.isEmpty()) {
        // Cells refer to these strings by position, so their order is kept and duplicates stay
        // separate. Plain text must not begin with "<", as it would be taken for XML and go in
        // unescaped.
        QString strings;
        // A string given as XML (rich text runs) goes into its <si> as it is.
        for (const QString &string : sharedStrings)
            strings += string.startsWith(u'<') ? u"<si>"_s + string + u"</si>"_s
                                               : u"<si><t xml:space=\"preserve\">%1</t></si>"_s.arg(xmlEscaped(string));
        members.append({u"xl/sharedStrings.xml"_s,
            u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"%1\">%2</sst>"_s.arg(main, strings).toUtf8()});
    }
    if (!styles.isEmpty())
        members.append({u"xl/styles.xml"_s,
            u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet xmlns=\"%1\">%2</styleSheet>"_s.arg(main, styles)
                .toUtf8()});
    writeZip(filePath, members);
}

void writeOds(const QString &filePath, const QString &tableContent)
{
    const QString content
        = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
          "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
          "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
          "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\">"
          "<office:body><office:spreadsheet><table:table table:name=\"Sayfa1\">%1</table:table>"
          "<table:table table:name=\"Sayfa2\"><table:table-row><table:table-cell office:value-type=\"float\" "
          "office:value=\"999\"><text:p>999</text:p></table:table-cell></table:table-row></table:table>"
          "</office:spreadsheet></office:body></office:document-content>"_s.arg(tableContent);
    // OpenDocument wants the mimetype member first in the archive, so that the file type can be
    // recognised from the leading bytes; the order of this list is the order in the zip.
    writeZip(filePath,
        {{u"mimetype"_s, "application/vnd.oasis.opendocument.spreadsheet"}, {u"content.xml"_s, content.toUtf8()}});
}

// Only std::runtime_error and types derived from it become a message; any other exception passes
// through to the test. The text is decoded as UTF-8, which keeps Turkish letters intact.
QString workbookOpenError(const QString &path)
{
    try {
        sheets::Workbook::open(path);
    } catch (const std::runtime_error &error) {
        return QString::fromUtf8(error.what());
    }
    return u"(açıldı)"_s;
}

} // namespace korvel::testing
