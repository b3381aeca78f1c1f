/*
 * Fits the title, the count cells and the desk grid onto one sheet. seatingPage fixes the margins,
 * titlePlace decides whether the title can share its band with the counts, and placeDesks scales
 * the full-size geometry into what is left below gridTop. The functions keep no state; the caller
 * passes the results of one on to the next.
 */
#include "prints/SeatingLayout.h"

#include <algorithm>

namespace korvel::prints {

namespace {

constexpr qreal deskWidth = 110;
// Class cells stand 9 to a column of 70 from the left, level cells from 640.
constexpr int cellsPerColumn = 9;
constexpr qreal classColumnWidth = 70;
constexpr qreal levelLeft = 640;
// The narrowest room the title texts keep between the count columns.
constexpr qreal narrowestTitle = 360;

qsizetype columnsOf(qsizetype cells)
{
    return (cells + cellsPerColumn - 1) / cellsPerColumn;
}

} // namespace

report::PageSetup seatingPage(Orientation orientation)
{
    report::PageSetup setup{report::Paper::A4, orientation};
    const qreal paperMm = setup.paperSize().width() / report::unitsPerMm;
    // On portrait A4 the 725-unit title is about 191.8 mm wide, which leaves (210 - 191.8) / 2 =
    // 9.1 mm a side; landscape keeps 10.
    const qreal side = std::min<qreal>(10, (paperMm - titleWidth / report::unitsPerMm) / 2);
    setup.marginsMm = QMarginsF(side, 10, side, 10);
    return setup;
}

CountGrid seatingClassCells()
{
    return {cellsPerColumn, int(levelLeft / classColumnWidth), QSizeF(classColumnWidth, 15)};
}

TitlePlace titlePlace(qsizetype classCells, qsizetype levelCells)
{
    const qreal left
        = classColumnWidth * qreal(std::min<qsizetype>(columnsOf(classCells), seatingClassCells().columns));
    const qreal right = levelCells > 0 ? titleWidth - levelLeft : 0;
    // With level cells present, four class columns leave 725 - 280 - 85 = 360 and the title stays;
    // a fifth leaves 290 and it moves below.
    if (titleWidth - left - right >= narrowestTitle)
        return {0, left, right};
    const qreal cellsBottom = std::max(
        seatingClassCells().bottom(classCells), 25.0 * qreal(std::min<qsizetype>(levelCells, cellsPerColumn)));
    return {cellsBottom + 5, 0, 0};
}

PlacedDesks placeDesks(const SeatingGeometry &geometry, const QSizeF &area, qreal gridTop)
{
    const DeskSize &size = geometry.desk;
    const qreal deskHeight = size.nameHeight + 3 * size.lineHeight;
    qreal right = 0;
    qreal bottom = gridOffset;
    for (const QPoint &desk : geometry.desks) {
        right = std::max(right, desk.x() + deskWidth);
        bottom = std::max(bottom, desk.y() + deskHeight);
    }
    const qreal gridHeight = bottom - gridOffset;
    qreal scale = 1;
    if (right > area.width())
        scale = area.width() / right;
    // The test already includes the width scale, so a scale set here is smaller still and the
    // width keeps fitting.
    if (gridHeight > 0 && gridTop + gridHeight * scale > area.height())
        scale = (area.height() - gridTop) / gridHeight;

    PlacedDesks placed;
    placed.scale = scale;
    placed.width = deskWidth * scale;
    placed.nameHeight = size.nameHeight * scale;
    placed.lineHeight = size.lineHeight * scale;
    placed.desks.reserve(geometry.desks.size());
    // The built-in offset of 150 comes off before scaling, so the first row lands on gridTop at
    // any scale.
    for (const QPoint &desk : geometry.desks)
        placed.desks.append(QPointF(desk.x() * scale, gridTop + (desk.y() - gridOffset) * scale));
    return placed;
}

} // namespace korvel::prints
