/*
 * Stores the special needs of exam halls, one row per hall place, and works out which seats lie in
 * the front row or near the door. A hall without a row reads as default needs, and saving default
 * needs leaves no row, so both mean the same. The door functions turn the stored side into a
 * corner and count rows and columns from there.
 */
#include "rooms/HallNeeds.h"

#include "store/Store.h"
#include "store/Values.h"

#include <QLocale>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::rooms {

namespace {

struct DoorCorner
{
    bool front = true;
    bool left = true;
};

// Only the start and end of the text are looked at, so an empty or unknown side comes out as back
// right; a caller that cares must check it against doorSides() first.
DoorCorner cornerOf(const QString &doorSide)
{
    return {doorSide.startsWith(u"Ön"_s), doorSide.endsWith(u"Sol"_s)};
}

int lastColumnOfRow(const DeskLayout &layout, int row)
{
    int last = 0;
    for (const DeskPlace &place : layout.places()) {
        if (place.row == row)
            last = std::max(last, place.column);
    }
    return last;
}

} // namespace

const QStringList &doorSides()
{
    static const QStringList sides{u"Ön Sol"_s, u"Ön Sağ"_s, u"Arka Sol"_s, u"Arka Sağ"_s};
    return sides;
}

QHash<QString, HallNeeds> hallNeedsByPlace(store::Store &store)
{
    // If a place has several rows, the one stored last wins, because insert replaces the earlier
    // entry and rows come in rowid order.
    const store::Rows rows
        = store.query(u"select salon_yeri, kapi_tarafi, ozel_salon, salon_notu from salon_ozel_bilgi order by rowid"_s);
    QHash<QString, HallNeeds> needs;
    for (int row = 0; row < rows.recordCount(); ++row)
        needs.insert(rows.textAt(row, 0), {rows.textAt(row, 1), rows.at(row, 2).toBool(), rows.textAt(row, 3)});
    return needs;
}

HallNeeds hallNeedsOf(store::Store &store, const QString &place)
{
    return hallNeedsByPlace(store).value(place);
}

void saveHallNeeds(store::Store &store, const QString &place, const HallNeeds &needs)
{
    if (!needs.doorSide.isEmpty() && !doorSides().contains(needs.doorSide))
        throw std::runtime_error(u"Kapı tarafı tanınmıyor: %1"_s.arg(needs.doorSide).toStdString());
    // The old row is deleted and the new one written in one transaction, so the change is
    // committed as a whole.
    store::Transaction transaction(store);
    store.exec(u"delete from salon_ozel_bilgi where salon_yeri = ?"_s, {place});
    if (needs != HallNeeds()) {
        store.exec(u"insert into salon_ozel_bilgi (salon_yeri, kapi_tarafi, ozel_salon, salon_notu) "
                   "values (?, ?, ?, ?)"_s,
            {place, store::notNull(needs.doorSide), needs.forArranged, store::notNull(needs.note.trimmed())});
    }
    transaction.commit();
}

bool isGroundFloor(const QString &floor)
{
    // Turkish rules turn İ into a plain i, so "ZEMİN  KAT" matches, its double space collapsed by
    // simplified().
    return QLocale(QLocale::Turkish).toLower(floor.simplified()) == u"zemin kat"_s;
}

QList<int> frontRowSeats(const DeskLayout &layout)
{
    QList<int> seats;
    for (int seat = 1; seat <= layout.capacity(); ++seat) {
        if (layout.place(seat).row == 1)
            seats.append(seat);
    }
    return seats;
}

int distanceFromDoor(const DeskLayout &layout, const QString &doorSide, int seat)
{
    const DoorCorner corner = cornerOf(doorSide);
    const DeskPlace place = layout.place(seat);
    // Rows and columns are mirrored so that the door's corner is always row 1, column 1. With 3
    // rows of 4 desks and the door at the back right, the desk in row 2, column 3 becomes row 2,
    // column 2, at distance 2.
    const int row = corner.front ? place.row : layout.rows() - place.row + 1;
    const int column = corner.left ? place.column : layout.desksPerRow() - place.column + 1;
    return (row - 1) + std::abs(column - 1);
}

QList<int> nearDoorSeats(const DeskLayout &layout, const QString &doorSide)
{
    if (!doorSides().contains(doorSide) || layout.capacity() == 0)
        return {};
    const DoorCorner corner = cornerOf(doorSide);
    const int rows = layout.rows();
    // Half the rows, rounded up: of 5 rows, 1–3 are near a front door and 3–5 near a back door,
    // the middle row counting for both.
    const int nearRows = (rows + 1) / 2;
    QList<int> seats;
    for (int seat = 1; seat <= layout.capacity(); ++seat) {
        const DeskPlace place = layout.place(seat);
        const bool nearRow = corner.front ? place.row <= nearRows : place.row > rows - nearRows;
        // The door-side pair: columns 1-2 on the left; on the right the
        // row's last pair (a shorter last row ends further left).
        const int last = lastColumnOfRow(layout, place.row);
        // A row ending at column 6 gives the pair 5–6; one ending at column 5 gives the single
        // desk 5.
        const int pairStart = corner.left ? 1 : (last % 2 == 0 ? last - 1 : last);
        const bool nearColumn = corner.left ? place.column <= 2 : place.column >= pairStart;
        if (nearRow && nearColumn)
            seats.append(seat);
    }
    // Nearest seats come first; the stable sort keeps equal distances in seat order.
    std::stable_sort(seats.begin(), seats.end(),
        [&](int a, int b) { return distanceFromDoor(layout, doorSide, a) < distanceFromDoor(layout, doorSide, b); });
    return seats;
}

} // namespace korvel::rooms
