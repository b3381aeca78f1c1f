#pragma once

#include "report/PageSetup.h"

#include <QList>
#include <QPoint>

namespace korvel::rooms {
struct Hall;
}

namespace korvel::prints {

// Where the desks of a hall stand on its seating-plan sheet, in report units
// (1/96 inch) from the top-left of the title band.

using report::Orientation;

struct DeskSize
{
    int nameHeight = 0; // Q
    int lineHeight = 0; // P: the class, number and seat lines
    int pitch() const { return nameHeight + 3 * lineHeight + 5; }
    bool operator==(const DeskSize &) const = default;
};

struct SeatingGeometry
{
    Orientation orientation = Orientation::Portrait;
    DeskSize desk;
    QList<QPoint> desks; // top-left of each desk, index 0 = seat 1; one per seat of the capacity
    // The column and row (from 1, row 1 at the front) of each desk; empty
    // for a type without a layout.
    QList<QPoint> places;
    bool sizedByRows = false; // type "A": the desk size follows the row count
};

// Type "A" halls follow the hall desk layout rule and turn landscape past six
// desks a row; type "B" halls are portrait and numbered row by row, with the
// small-hall desk size whatever their size; halls of any other type get
// their desks at the origin.
SeatingGeometry seatingGeometry(const rooms::Hall &hall);

DeskSize deskSize(Orientation orientation, int rows);

// Desk columns and rows counted from 1.
QPoint deskTopLeft(int column, int row, const DeskSize &size);

} // namespace korvel::prints
