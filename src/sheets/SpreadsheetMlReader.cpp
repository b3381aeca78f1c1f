#include "sheets/CellText.h"
#include "sheets/Readers.h"
#include "sheets/SheetError.h"
#include "sheets/SheetLimits.h"
#include "sheets/XmlAttribute.h"

#include <QDateTime>
#include <QXmlStreamReader>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

namespace {

const QString spreadsheetNamespace = u"urn:schemas-microsoft-com:office:spreadsheet"_s;

// A 1-based index or a merge extent from the file, within the sheet.
qint64 count(const QXmlStreamAttributes &attributes, QStringView name, qint64 largest)
{
    bool ok = false;
    const qint64 value = attribute(attributes, name).toLongLong(&ok);
    return ok ? std::clamp<qint64>(value, 0, largest) : 0;
}

// "2026-12-21T00:00:00.000" as Excel shows it: the time only when it has one.
QString dateTimeText(const QString &value)
{
    const QDateTime moment = QDateTime::fromString(value.left(19), u"yyyy-MM-ddTHH:mm:ss"_s);
    if (!moment.isValid())
        return value;
    return moment.toString(moment.time() == QTime(0, 0) ? u"dd.MM.yyyy"_s : u"dd.MM.yyyy HH:mm"_s);
}

QString dataText(const QString &type, const QString &value)
{
    if (type == u"Number") {
        bool ok = false;
        const double number = value.toDouble(&ok);
        return ok ? numberText(number) : value;
    }
    if (type == u"DateTime")
        return dateTimeText(value);
    if (type == u"Boolean")
        return value.trimmed() == u"1" ? u"DOĞRU"_s : u"YANLIŞ"_s;
    return value;
}

// The first worksheet's <Table>. A cell's ss:Index places it; without one it
// takes the next column not covered by a merge from a row above. A merged
// cell keeps its text in its top-left cell, as in the other formats.
class TableParser
{
public:
    explicit TableParser(QXmlStreamReader &reader)
        : m_reader(reader)
        , m_coveredUntil(sheetColumns, 0)
    {
    }

    CellGrid parse()
    {
        while (m_reader.readNextStartElement()) {
            if (m_reader.name() == u"Row")
                readRow();
            else
                m_reader.skipCurrentElement();
        }
        return std::move(m_cells);
    }

private:
    void readRow()
    {
        const QXmlStreamAttributes attributes = m_reader.attributes();
        const qint64 index = count(attributes, u"Index", sheetRows + 1);
        m_row = index > 0 ? index - 1 : m_row + 1;
        qint64 column = 0;
        while (m_reader.readNextStartElement()) {
            if (m_reader.name() == u"Cell")
                column = readCell(column);
            else
                m_reader.skipCurrentElement();
        }
        // ss:Span gives further rows the same (empty) layout.
        m_row += count(attributes, u"Span", sheetRows);
    }

    // Returns the column after the cell.
    qint64 readCell(qint64 column)
    {
        const QXmlStreamAttributes attributes = m_reader.attributes();
        const qint64 index = count(attributes, u"Index", sheetColumns + 1);
        if (index > 0)
            column = index - 1;
        while (index == 0 && column < sheetColumns && m_coveredUntil[column] > m_row)
            ++column;
        const qint64 across = count(attributes, u"MergeAcross", sheetColumns);
        const qint64 down = count(attributes, u"MergeDown", sheetRows);
        const qint64 end = std::min(column + across + 1, sheetColumns);
        for (qint64 c = column; c < end; ++c)
            m_coveredUntil[c] = m_row + down + 1;

        QString text;
        while (m_reader.readNextStartElement()) {
            if (m_reader.name() == u"Data" && text.isEmpty()) {
                const QString type = attribute(m_reader.attributes(), u"Type").toString();
                text = dataText(type, m_reader.readElementText(QXmlStreamReader::IncludeChildElements));
            } else {
                m_reader.skipCurrentElement();
            }
        }
        m_cells.set(m_row, column, text);
        return column + across + 1;
    }

    QXmlStreamReader &m_reader;
    CellGrid m_cells;
    // By column: the first row below the merges that cover it.
    QList<qint64> m_coveredUntil;
    qint64 m_row = -1;
};

} // namespace

bool isSpreadsheetMl(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.name() == u"Workbook" && reader.namespaceUri() == spreadsheetNamespace;
    }
    return false;
}

CellGrid readSpreadsheetMl(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    bool inWorksheet = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == u"Worksheet")
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"Worksheet") {
            inWorksheet = true;
        } else if (inWorksheet && reader.name() == u"Table") {
            CellGrid cells = TableParser(reader).parse();
            if (reader.hasError())
                throw xmlError(reader);
            return cells;
        }
    }
    if (reader.hasError())
        throw xmlError(reader);
    throw SheetError(u"içinde çalışma sayfası yok."_s);
}

} // namespace korvel::sheets
