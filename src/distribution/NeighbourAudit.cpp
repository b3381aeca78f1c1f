/*
 * Works out from a hall's desk layout which seats are neighbours, then counts by kind how many of
 * those pairs are occupied and how many hold two students of one level. The pair list depends on
 * the layout alone, so one list can serve several audits of the same hall. Levels reach the audit
 * as plain text by seat number, so placeholders must already have been turned into empty text,
 * which is what auditedLevel does.
 */
#include "distribution/NeighbourAudit.h"

#include "registry/ClassName.h"
#include "registry/Placeholders.h"

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

// Seat numbers by place; columns and rows from 1, 0 where no desk stands.
class SeatGrid
{
public:
    explicit SeatGrid(const rooms::DeskLayout &layout)
        : m_columns(layout.desksPerRow())
        , m_rows(layout.rows())
        , m_seats(m_columns * m_rows, 0)
    {
        for (int seat = 1; seat <= layout.capacity(); ++seat) {
            const rooms::DeskPlace p = layout.place(seat);
            // Row by row, from index 0: with 4 columns, column 2 of row 3 lands at (3 - 1) * 4 + 2
            // - 1 = 9.
            m_seats[(p.row - 1) * m_columns + p.column - 1] = seat;
        }
    }

    int seatAt(int column, int row) const
    {
        // Lets neighbourPairs look past the edges freely. Without the column test, the seat right
        // of the last column would be read as the first one of the next row.
        if (column < 1 || column > m_columns || row < 1 || row > m_rows)
            return 0;
        return m_seats[(row - 1) * m_columns + column - 1];
    }

private:
    // Members are initialised in declaration order and m_seats takes its size from these two, so
    // they must stay above it.
    int m_columns;
    int m_rows;
    QList<int> m_seats;
};

// A right-hand neighbour shares the desk when the seat is the left one of
// its pair (odd column); otherwise the aisle lies between them.
NeighbourKind sideKind(int column)
{
    return column % 2 == 1 ? NeighbourKind::DeskMate : NeighbourKind::AcrossAisle;
}

} // namespace

QList<NeighbourPair> neighbourPairs(const rooms::DeskLayout &layout)
{
    const SeatGrid grid(layout);
    QList<NeighbourPair> pairs;
    auto add = [&pairs](int a, int b, NeighbourKind kind) {
        // The layout decides which way the numbers run, so the smaller seat is put first here.
        if (b != 0)
            pairs.append({std::min(a, b), std::max(a, b), kind});
    };
    // Each seat looks only to its right and to the next row. Its left and previous-row neighbours
    // find the pair from their side, so no pair is added twice.
    for (int seat = 1; seat <= layout.capacity(); ++seat) {
        const auto [column, row] = layout.place(seat);
        add(seat, grid.seatAt(column + 1, row), sideKind(column));
        add(seat, grid.seatAt(column, row + 1), NeighbourKind::FrontBack);
        add(seat, grid.seatAt(column + 1, row + 1), NeighbourKind::Diagonal);
        add(seat, grid.seatAt(column - 1, row + 1), NeighbourKind::Diagonal);
    }
    std::sort(pairs.begin(), pairs.end(), [](const NeighbourPair &x, const NeighbourPair &y) {
        return std::tie(x.first, x.second) < std::tie(y.first, y.second);
    });
    return pairs;
}

QString auditedLevel(const QString &className, const QString &studentName)
{
    if (registry::isPlaceholderSeat(studentName))
        return {};
    return registry::levelOrName(className);
}

int NeighbourCounts::totalSameLevel() const
{
    int total = 0;
    for (int n : sameLevel)
        total += n;
    return total;
}

NeighbourCounts &NeighbourCounts::operator+=(const NeighbourCounts &other)
{
    for (int k = 0; k < neighbourKindCount; ++k) {
        seatPairs[k] += other.seatPairs[k];
        occupied[k] += other.occupied[k];
        sameLevel[k] += other.sameLevel[k];
    }
    return *this;
}

NeighbourCounts auditHall(const QList<NeighbourPair> &pairs, const QStringList &levelBySeat)
{
    auto levelOn = [&levelBySeat](int seat) { return seat <= levelBySeat.size() ? levelBySeat[seat - 1] : QString(); };
    NeighbourCounts counts;
    for (const NeighbourPair &pair : pairs) {
        const int kind = int(pair.kind);
        ++counts.seatPairs[kind];
        const QString a = levelOn(pair.first);
        const QString b = levelOn(pair.second);
        // The pair stays in seatPairs, so for each kind sameLevel <= occupied <= seatPairs. Two
        // empty texts would otherwise compare as one level.
        if (a.isEmpty() || b.isEmpty())
            continue;
        ++counts.occupied[kind];
        if (a == b)
            ++counts.sameLevel[kind];
    }
    return counts;
}

NeighbourCounts auditHall(const rooms::DeskLayout &layout, const QStringList &levelBySeat)
{
    return auditHall(neighbourPairs(layout), levelBySeat);
}

} // namespace korvel::distribution
