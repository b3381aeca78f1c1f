#pragma once

#include <QHash>
#include <QString>

namespace korvel::sheets {

// The cells of one sheet that hold text, by 0-based row and column.
class CellGrid
{
public:
    // Empty text is not stored: an empty cell and a missing one read the same.
    void set(int row, int column, const QString &text);
    QString text(int row, int column) const;

    // One past the last row that holds text.
    int rowCount() const { return m_rowCount; }

private:
    static qint64 key(int row, int column) { return (qint64(row) << 32) | quint32(column); }

    QHash<qint64, QString> m_cells;
    int m_rowCount = 0;
};

} // namespace korvel::sheets
