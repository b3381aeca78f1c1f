#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>

namespace korvel::sheets {

// The cells of one sheet that hold text, by 0-based row and column.
class CellGrid
{
public:
    // Empty text is not stored: an empty cell and a missing one read the same.
    // Text past the rows, columns, cells or characters the imports can read
    // throws SheetError; positions come from files, hence 64 bits.
    void set(qint64 row, qint64 column, const QString &text);
    QString text(int row, int column) const;

    // One past the last row and column that hold text.
    int rowCount() const { return m_rowCount; }
    int columnCount() const { return m_columnCount; }

    // Rows whose text was read as Windows-1254 in a file that is otherwise
    // UTF-8, in ascending order.
    void markLegacyEncoded(qint64 row);
    QList<int> legacyEncodedRows() const;

    void forEachCell(const std::function<void(int row, int column, const QString &text)> &visit) const;

private:
    static qint64 key(qint64 row, qint64 column) { return (row << 32) | column; }

    QHash<qint64, QString> m_cells;
    QSet<int> m_legacyRows;
    qsizetype m_characters = 0;
    int m_rowCount = 0;
    int m_columnCount = 0;
};

} // namespace korvel::sheets
