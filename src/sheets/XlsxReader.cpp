#include "sheets/CellText.h"
#include "sheets/Readers.h"
#include "sheets/SheetError.h"
#include "sheets/XlsxParts.h"
#include "sheets/XmlAttribute.h"
#include "sheets/ZipArchive.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

namespace {

// "BC12" -> column 54, row 11 (0-based). False when the reference is not one.
bool parseReference(QStringView reference, int *row, int *column)
{
    int letters = 0;
    int col = 0;
    while (letters < reference.size() && reference[letters].isLetter()) {
        col = col * 26 + (reference[letters].toUpper().unicode() - u'A' + 1);
        ++letters;
    }
    bool ok = false;
    const int number = reference.mid(letters).toInt(&ok);
    if (letters == 0 || !ok || number < 1)
        return false;
    *row = number - 1;
    *column = col - 1;
    return true;
}

class SheetParser
{
public:
    SheetParser(const QStringList &sharedStrings, const XlsxStyles &styles)
        : m_sharedStrings(sharedStrings)
        , m_styles(styles)
    {
    }

    CellGrid parse(const QByteArray &xml)
    {
        QXmlStreamReader reader(xml);
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (reader.name() == u"row")
                startRow(reader);
            else if (reader.name() == u"c")
                readCell(reader);
        }
        if (reader.hasError())
            throw xmlError(reader);
        return std::move(m_cells);
    }

private:
    void startRow(QXmlStreamReader &reader)
    {
        bool ok = false;
        const int number = attribute(reader.attributes(), u"r").toInt(&ok);
        m_row = ok && number > 0 ? number - 1 : m_row + 1;
        m_column = -1;
    }

    void readCell(QXmlStreamReader &reader)
    {
        const QXmlStreamAttributes attributes = reader.attributes();
        int row = m_row;
        int column = m_column + 1;
        if (!attribute(attributes, u"r").isNull())
            parseReference(attribute(attributes, u"r"), &row, &column);
        m_column = column;
        const QString type = attribute(attributes, u"t").toString();
        const int style = attribute(attributes, u"s").toInt();

        QString value;
        QString inlineText;
        while (reader.readNextStartElement()) {
            if (reader.name() == u"v")
                value = reader.readElementText();
            else if (reader.name() == u"is")
                inlineText = readRichText(reader);
            else
                reader.skipCurrentElement();
        }
        m_cells.set(row, column, cellText(type, value, inlineText, style));
    }

    QString cellText(const QString &type, const QString &value, const QString &inlineText, int style) const
    {
        if (type == u"s")
            return m_sharedStrings.value(value.toInt());
        if (type == u"inlineStr")
            return inlineText;
        if (type == u"b")
            return value == u"1" ? u"DOĞRU"_s : u"YANLIŞ"_s;
        if (type == u"str" || type == u"e" || type == u"d" || value.isEmpty())
            return value;
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok)
            return value;
        switch (m_styles.kind(style)) {
        case NumberKind::Date:
            return serialDateText(number, false);
        case NumberKind::DateTime:
            return serialDateText(number, true);
        case NumberKind::Plain:
            break;
        }
        return numberText(number);
    }

    const QStringList &m_sharedStrings;
    const XlsxStyles &m_styles;
    CellGrid m_cells;
    int m_row = -1;
    int m_column = -1;
};

} // namespace

CellGrid readXlsx(const ZipArchive &zip)
{
    const QString sheetPath = firstWorksheetPath(zip);
    const QByteArray sheet = zip.read(sheetPath);
    if (sheet.isEmpty())
        throw SheetError(u"içinde çalışma sayfası yok."_s);
    const QStringList sharedStrings = readSharedStrings(zip.read(u"xl/sharedStrings.xml"_s));
    const XlsxStyles styles(zip.read(u"xl/styles.xml"_s));
    return SheetParser(sharedStrings, styles).parse(sheet);
}

} // namespace korvel::sheets
