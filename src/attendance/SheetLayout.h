#pragma once

#include "prints/SheetCode.h"

#include <QDataStream>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>

namespace korvel::report {
struct PreparedPage;
}
namespace korvel::store {
class Store;
}

namespace korvel::attendance {

// Where things stand on one printed control-list sheet, in report units from
// the top-left of its printable area, taken from the prepared sheet itself.
struct SignatureCell
{
    QRectF box;
    // Printed boxes inside the cell (the tick squares): their lines are not ink.
    QList<QRectF> printed;
};

struct SheetLayout
{
    prints::SheetCode code;
    QRectF qrBox;
    // Centres of the corner marks: top left, top right, bottom left, bottom right.
    std::array<QPointF, 4> marks;
    // The students' signature cells ("GİRDİ"), in seat order.
    QList<SignatureCell> cells;
    int firstSeat = 0; // index of the first cell's student in the hall's rows
    // Where the sheet names its hall ("Salon: ...") and itself ("Sayfa 1 / 2");
    // empty when the template prints neither.
    QRectF hallBox;
    QRectF sheetBox;
};

// Names of the corner marks in the templates, in the order of SheetLayout::marks.
const std::array<QString, 4> &cornerMarkNames();

// The layout of one prepared sheet; false when it lacks the QR code or a
// corner mark (a template without them).
bool readSheetLayout(const report::PreparedPage &sheet, SheetLayout &layout);

QDataStream &operator<<(QDataStream &out, const SheetLayout &layout);
QDataStream &operator>>(QDataStream &in, SheetLayout &layout);

} // namespace korvel::attendance
