#pragma once

#include <QPixmap>

namespace korvel::rooms {

// A small sketch of a numbering type beside its radio button: numbered lime
// squares, `columns` per row, counted row by row.
QPixmap typePicture(int columns, int rows);

} // namespace korvel::rooms
