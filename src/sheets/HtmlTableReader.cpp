#include "sheets/HtmlText.h"
#include "sheets/Readers.h"

#include <QHash>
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

int span(const QString &attributes, const QRegularExpression &pattern, int largest)
{
    const QRegularExpressionMatch match = pattern.match(attributes);
    return match.hasMatch() ? std::clamp(match.captured(1).toInt(), 1, largest) : 1;
}

int columnSpan(const QString &attributes)
{
    static const QRegularExpression pattern(
        uR"(\bcolspan\s*=\s*["']?\s*(\d+))"_s, QRegularExpression::CaseInsensitiveOption);
    return span(attributes, pattern, 1000);
}

int rowSpan(const QString &attributes)
{
    static const QRegularExpression pattern(
        uR"(\browspan\s*=\s*["']?\s*(\d+))"_s, QRegularExpression::CaseInsensitiveOption);
    return span(attributes, pattern, 65536);
}

// Lays the rows of every outermost table on the sheet one after the other,
// as a spreadsheet program does when it opens the page. A spanned cell holds
// its text in its top-left cell; the cells it covers stay empty.
class TableBuilder
{
public:
    void tag(const Tag &tag)
    {
        if (tag.name == u"table") {
            tag.closing ? closeTable() : openTable();
        } else if (m_depth == 1 && tag.name == u"tr") {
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

    void text(QStringView raw)
    {
        if (m_inCell)
            m_text += decodeEntities(raw);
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
        m_row = m_tableTop - 1;
        m_blockedUntil.clear();
    }

    void closeTable()
    {
        if (m_depth == 0)
            return;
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
        if (m_row < m_tableTop)
            startRow();
        while (m_blockedUntil.value(m_column, 0) > m_row)
            ++m_column;
        const int columns = columnSpan(attributes);
        const int rows = rowSpan(attributes);
        for (int c = m_column; c < m_column + columns; ++c)
            m_blockedUntil.insert(c, m_row + rows);
        m_cellColumn = m_column;
        m_column += columns;
        m_nextRow = std::max(m_nextRow, m_row + rows);
        m_inCell = true;
        m_text.clear();
    }

    void finishCell()
    {
        if (!m_inCell)
            return;
        m_cells.set(m_row, m_cellColumn, shownCellText(m_text));
        m_inCell = false;
    }

    CellGrid m_cells;
    QHash<int, int> m_blockedUntil;
    QString m_text;
    int m_depth = 0;
    int m_tableTop = 0;
    int m_nextRow = 0;
    int m_row = -1;
    int m_column = 0;
    int m_cellColumn = 0;
    bool m_inCell = false;
};

} // namespace

bool isHtmlTable(const QString &text)
{
    return text.trimmed().startsWith(u'<') && text.contains(u"<table", Qt::CaseInsensitive);
}

CellGrid readHtmlTables(const QString &text)
{
    TableBuilder builder;
    const QStringView html(text);
    qsizetype i = 0;
    while (i < html.size()) {
        if (html[i] != u'<') {
            qsizetype end = html.indexOf(u'<', i);
            end = end < 0 ? html.size() : end;
            builder.text(html.mid(i, end - i));
            i = end;
            continue;
        }
        if (html.mid(i).startsWith(u"<!--")) {
            const qsizetype end = html.indexOf(u"-->", i + 4);
            i = end < 0 ? html.size() : end + 3;
            continue;
        }
        qsizetype end = html.indexOf(u'>', i);
        end = end < 0 ? html.size() : end;
        const Tag tag = parseTag(html.mid(i + 1, end - i - 1));
        i = end + 1;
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
