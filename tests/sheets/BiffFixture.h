#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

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
};

} // namespace korvel::testing
