#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace korvel::testing {

// Writes a small Excel 97 (BIFF8) workbook with one sheet, inside its OLE
// compound file, as Excel would save it. Rows and columns count from 1.
class BiffFixture
{
public:
    void text(int row, int column, const QString &text);
    void number(int row, int column, double value);
    void date(int row, int column, double serial);
    void merge(int firstRow, int lastRow, int firstColumn, int lastColumn);
    // The number of shared strings the string table states, in place of the
    // true one, as a broken or hostile file does.
    void claimStringCount(quint32 count);

    void save(const QString &filePath) const;

private:
    struct Cell
    {
        int row;
        int column;
        enum { Text, Number, Date } kind;
        double number;
        int stringIndex;
    };
    struct Range
    {
        int firstRow, lastRow, firstColumn, lastColumn;
    };

    QByteArray workbookStream() const;

    QList<Cell> m_cells;
    QList<Range> m_merges;
    QList<QString> m_strings;
    std::optional<quint32> m_claimedStringCount;
};

} // namespace korvel::testing
