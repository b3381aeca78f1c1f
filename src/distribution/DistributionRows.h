#pragma once

#include "store/Rows.h"

#include <QString>
#include <QStringList>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// The reads of the list prints on `tablo`. Names are compared exactly.

enum class ListOrder {
    Ascending, // the lists window
    AsStored, // the control lists: the order the database returns
};

QStringList distributionNames(store::Store &store, ListOrder order);
QStringList hallsOf(store::Store &store, const QString &distribution, ListOrder order);
QStringList classesOf(store::Store &store, const QString &distribution);

// ogr_adi, sinif, ogr_no, yer_no of a hall, in seat order.
store::Rows hallSeats(store::Store &store, const QString &distribution, const QString &hall);
// The same, one row per desk of `desks` (index 0 = seat 1): each student on
// the desk of its seat number, empty rows for free desks; seats past the
// last desk have none.
store::Rows seatsByDesk(const store::Rows &hallSeats, int desks);
// ogr_adi, sinif, ogr_no of a hall, in placement order (a seat changed by
// hand may share its running number with the seat before it).
store::Rows hallPlacements(store::Store &store, const QString &distribution, const QString &hall);
// Every column of a hall's rows, in seat order.
store::Rows hallRows(store::Store &store, const QString &distribution, const QString &hall);
// Every column of a class's rows, by school number.
store::Rows classRows(store::Store &store, const QString &distribution, const QString &className);

} // namespace korvel::distribution
