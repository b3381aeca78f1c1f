/*
 * Chooses how many sheets a hall's plan needs by laying it out and asking the caller's readable
 * test about each result. The whole hall is tried first, then groups of rows over two, three and
 * four sheets, stopping at the first plan that passes. Each group is measured and placed afresh,
 * so fewer rows can mean larger desks.
 */
#include "prints/SeatingParts.h"

#include <algorithm>

namespace korvel::prints {

namespace {

constexpr int maxSheets = 4;

SeatingPart partOf(const SeatingGeometry &geometry, int firstRow, int lastRow, const QSizeF &area, qreal gridTop)
{
    SeatingGeometry rows;
    rows.orientation = geometry.orientation;
    // Twelve portrait rows sized by rows have a name height of 35; split into two groups of six,
    // each gets 70.
    rows.desk = deskSize(geometry.orientation, geometry.sizedByRows ? lastRow - firstRow + 1 : 0);
    QList<int> seats;
    for (qsizetype k = 0; k < geometry.places.size(); ++k) {
        const QPoint place = geometry.places[k];
        if (place.y() < firstRow || place.y() > lastRow)
            continue;
        // Rows are renumbered from 1 so each group starts at the top of its grid, while the seat
        // number keeps its place in the whole hall.
        rows.desks.append(deskTopLeft(place.x(), place.y() - firstRow + 1, rows.desk));
        seats.append(int(k) + 1);
    }
    SeatingPart part{firstRow, lastRow, placeDesks(rows, area, gridTop)};
    part.grid.seats = std::move(seats);
    return part;
}

} // namespace

QList<SeatingPart> seatingParts(const SeatingGeometry &geometry, const QSizeF &area, qreal gridTop, qreal splitGridTop,
    const ReadableDesks &readable)
{
    int hallRows = 0;
    for (const QPoint &place : geometry.places)
        hallRows = std::max(hallRows, place.y());
    SeatingPart whole{1, std::max(hallRows, 1), placeDesks(geometry, area, gridTop)};
    if (hallRows <= 1 || readable(whole.grid))
        return {whole};
    // Past four sheets the desks are too narrow rather than too low, which
    // more sheets do not mend: the two-sheet plan is printed and its sheet
    // check names what is still too small.
    QList<QList<SeatingPart>> tried;
    for (int sheets = 2; sheets <= std::min(hallRows, maxSheets); ++sheets) {
        QList<SeatingPart> parts;
        // Rounding up can use fewer sheets than asked: 5 rows over 4 sheets makes 2 a sheet and 3
        // parts.
        const int perSheet = (hallRows + sheets - 1) / sheets;
        bool allRead = true;
        for (int first = 1; first <= hallRows; first += perSheet) {
            parts.append(partOf(geometry, first, std::min(hallRows, first + perSheet - 1), area, splitGridTop));
            allRead = allRead && readable(parts.last().grid);
        }
        if (allRead)
            return parts;
        tried.append(std::move(parts));
    }
    // At least two rows are certain here, so the loop has run and the first entry is the two-sheet
    // plan.
    return tried.first();
}

} // namespace korvel::prints
