#pragma once

#include "rooms/Halls.h"
#include "store/Store.h"

#include <QString>

namespace korvel::testing {

// Test set-up: `tablo` rows and `salon` rows of a distribution.
struct Placements
{
    store::Store &store;
    QString dagitim = QStringLiteral("Ortak Sınav");

    // One student seated at yerNo; dagitim_no follows the insertion order.
    void seat(const QString &salon, const QString &sinif, qint64 ogrNo, const QString &name, int yerNo)
    {
        ++placed;
        store.exec(QStringLiteral("insert into tablo (sinif, sira_no, dagitim_no, dagitim_adi, salon, ogr_no, "
                                  "ogr_adi, yer_no) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {sinif, placed, placed, dagitim, salon, ogrNo, name, yerNo});
    }

    // `count` students of one class on the next seats of the hall.
    void fill(const QString &salon, const QString &sinif, int count, int firstSeat = 1)
    {
        for (int i = 0; i < count; ++i) {
            const int seatNo = firstSeat + i;
            seat(salon, sinif, 1000 + placed + 1, QStringLiteral("Öğrenci %1 %2").arg(sinif).arg(seatNo), seatNo);
        }
    }

    void hall(const QString &place, int capacity, int desksPerRow, const QString &type)
    {
        rooms::insertHall(store, {rooms::nextHallNumber(store), place, {}, {}, capacity, type, desksPerRow});
    }

    int placed = 0;
};

} // namespace korvel::testing
