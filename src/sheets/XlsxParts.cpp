/*
 * Reads the parts of an .xlsx that its worksheet leans on: which member is the first sheet, the
 * shared strings, and whether a cell format shows a date. Each part is walked once, front to back,
 * with a QXmlStreamReader. Cells refer to strings and formats by position, so both lists keep one
 * entry per element, even an empty or plain one. readRichText serves shared strings here and can
 * equally read a string written inside a cell.
 */
#include "sheets/XlsxParts.h"

#include "sheets/SheetError.h"
#include "sheets/SheetLimits.h"
#include "sheets/XmlAttribute.h"
#include "sheets/ZipArchive.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

namespace {

// Formats that a file uses by number alone, without a code of its own. Those not named here, a
// time alone (20) among them, count as Plain.
NumberKind builtInKind(int id)
{
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 50 && id <= 58))
        return NumberKind::Date;
    return id == 22 ? NumberKind::DateTime : NumberKind::Plain;
}

// A format code shows a date when, outside quoted text, escapes and [..]
// sections, it has a day or year part.
NumberKind customKind(const QString &code)
{
    // Letters in these sections are not date parts: "[Red]0.00" would otherwise count as a date
    // for its d. "[$-41F]dd.mm.yyyy hh:mm" becomes "dd.mm.yyyy hh:mm" and gives DateTime; "mm:ss"
    // has neither d nor y and stays Plain.
    static const QRegularExpression literals(uR"("[^"]*"|\\.|\[[^\]]*\])"_s);
    const QString bare = QString(code).remove(literals).toLower();
    if (!bare.contains(u'd') && !bare.contains(u'y'))
        return NumberKind::Plain;
    return bare.contains(u'h') ? NumberKind::DateTime : NumberKind::Date;
}

QString memberPath(const QString &target)
{
    // A target is either absolute in the package or relative to the xl folder:
    // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both give
    // "xl/worksheets/sheet1.xml".
    return target.startsWith(u'/') ? target.mid(1) : u"xl/"_s + target;
}

} // namespace

XlsxStyles::XlsxStyles(const QByteArray &stylesXml)
{
    QHash<int, NumberKind> custom;
    // xf elements also stand in cellStyleXfs. Counting those would shift each index that cells
    // use, so only the ones inside cellXfs are taken.
    bool inCellFormats = false;
    QXmlStreamReader reader(stylesXml);
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == u"cellXfs")
            inCellFormats = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == u"numFmt") {
            custom.insert(attribute(attributes, u"numFmtId").toInt(),
                customKind(attribute(attributes, u"formatCode").toString()));
        } else if (reader.name() == u"cellXfs") {
            inCellFormats = true;
        } else if (inCellFormats && reader.name() == u"xf") {
            const int id = attribute(attributes, u"numFmtId").toInt();
            // The position in m_kinds is the number a cell gives as its style, so a Plain format
            // is appended too. A code the file defines wins over the built-in meaning of the same
            // id. The lookup happens at once, which relies on the numFmt elements coming before
            // cellXfs.
            m_kinds.append(custom.value(id, builtInKind(id)));
        }
    }
}

QString firstWorksheetPath(const ZipArchive &zip)
{
    QStringList sheetIds;
    QXmlStreamReader workbook(zip.read(u"xl/workbook.xml"_s));
    while (!workbook.atEnd()) {
        if (workbook.readNext() != QXmlStreamReader::StartElement || workbook.name() != u"sheet")
            continue;
        for (const QXmlStreamAttribute &attribute : workbook.attributes()) {
            // A sheet element has a sheetId as well; only the id in the relationships namespace
            // leads to a member. The prefix is up to the file, so the namespace is compared, by
            // its ending.
            if (attribute.name() == u"id" && attribute.namespaceUri().endsWith(u"relationships"))
                sheetIds.append(attribute.value().toString());
        }
    }
    zip.checkUnpacking();
    if (workbook.hasError())
        throw xmlError(workbook);

    QHash<QString, QString> worksheets;
    QXmlStreamReader relations(zip.read(u"xl/_rels/workbook.xml.rels"_s));
    while (!relations.atEnd()) {
        if (relations.readNext() != QXmlStreamReader::StartElement || relations.name() != u"Relationship")
            continue;
        const QXmlStreamAttributes attributes = relations.attributes();
        // Other relations of the workbook, such as styles or chart sheets, are left out here.
        if (attribute(attributes, u"Type").endsWith(u"/worksheet"))
            worksheets.insert(
                attribute(attributes, u"Id").toString(), memberPath(attribute(attributes, u"Target").toString()));
    }
    // The ids are in tab order, while the hash has none. A tab that is not a worksheet, such as a
    // chart sheet, is not in the hash and is passed over.
    for (const QString &id : std::as_const(sheetIds)) {
        if (worksheets.contains(id))
            return worksheets.value(id);
    }
    throw SheetError(u"içinde çalışma sayfası yok."_s);
}

QStringList readSharedStrings(const ZipArchive &zip)
{
    QStringList strings;
    const std::unique_ptr<QIODevice> member = zip.open(u"xl/sharedStrings.xml"_s);
    if (!member)
        return strings;
    qsizetype characters = 0;
    QXmlStreamReader reader(member.get());
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"si")
            continue;
        strings.append(readRichText(reader));
        characters += strings.constLast().size();
        // Both limits are needed: a huge number of empty strings takes memory without adding a
        // character.
        if (strings.size() > sheetCells || characters > sheetCharacters)
            throw SheetError(u"okunamayacak kadar büyük: çok fazla yazı var."_s);
    }
    // The strings are parsed while they unpack, so a stream cut short looks like broken XML; the
    // unpacking error has to be raised first.
    zip.checkUnpacking();
    if (reader.hasError())
        throw xmlError(reader);
    return strings;
}

QString readRichText(QXmlStreamReader &reader)
{
    QString text;
    // Counts open elements, beginning with the one the reader stands on. The t and rPh branches
    // read past their own end tags and leave it alone. For <si><r><t>A</t></r><r><t>B</t></r></si>
    // it goes 1, 2, 1, 2, 1, 0 and the text is "AB".
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            if (text.size() > cellCharacters)
                throw cellTextTooLong();
            if (reader.name() == u"t")
                text += reader.readElementText();
            else if (reader.name() == u"rPh")
                reader.skipCurrentElement();
            else
                ++depth;
        }
    }
    return text;
}

} // namespace korvel::sheets
