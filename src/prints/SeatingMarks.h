#pragma once

#include "prints/SeatingLayout.h"

namespace korvel::report {
class Band;
}
namespace korvel::rooms {
struct Hall;
}
namespace korvel::store {
class Rows;
}

namespace korvel::prints {

// Marks each pair of neighbouring desks of the seating sheet whose students
// share a level with a small red square in the gap between the two desks,
// and says what the squares mean on a line at `legendTop`, above the
// desks. `students` are the hall's rows (`ogr_adi`, `sinif` first), seat
// k holding the k-th; placeholders and empty desks are never marked, nor
// pairs with a desk on another sheet.
void markSameLevelNeighbours(
    report::Band &band, const rooms::Hall &hall, const PlacedDesks &grid, qreal legendTop, const store::Rows &students);

} // namespace korvel::prints
