/*
 * Walks a page once and rebuilds its tables as sheet rows. The reader cuts the page into tags and
 * text runs, skipping comments, scripts and styles, and feeds them in order to a TableBuilder,
 * which tracks the current table, row and cell. A cell's text gathers in m_text until finishCell
 * cleans it and puts it in the grid. Missing closing tags do no harm to a cell's text, because a
 * new cell or row, the table's end and take all finish an open cell.
 */
#include "sheets/HtmlText.h"
#include "sheets/Readers.h"
#include "sheets/SheetError.h"
#include "sheets/SheetLimits.h"
#include "sheets/TextDecoding.h"

#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

namespace {

struct Tag
{
    QString name;
    bool closing = false;
    QString attributes;
};

// Takes what stands between the angle brackets: "/TD" gives a closing tag named td. A doctype
// starts with neither a slash nor a letter, so its name stays empty and the builder ignores it.
Tag parseTag(QStringView inside)
{
    Tag tag;
    qsizetype i = 0;
    if (inside.startsWith(u'/')) {
        tag.closing = true;
        i = 1;
    }
    const qsizetype start = i;
    while (i < inside.size() && inside[i].isLetterOrNumber())
        ++i;
    tag.name = inside.mid(start, i - start).toString().toLower();
    tag.attributes = inside.mid(i).toString();
    return tag;
}

// A missing attribute or a span of 0 counts as 1, and a span above the largest is cut to it.
qint64 span(const QString &attributes, const QRegularExpression &pattern, qint64 largest)
{
    const QRegularExpressionMatch match = pattern.match(attributes);
    if (!match.hasMatch())
        return 1;
    // Digits past what a qint64 holds read as the largest span.
    bool ok = false;
    const qint64 value = match.capturedView(1).toLongLong(&ok);
    return ok ? std::clamp<qint64>(value, 1, largest) : largest;
}

qint64 columnSpan(const QString &attributes)
{
    static const QRegularExpression pattern(
        uR"(\bcolspan\s*=\s*["']?\s*(\d+))"_s, QRegularExpression::CaseInsensitiveOption);
    return span(attributes, pattern, sheetColumns);
}

qint64 rowSpan(const QString &attributes)
{
    static const QRegularExpression pattern(
        uR"(\browspan\s*=\s*["']?\s*(\d+))"_s, QRegularExpression::CaseInsensitiveOption);
    return span(attributes, pattern, sheetRows);
}

// Lays the rows of every outermost table on the sheet one after the other,
// as a spreadsheet program does when it opens the page. A spanned cell holds
// its text in its top-left cell; the cells it covers stay empty. Spans
// reach no further than the sheet the imports read.
class TableBuilder
{
public:
    explicit TableBuilder(const DecodedText &decoded)
        : m_decoded(decoded)
        , m_blockedUntil(sheetColumns, 0)
    {
    }

    // Rows and cells count only at depth 1: a nested table's tags start none, while its text joins
    // the outer cell it stands in.
    void tag(const Tag &tag)
    {
        if (tag.name == u"table") {
            tag.closing ? closeTable() : openTable();
        } else if (m_depth == 1 && tag.name == u"tr") {
            // The open cell is stored first, while m_row is still its row.
            finishCell();
            if (!tag.closing)
                startRow();
        } else if (m_depth == 1 && (tag.name == u"td" || tag.name == u"th")) {
            finishCell();
            if (!tag.closing)
                startCell(tag.attributes);
        } else if (m_inCell && tag.name == u"br") {
            m_text += lineBreakMark;
        }
    }

    // raw starts at offset in the decoded text.
    void text(QStringView raw, qsizetype offset)
    {
        if (!m_inCell)
            return;
        m_text += decodeEntities(raw);
        // Blanks collapse later, so the raw text may be longer than the cell's.
        if (m_text.size() > 16 * cellCharacters)
            throw cellTextTooLong(m_row);
        // One legacy run is enough to mark the whole cell.
        m_cellIsLegacy = m_cellIsLegacy || m_decoded.isLegacy(offset, offset + raw.size());
    }

    CellGrid take()
    {
        finishCell();
        return std::move(m_cells);
    }

private:
    void openTable()
    {
        if (m_depth++ > 0)
            return;
        m_tableTop = m_nextRow;
        // One above the table, so the first row lands on m_tableTop and startCell can tell that no
        // row has begun.
        m_row = m_tableTop - 1;
        m_blockedUntil.fill(0);
    }

    void closeTable()
    {
        if (m_depth == 0)
            return;
        // The end of a nested table leaves the outer cell open.
        if (m_depth == 1)
            finishCell();
        if (--m_depth == 0)
            m_nextRow = std::max(m_nextRow, m_row + 1);
    }

    void startRow()
    {
        ++m_row;
        m_column = 0;
        m_nextRow = std::max(m_nextRow, m_row + 1);
    }

    void startCell(const QString &attributes)
    {
        // A cell with no row tag before it opens the first row itself.
        if (m_row < m_tableTop)
            startRow();
        // A cell with rowspan 2 in row 0, column 0 sets m_blockedUntil[0] to 2, so the first cell
        // of row 1 moves to column 1.
        while (m_column < sheetColumns && m_blockedUntil[m_column] > m_row)
            ++m_column;
        const qint64 columns = columnSpan(attributes);
        const qint64 rows = rowSpan(attributes);
        const qint64 spanEnd = std::min(m_column + columns, sheetColumns);
        for (qint64 c = m_column; c < spanEnd; ++c)
            m_blockedUntil[c] = m_row + rows;
        m_cellColumn = m_column;
        // At the sheet's right edge spanEnd stops growing, but the + 1 still moves on; a cell out
        // there that holds text is then refused by CellGrid::set.
        m_column = std::max(spanEnd, m_column + 1);
        // The next table starts below all rows this cell spans, even those without a row tag.
        m_nextRow = std::max(m_nextRow, m_row + rows);
        m_inCell = true;
        m_cellIsLegacy = false;
        m_text.clear();
    }

    void finishCell()
    {
        if (!m_inCell)
            return;
        const QString shown = shownCellText(m_text);
        m_cells.set(m_row, m_cellColumn, shown);
        if (m_cellIsLegacy && !shown.isEmpty())
            m_cells.markLegacyEncoded(m_row);
        m_inCell = false;
    }

    // Held by reference, so the decoded text must outlive the builder.
    const DecodedText &m_decoded;
    CellGrid m_cells;
    // By column: the first row below the row spans that cover it.
    QList<qint64> m_blockedUntil;
    QString m_text;
    int m_depth = 0;
    qint64 m_tableTop = 0;
    qint64 m_nextRow = 0;
    qint64 m_row = -1;
    qint64 m_column = 0;
    qint64 m_cellColumn = 0;
    bool m_inCell = false;
    bool m_cellIsLegacy = false;
};

} // namespace

bool isHtmlTable(const QString &text)
{
    return text.trimmed().startsWith(u'<') && text.contains(u"<table", Qt::CaseInsensitive);
}

CellGrid readHtmlTables(const DecodedText &decoded)
{
    TableBuilder builder(decoded);
    const QStringView html(decoded.text);
    qsizetype i = 0;
    while (i < html.size()) {
        if (html[i] != u'<') {
            qsizetype end = html.indexOf(u'<', i);
            end = end < 0 ? html.size() : end;
            builder.text(html.mid(i, end - i), i);
            i = end;
            continue;
        }
        if (html.mid(i).startsWith(u"<!--")) {
            const qsizetype end = html.indexOf(u"-->", i + 4);
            // An unclosed comment swallows the rest of the page.
            i = end < 0 ? html.size() : end + 3;
            continue;
        }
        qsizetype end = html.indexOf(u'>', i);
        end = end < 0 ? html.size() : end;
        const Tag tag = parseTag(html.mid(i + 1, end - i - 1));
        i = end + 1;
        // Script and style content may hold angle brackets of its own, so it is skipped up to the
        // closing tag, which the next round reads and the builder ignores.
        if (!tag.closing && (tag.name == u"script" || tag.name == u"style")) {
            const qsizetype close = html.indexOf(QString(u"</"_s + tag.name), i, Qt::CaseInsensitive);
            i = close < 0 ? html.size() : close;
            continue;
        }
        builder.tag(tag);
    }
    return builder.take();
}

} // namespace korvel::sheets
