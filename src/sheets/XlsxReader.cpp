/*
 * Turns the first worksheet of an .xlsx into a CellGrid of shown texts. readXlsx loads the shared
 * strings and styles before the sheet, because a cell often holds just an index into them.
 * SheetParser then streams the sheet once: startRow and readCell keep a running position, so that
 * rows and cells without a reference follow the one before, and cellText makes the text from the
 * cell's type, value and style.
 */
#include "sheets/CellText.h"
#include "sheets/Readers.h"
#include "sheets/SheetError.h"
#include "sheets/SheetLimits.h"
#include "sheets/XlsxParts.h"
#include "sheets/XmlAttribute.h"
#include "sheets/ZipArchive.h"

#include <QXmlStreamReader>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

namespace {

// Excel's last column, XFD, has three letters.
constexpr int referenceLetters = 3;

// "BC12" -> column 54, row 11 (0-based). False when the reference is not one.
bool parseReference(QStringView reference, qint64 *row, qint64 *column)
{
    qsizetype letters = 0;
    qint64 col = 0;
    // Goes one letter past the limit on purpose, so that a fourth letter is counted and the
    // reference refused below.
    for (; letters < reference.size() && letters <= referenceLetters; ++letters) {
        const char16_t letter = reference[letters].toUpper().unicode();
        if (letter < u'A' || letter > u'Z')
            break;
        // A counts as 1, not 0, or A and AA would be the same column. BC gives 2 * 26 + 3 = 55,
        // which becomes 54 when counted from 0.
        col = col * 26 + (letter - u'A' + 1);
    }
    bool ok = false;
    const qint64 number = reference.mid(letters).toLongLong(&ok);
    // The outputs are written only after this check, so on a bad reference the caller keeps the
    // position it had put there.
    if (letters == 0 || letters > referenceLetters || !ok || number < 1)
        return false;
    *row = number - 1;
    *column = col - 1;
    return true;
}

// Good for one sheet: parse moves the grid out, and the position is not reset. The strings and
// styles are held by reference and must outlive the parser.
class SheetParser
{
public:
    SheetParser(const QStringList &sharedStrings, const XlsxStyles &styles)
        : m_sharedStrings(sharedStrings)
        , m_styles(styles)
    {
    }

    CellGrid parse(QIODevice *sheet, const ZipArchive &zip)
    {
        QXmlStreamReader reader(sheet);
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (reader.name() == u"row")
                startRow(reader);
            else if (reader.name() == u"c")
                readCell(reader);
        }
        zip.checkUnpacking();
        if (reader.hasError())
            throw xmlError(reader);
        return std::move(m_cells);
    }

private:
    // A row without a usable number follows the previous one: after row 5 (index 4) comes index 5.
    // The column returns to -1, so that the first cell without a reference lands in column 0.
    void startRow(QXmlStreamReader &reader)
    {
        bool ok = false;
        const qint64 number = attribute(reader.attributes(), u"r").toLongLong(&ok);
        // Past the sheet, one row is as good as any other: no further counting.
        m_row = std::min(ok && number > 0 ? number - 1 : m_row + 1, sheetRows);
        m_column = -1;
    }

    void readCell(QXmlStreamReader &reader)
    {
        const QXmlStreamAttributes attributes = reader.attributes();
        qint64 row = m_row;
        qint64 column = m_column + 1;
        if (!attribute(attributes, u"r").isNull())
            parseReference(attribute(attributes, u"r"), &row, &column);
        // The next cell without a reference continues from here: after C4 (column 2) it gets
        // column 3, which is D.
        m_column = column;
        const QString type = attribute(attributes, u"t").toString();
        // A cell without a style gets 0, the first cell format.
        const int style = attribute(attributes, u"s").toInt();

        QString value;
        QString inlineText;
        // Ends on the cell's own end tag. Each branch must consume its child whole, or the child's
        // end tag would end the loop early.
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
        // The value is an index into the shared strings; one past the table gives empty text.
        if (type == u"s")
            return m_sharedStrings.value(value.toInt());
        if (type == u"inlineStr")
            return inlineText;
        if (type == u"b")
            return value == u"1" ? u"DOĞRU"_s : u"YANLIŞ"_s;
        // Formula texts, error values such as #DIV/0! and ISO dates are shown as stored, without a
        // number format.
        if (type == u"str" || type == u"e" || type == u"d" || value.isEmpty())
            return value;
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok)
            return value;
        // A date is stored as an ordinary number; only the cell's format tells the two apart.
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
    qint64 m_row = -1;
    qint64 m_column = -1;
};

} // namespace

CellGrid readXlsx(const ZipArchive &zip)
{
    const QString sheetPath = firstWorksheetPath(zip);
    const QStringList sharedStrings = readSharedStrings(zip);
    // Without a styles member the bytes are empty, no format is known and numbers are shown as
    // Plain.
    const XlsxStyles styles(zip.read(u"xl/styles.xml"_s));
    const std::unique_ptr<QIODevice> sheet = zip.open(sheetPath);
    if (!sheet)
        throw SheetError(u"içinde çalışma sayfası yok."_s);
    return SheetParser(sharedStrings, styles).parse(sheet.get(), zip);
}

} // namespace korvel::sheets
