/*
 * Finds neighbouring desks on a sheet whose students share a level and draws a mark between them.
 * Seat numbers tie everything together: they index the levels taken from the student rows, name
 * the two ends of each neighbour pair and look up where a desk stands on this sheet. The legend is
 * added last, because it states how many marks were drawn.
 */
#include "prints/SeatingMarks.h"

#include "distribution/NeighbourAudit.h"
#include "report/Page.h"
#include "rooms/HallLayout.h"
#include "store/Rows.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {

constexpr qreal fullMarkSize = 7;
const QColor markColour(200, 0, 0);

QStringList levelByDesk(const store::Rows &students, qsizetype desks)
{
    QStringList levels;
    for (int k = 0; k < students.recordCount() && k < desks; ++k)
        levels << distribution::auditedLevel(students.textAt(k, 1), students.textAt(k, 0));
    return levels;
}

} // namespace

void markSameLevelNeighbours(
    report::Band &band, const rooms::Hall &hall, const PlacedDesks &grid, qreal legendTop, const store::Rows &students)
{
    const std::optional<rooms::DeskLayout> layout = rooms::hallLayout(hall);
    if (!layout)
        return;
    // A split sheet may hold only seats 13 to 24, so positions are keyed by seat number, and
    // levels are read up to the highest seat rather than the number of desks.
    QHash<int, QPointF> deskOfSeat;
    int lastSeat = 0;
    for (qsizetype k = 0; k < grid.desks.size(); ++k) {
        deskOfSeat.insert(grid.seatAt(k), grid.desks[k]);
        lastSeat = std::max(lastSeat, grid.seatAt(k));
    }
    const QStringList levels = levelByDesk(students, lastSeat);
    const QSizeF desk(grid.width, grid.nameHeight + 3 * grid.lineHeight);
    // The mark shrinks with the grid but stops at 4 units: a scale of 0.5 would give 3.5.
    const qreal markSize = std::max<qreal>(4, fullMarkSize * grid.scale);
    int marks = 0;
    for (const distribution::NeighbourPair &pair : distribution::neighbourPairs(*layout)) {
        // The size checks must stay first, as they guard the indexing after them. Seats count from
        // 1 and levels from 0, hence the - 1.
        if (pair.second > levels.size() || pair.first > levels.size() || levels[pair.first - 1].isEmpty()
            || levels[pair.first - 1] != levels[pair.second - 1] || !deskOfSeat.contains(pair.first)
            || !deskOfSeat.contains(pair.second))
            continue;
        const QPointF a = QRectF(deskOfSeat.value(pair.first), desk).center();
        const QPointF b = QRectF(deskOfSeat.value(pair.second), desk).center();
        // For full-size desks at x 0 and 115 the centres are 55 and 170, so the middle, 112.5,
        // falls in the gap from 110 to 115.
        const QPointF middle = (a + b) / 2;
        band.addRectangle(QRectF(middle.x() - markSize / 2, middle.y() - markSize / 2, markSize, markSize))
            .setFill(markColour)
            .setFrame(report::FrameLine::All, 1, markColour);
        ++marks;
    }
    if (marks > 0) {
        band.addRectangle(QRectF(0, legendTop + 3, fullMarkSize, fullMarkSize))
            .setFill(markColour)
            .setFrame(report::FrameLine::All, 1, markColour);
        band.addText(QRectF(fullMarkSize + 4, legendTop, 600, 14),
                u"Aynı seviyeden iki öğrencinin komşu oturduğu sıralar (%1 çift)"_s.arg(marks))
            .setFont(7)
            .setAlignment(report::HAlign::Left, report::VAlign::Center);
    }
}

} // namespace korvel::prints
