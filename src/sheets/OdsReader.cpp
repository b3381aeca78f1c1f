#include "sheets/CellText.h"
#include "sheets/Readers.h"
#include "sheets/SheetError.h"
#include "sheets/XmlAttribute.h"
#include "sheets/ZipArchive.h"

#include <QList>
#include <QXmlStreamReader>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

namespace {

// The largest sheet LibreOffice makes; repeated rows and cells stop there.
constexpr int lastRow = 1048576;
constexpr int lastColumn = 16384;

int repeatCount(const QXmlStreamAttributes &attributes, QStringView name)
{
    return std::max(1, attribute(attributes, name).toInt());
}

// The text of a paragraph the reader stands on, with spaces, tabs and line
// breaks as written; comments inside it are left out.
QString readParagraph(QXmlStreamReader &reader)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::Characters) {
            text += reader.text();
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            const QStringView name = reader.name();
            if (name == u"s") {
                text += QString(repeatCount(reader.attributes(), u"c"), u' ');
                reader.skipCurrentElement();
            } else if (name == u"tab") {
                text += u'\t';
                reader.skipCurrentElement();
            } else if (name == u"line-break") {
                text += u'\n';
                reader.skipCurrentElement();
            } else if (name == u"annotation" || name == u"note") {
                reader.skipCurrentElement();
            } else {
                ++depth;
            }
        }
    }
    return text;
}

// A cell without paragraphs still shows its value.
QString valueText(const QXmlStreamAttributes &attributes)
{
    const QStringView type = attribute(attributes, u"value-type");
    if (type == u"float" || type == u"percentage" || type == u"currency")
        return numberText(attribute(attributes, u"value").toDouble());
    if (type == u"date")
        return isoDateText(attribute(attributes, u"date-value").toString().replace(u'T', u' '));
    if (type == u"boolean")
        return attribute(attributes, u"boolean-value") == u"true" ? u"DOĞRU"_s : u"YANLIŞ"_s;
    return {};
}

QString readCell(QXmlStreamReader &reader)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    QStringList paragraphs;
    while (reader.readNextStartElement()) {
        if (reader.name() == u"p")
            paragraphs.append(readParagraph(reader));
        else
            reader.skipCurrentElement();
    }
    return paragraphs.isEmpty() ? valueText(attributes) : paragraphs.join(u'\n');
}

using RowCells = QList<QPair<int, QString>>;

// The cells of a row that hold text, by column.
RowCells readRow(QXmlStreamReader &reader)
{
    RowCells row;
    int column = 0;
    while (reader.readNextStartElement() && column < lastColumn) {
        const bool covered = reader.name() == u"covered-table-cell";
        if (!covered && reader.name() != u"table-cell") {
            reader.skipCurrentElement();
            continue;
        }
        const int repeats = std::min(repeatCount(reader.attributes(), u"number-columns-repeated"), lastColumn - column);
        // A cell hidden under a merged range shows nothing, whatever it keeps.
        QString text;
        if (covered)
            reader.skipCurrentElement();
        else
            text = readCell(reader);
        for (int i = 0; !text.isEmpty() && i < repeats; ++i)
            row.append({column + i, text});
        column += repeats;
    }
    return row;
}

} // namespace

CellGrid readOds(const ZipArchive &zip)
{
    QXmlStreamReader reader(zip.read(u"content.xml"_s));
    CellGrid cells;
    int row = 0;
    bool inTable = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == u"table")
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"table") {
            inTable = true;
        } else if (inTable && reader.name() == u"table-row") {
            const int repeats = std::min(repeatCount(reader.attributes(), u"number-rows-repeated"), lastRow - row);
            const RowCells read = readRow(reader);
            for (int i = 0; !read.isEmpty() && i < repeats; ++i) {
                for (const auto &[column, text] : read)
                    cells.set(row + i, column, text);
            }
            row += repeats;
        }
    }
    if (reader.hasError())
        throw xmlError(reader);
    if (!inTable)
        throw SheetError(u"içinde çalışma sayfası yok."_s);
    return cells;
}

} // namespace korvel::sheets
