#pragma once

#include "rooms/Halls.h"
#include "store/Store.h"

#include <QString>

namespace korvel::testing {

// Test set-up: `tablo` rows and `salon` rows of a distribution.
struct Placements
{
    store::Store &store;
    QString distribution = QStringLiteral("Ortak Sınav");

    // One student seated at seatNumber; dagitim_no follows the insertion order.
    void seat(
        const QString &hallName, const QString &className, qint64 studentNumber, const QString &name, int seatNumber)
    {
        ++placed;
        store.exec(QStringLiteral("insert into tablo (sinif, sira_no, dagitim_no, dagitim_adi, salon, ogr_no, "
                                  "ogr_adi, yer_no) values (?, ?, ?, ?, ?, ?, ?, ?)"),
            {className, placed, placed, distribution, hallName, studentNumber, name, seatNumber});
    }

    // `count` students of one class on the next seats of the hall.
    void fill(const QString &hallName, const QString &className, int count, int firstSeat = 1)
    {
        for (int i = 0; i < count; ++i) {
            const int seatNo = firstSeat + i;
            seat(hallName, className, 1000 + placed + 1, QStringLiteral("Öğrenci %1 %2").arg(className).arg(seatNo),
                seatNo);
        }
    }

    void hall(const QString &place, int capacity, int desksPerRow, const QString &type)
    {
        rooms::insertHall(store, {rooms::nextHallNumber(store), place, {}, {}, capacity, type, desksPerRow});
    }

    int placed = 0;
};

} // namespace korvel::testing
