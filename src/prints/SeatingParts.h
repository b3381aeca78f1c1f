#pragma once

#include "prints/SeatingLayout.h"

#include <QList>
#include <QSizeF>
#include <functional>

namespace korvel::prints {

// The sheets a hall's seating plan takes: one, or, where one sheet would set
// its desks too small to read, the rows from the front in groups, a sheet
// each, every group laid out as a hall of its own rows.
struct SeatingPart
{
    int firstRow = 1; // hall rows, 1 at the front (the board)
    int lastRow = 1;
    PlacedDesks grid;
};

// Whether the students' texts can be read in desks placed so.
using ReadableDesks = std::function<bool(const PlacedDesks &)>;

// One part at gridTop when it reads; otherwise the fewest groups of rows
// that read, each at splitGridTop (below a line that marks the board side).
QList<SeatingPart> seatingParts(const SeatingGeometry &geometry, const QSizeF &area, qreal gridTop, qreal splitGridTop,
    const ReadableDesks &readable);

} // namespace korvel::prints
