#pragma once

#include <QPoint>

namespace korvel::rooms {

// Where the desks of a classroom plan stand in its editor, in pixels from the
// editor's top-left, below the board strip. Unlike an exam hall, desks stand
// row by row from the front, in groups of a free size with an aisle after
// each group, and the user may move them by hand.

inline constexpr int classroomDeskSize = 40;

struct ClassroomShape
{
    int desksPerRow = 6; // K
    int groupSize = 2; // S, desks side by side before an aisle
};

// The grid place of desk i (from 0): row i / K, column i mod K.
QPoint classroomDeskPosition(int index, const ClassroomShape &shape);

// Column and row as stored in `sinif_duzeni`, from a desk's top-left pixel.
// Aisles are not subtracted: stored plans count on the skipped column
// numbers this gives, and the front row is stored as row 2.
struct StoredDeskPlace
{
    int column = 0; // sutun_no
    int row = 0; // satir_no
    bool operator==(const StoredDeskPlace &) const = default;
};
StoredDeskPlace storedDeskPlace(QPoint topLeft);

// Where a desk released at topLeft settles: in the grid column whose place
// (aisles counted) holds its left edge, at most the last column K, and in
// the row band that holds its top edge.
QPoint snappedDeskPosition(QPoint topLeft, const ClassroomShape &shape);

} // namespace korvel::rooms
