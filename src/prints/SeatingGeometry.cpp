/*
 * Turns a hall's capacity, desks per row and type into desk positions at full size, before any
 * fitting to paper. The orientation is settled first because the desk size depends on it, and the
 * size next because its pitch spaces the rows. Where the type has a layout, desks and places are
 * filled together, so one index means the same seat in both.
 */
#include "prints/SeatingGeometry.h"

#include "rooms/DeskLayout.h"
#include "rooms/Halls.h"

namespace korvel::prints {

DeskSize deskSize(Orientation orientation, int rows)
{
    const bool portrait = orientation == Orientation::Portrait;
    if (rows <= 5)
        return portrait ? DeskSize{75, 25} : DeskSize{50, 20};
    // Six portrait rows give 840 / 6 / 2 = 70 for the name and 70 / 3 = 23 a line, so the pitch is
    // 70 + 69 + 5 = 144.
    const int nameHeight = (portrait ? 840 : 560) / rows / 2;
    return {nameHeight, nameHeight / 3};
}

QPoint deskTopLeft(int column, int row, const DeskSize &size)
{
    // 110-wide desks: 5 units apart within a pair, 25 across the aisle.
    return {115 * (column - 1) + 20 * ((column - 1) / 2), 150 + (row - 1) * size.pitch()};
}

SeatingGeometry seatingGeometry(const rooms::Hall &hall)
{
    SeatingGeometry g;
    const int capacity = int(hall.capacity);
    const std::optional<rooms::DeskType> type = rooms::deskTypeFromText(hall.type);
    if (!type) {
        g.desk = deskSize(g.orientation, 0);
        g.desks.fill(QPoint(0, 0), qMax(capacity, 0));
        return g;
    }
    const rooms::DeskLayout layout(capacity, int(hall.desksPerRow), *type);
    int sizingRows = 0;
    if (*type == rooms::DeskType::A) {
        g.sizedByRows = true;
        sizingRows = layout.rows();
        if (layout.desksPerRow() > 6)
            g.orientation = Orientation::Landscape;
    }
    g.desk = deskSize(g.orientation, sizingRows);
    g.desks.reserve(capacity);
    for (const rooms::DeskPlace &place : layout.places()) {
        g.desks.append(deskTopLeft(place.column, place.row, g.desk));
        g.places.append(QPoint(place.column, place.row));
    }
    return g;
}

} // namespace korvel::prints
