/*
 * Reads the first table of an .ods file's content.xml in one forward pass. readOds finds the rows,
 * readRow places their cells by column, and readCell takes the paragraphs or, without any, the
 * typed value. All share one QXmlStreamReader: each helper starts on its element's start tag and
 * leaves the reader at its end tag, so attributes must be taken before the content is read.
 * Repeats are expanded only where there is text.
 */
#include "sheets/CellText.h"
#include "sheets/Readers.h"
#include "sheets/SheetError.h"
#include "sheets/SheetLimits.h"
#include "sheets/XmlAttribute.h"
#include "sheets/ZipArchive.h"

#include <QList>
#include <QXmlStreamReader>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

namespace {

// The largest sheet LibreOffice makes; no repeat goes further.
constexpr qint64 largestRepeat = 1048576;

// A count that does not parse is 1, and one out of range is clamped: 0 gives 1, 5000000 gives
// 1048576. Callers can therefore always move forward by it.
qint64 repeatCount(const QXmlStreamAttributes &attributes, QStringView name)
{
    bool ok = false;
    const qint64 count = attribute(attributes, name).toLongLong(&ok);
    return ok ? std::clamp<qint64>(count, 1, largestRepeat) : 1;
}

// The text of a paragraph the reader stands on, added to text, with spaces,
// tabs and line breaks as written; comments inside it are left out.
void readParagraph(QXmlStreamReader &reader, QString &text)
{
    // Counts the open elements, the paragraph included. Spans and links raise it and their text is
    // kept; skipped elements consume their own end tag and leave it alone.
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        // Checked before every token, the closing tag included, so text added last is measured
        // too: 32767 characters pass, 32768 are refused.
        if (text.size() > cellCharacters)
            throw cellTextTooLong();
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::Characters) {
            text += reader.text();
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            const QStringView name = reader.name();
            if (name == u"s") {
                // One space more than a cell may hold is enough to make the next check throw,
                // without building a string of a million spaces.
                text += QString(std::min(repeatCount(reader.attributes(), u"c"), cellCharacters + 1), u' ');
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
}

// A cell without paragraphs still shows its value.
QString valueText(const QXmlStreamAttributes &attributes)
{
    const QStringView type = attribute(attributes, u"value-type");
    if (type == u"float" || type == u"percentage" || type == u"currency")
        return numberText(attribute(attributes, u"value").toDouble());
    if (type == u"date")
        return isoDateText(attribute(attributes, u"date-value").toString().replace(u'T', u' '));
    // Anything but "true" is shown as false.
    if (type == u"boolean")
        return attribute(attributes, u"boolean-value") == u"true" ? u"DOĞRU"_s : u"YANLIŞ"_s;
    // Other types show nothing, so readRow treats such a cell as empty.
    return {};
}

QString readCell(QXmlStreamReader &reader)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    QString text;
    // Kept apart from the text, since an empty paragraph also counts: such a cell stays empty and
    // does not fall back to its value.
    bool hasParagraph = false;
    while (reader.readNextStartElement()) {
        if (reader.name() != u"p") {
            reader.skipCurrentElement();
            continue;
        }
        // Paragraphs are joined by a line break, with none before the first. It counts towards the
        // length checked in readParagraph.
        if (hasParagraph)
            text += u'\n';
        hasParagraph = true;
        readParagraph(reader, text);
    }
    return hasParagraph ? text : valueText(attributes);
}

using RowCells = QList<QPair<qint64, QString>>;

// The cells of a row that hold text, by column. Empty cells repeated past
// the sheet's last column (LibreOffice writes them up to its own last one)
// are passed over; text there is refused.
RowCells readRow(QXmlStreamReader &reader)
{
    RowCells row;
    qint64 column = 0;
    while (reader.readNextStartElement()) {
        const bool covered = reader.name() == u"covered-table-cell";
        if (!covered && reader.name() != u"table-cell") {
            reader.skipCurrentElement();
            continue;
        }
        // Read before the cell's content, which moves the reader past these attributes.
        const qint64 repeats = repeatCount(reader.attributes(), u"number-columns-repeated");
        // A cell hidden under a merged range shows nothing, whatever it keeps.
        QString text;
        if (covered)
            reader.skipCurrentElement();
        else
            text = readCell(reader);
        // With 256 columns, text at column 250 may repeat 6 times, up to column 255; a seventh is
        // refused before anything is added.
        if (!text.isEmpty() && column + repeats > sheetColumns)
            throw tooManyColumns();
        for (qint64 i = 0; !text.isEmpty() && i < repeats; ++i)
            row.append({column + i, text});
        // Empty and covered cells move the column on as well, or the cells after them would shift
        // left.
        column += repeats;
    }
    return row;
}

} // namespace

CellGrid readOds(const ZipArchive &zip)
{
    // Declared before the reader, which pulls from this device and must not outlive it.
    const std::unique_ptr<QIODevice> content = zip.open(u"content.xml"_s);
    if (!content)
        throw SheetError(u"içinde çalışma sayfası yok."_s);
    QXmlStreamReader reader(content.get());
    CellGrid cells;
    qint64 row = 0;
    bool inTable = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        // The end of the first table ends the reading; later sheets are not parsed, and broken XML
        // there goes unnoticed.
        if (token == QXmlStreamReader::EndElement && reader.name() == u"table")
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"table") {
            inTable = true;
        } else if (inTable && reader.name() == u"table-row") {
            // Rows are met at any depth inside the table, so those within header or group elements
            // count too.
            const qint64 repeats = repeatCount(reader.attributes(), u"number-rows-repeated");
            const RowCells read = readRow(reader);
            // An empty row skips the loop whatever its repeat count, and only moves the row number
            // on.
            for (qint64 i = 0; !read.isEmpty() && i < repeats; ++i) {
                for (const auto &[column, text] : read)
                    cells.set(row + i, column, text);
            }
            row += repeats;
        }
    }
    // Comes before the parser's error is looked at, so that a failure it throws is reported ahead
    // of broken XML.
    zip.checkUnpacking();
    if (reader.hasError())
        throw xmlError(reader);
    if (!inTable)
        throw SheetError(u"içinde çalışma sayfası yok."_s);
    return cells;
}

} // namespace korvel::sheets
