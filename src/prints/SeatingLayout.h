#pragma once

#include "prints/ClassCounts.h"
#include "prints/SeatingGeometry.h"
#include "report/PageSetup.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

namespace korvel::prints {

// Where the seating sheet puts its parts so that all of them fit the paper,
// in report units from the top-left of the printable area. Where the hall's
// own geometry fits, nothing moves.

inline constexpr qreal titleWidth = 725;
inline constexpr qreal titleHeight = 135;
// The desks start this far below the top of the title block.
inline constexpr qreal gridOffset = 150;

// A4 in the orientation, with side margins narrowed (never widened past
// 10 mm) so that the title block fits between equal margins.
report::PageSetup seatingPage(Orientation orientation);

// Where the title block stands among the count cells, which keep their
// places: in its place with its texts kept clear of the count columns at its
// ends, or, when those leave too little room, below the cells.
struct TitlePlace
{
    qreal top = 0;
    qreal insetLeft = 0; // room left of the texts for the class columns
    qreal insetRight = 0; // and right of them for the level columns
    bool operator==(const TitlePlace &) const = default;
};

TitlePlace titlePlace(qsizetype classCells, qsizetype levelCells);

// The class cells: 70 × 15, nine a column, as many columns as stop short of
// the level cells at 640.
CountGrid seatingClassCells();

// The desks as printed: the hall's grid started at gridTop and, when it is
// wider or taller than the area, scaled down as a whole to fit, its
// proportions kept.
struct PlacedDesks
{
    qreal scale = 1;
    qreal width = 0;
    qreal nameHeight = 0;
    qreal lineHeight = 0;
    QList<QPointF> desks; // top-left, index 0 = seat 1 unless seats says otherwise
    QList<int> seats; // the seat number of each desk when the sheet holds only some

    int seatAt(qsizetype index) const { return seats.isEmpty() ? int(index) + 1 : seats[index]; }
};

PlacedDesks placeDesks(const SeatingGeometry &geometry, const QSizeF &area, qreal gridTop);

} // namespace korvel::prints
