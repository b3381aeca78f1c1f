/*
 * Chooses which seat numbers of a hall may be given out, and keeps the list of desks out of use in
 * `kullanilmayan_sira`. The choice itself is a plain calculation; the overload taking a store
 * reads the marks for one place and hands them to it.
 */
#include "rooms/UsableSeats.h"

#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::rooms {

QList<int> usableSeats(int seats, const QList<int> &outOfUse, SeatSpacing spacing)
{
    // Desk-mates always carry consecutive seat numbers (DeskLayout.h), so
    // leaving a gap after every taken seat parts them whatever the layout.
    const int most = spacing == SeatSpacing::EveryOtherSeat ? seats / 2 : seats;
    QList<int> usable;
    // Every other seat of 7 gives 1, 3, 5 and stops at the limit of 3; with seat 1 out of use it
    // gives 2, 4, 6. A hall of one seat gives none.
    for (int seat = 1; seat <= seats && usable.size() < most; ++seat) {
        if (outOfUse.contains(seat))
            continue;
        if (spacing == SeatSpacing::EveryOtherSeat && !usable.isEmpty() && usable.last() == seat - 1)
            continue;
        usable.append(seat);
    }
    return usable;
}

QList<int> desksOutOfUse(store::Store &store, const QString &place)
{
    // A place without marks yields an empty list.
    return desksOutOfUseByPlace(store).value(place);
}

QHash<QString, QList<int>> desksOutOfUseByPlace(store::Store &store)
{
    const store::Rows rows
        = store.query(u"select distinct salon_yeri, yer_no from kullanilmayan_sira order by salon_yeri, yer_no"_s);
    QHash<QString, QList<int>> seats;
    for (int row = 0; row < rows.recordCount(); ++row)
        seats[rows.textAt(row, 0)].append(int(rows.at(row, 1).toLongLong()));
    return seats;
}

void setDeskOutOfUse(store::Store &store, const QString &place, int seat, bool outOfUse)
{
    store::Transaction transaction(store);
    // Deleting first keeps a desk marked twice at a single row.
    store.exec(u"delete from kullanilmayan_sira where salon_yeri = ? and yer_no = ?"_s, {place, seat});
    if (outOfUse)
        store.exec(u"insert into kullanilmayan_sira (salon_yeri, yer_no) values (?, ?)"_s, {place, seat});
    transaction.commit();
}

QList<int> usableSeats(store::Store &store, const QString &place, int seats, SeatSpacing spacing)
{
    return usableSeats(seats, desksOutOfUse(store, place), spacing);
}

} // namespace korvel::rooms
