/*
 * Keeps the filled cells of a sheet in a hash under one 64-bit key per position, and enforces the
 * import limits as text comes in. set keeps the character total and the row and column counts up
 * to date, so they never need a scan of the cells.
 */
#include "sheets/CellGrid.h"

#include "sheets/SheetError.h"
#include "sheets/SheetLimits.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

// Every check comes before the first change, so a throw leaves the grid as it was. Empty text for
// a filled cell keeps the old text.
void CellGrid::set(qint64 row, qint64 column, const QString &text)
{
    if (text.isEmpty() || row < 0 || column < 0)
        return;
    if (row >= sheetRows)
        throw tooManyRows();
    if (column >= sheetColumns)
        throw tooManyColumns();
    if (text.size() > cellCharacters)
        throw cellTextTooLong(row);
    const qint64 at = key(row, column);
    const auto found = m_cells.constFind(at);
    // Overwriting counts only the difference: 3 characters over 5 lower the total by 2, and no
    // cell is added.
    const qsizetype replaced = found == m_cells.cend() ? 0 : found->size();
    if (found == m_cells.cend() && m_cells.size() >= sheetCells)
        throw SheetError(u"okunamayacak kadar büyük: %1 hücreden fazlası dolu."_s.arg(sheetCells));
    if (m_characters - replaced + text.size() > sheetCharacters)
        throw SheetError(u"okunamayacak kadar büyük: içindeki yazı çok uzun."_s);
    m_characters += text.size() - replaced;
    m_cells.insert(at, text);
    m_rowCount = std::max(m_rowCount, int(row) + 1);
    m_columnCount = std::max(m_columnCount, int(column) + 1);
}

QString CellGrid::text(int row, int column) const
{
    if (row < 0 || column < 0)
        return {};
    return m_cells.value(key(row, column));
}

void CellGrid::markLegacyEncoded(qint64 row)
{
    if (row >= 0 && row < sheetRows)
        m_legacyRows.insert(int(row));
}

QList<int> CellGrid::legacyEncodedRows() const
{
    QList<int> rows(m_legacyRows.cbegin(), m_legacyRows.cend());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Visits the cells in hash order, not row by row.
void CellGrid::forEachCell(const std::function<void(int row, int column, const QString &text)> &visit) const
{
    // The key's upper 32 bits hold the row, the lower 32 the column.
    for (auto cell = m_cells.cbegin(); cell != m_cells.cend(); ++cell)
        visit(int(cell.key() >> 32), int(cell.key() & 0xFFFFFFFF), cell.value());
}

} // namespace korvel::sheets
