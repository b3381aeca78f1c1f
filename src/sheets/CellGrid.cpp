#include "sheets/CellGrid.h"

#include <algorithm>

namespace korvel::sheets {

void CellGrid::set(int row, int column, const QString &text)
{
    if (text.isEmpty() || row < 0 || column < 0)
        return;
    m_cells.insert(key(row, column), text);
    m_rowCount = std::max(m_rowCount, row + 1);
}

QString CellGrid::text(int row, int column) const
{
    return m_cells.value(key(row, column));
}

} // namespace korvel::sheets
