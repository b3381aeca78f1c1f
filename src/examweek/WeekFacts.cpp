/*
 * Reads the students per class, the daily exam limit and the halls with seats from the store, and
 * counts the seats such halls can give. The limit is kept as one row, which setMostExamsInADay
 * replaces. The list from usableHalls can go straight into usableSeatCount.
 */
#include "examweek/WeekFacts.h"

#include "rooms/Halls.h"
#include "rooms/UsableSeats.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::examweek {

QHash<QString, qint64> studentsTakingPart(store::Store &store)
{
    // A class whose students are all exempt forms no group, so it has no key in the result.
    const store::Rows rows = store.query(u"select sinif, count(*) from ogrenciler where muaf = false group by sinif"_s);
    QHash<QString, qint64> counts;
    for (int row = 0; row < rows.recordCount(); ++row)
        counts.insert(rows.textAt(row, 0), rows.at(row, 1).toLongLong());
    return counts;
}

int mostExamsInADay(store::Store &store)
{
    const store::Rows rows = store.query(u"select gunluk_en_cok_sinav from sinav_haftasi_ayari"_s);
    return rows.isEmpty() ? 2 : int(rows.number(0));
}

void setMostExamsInADay(store::Store &store, int most)
{
    // Deleting and inserting in one transaction keeps the old limit from being removed without a
    // new one.
    store::Transaction transaction(store);
    store.exec(u"delete from sinav_haftasi_ayari"_s);
    store.exec(u"insert into sinav_haftasi_ayari (gunluk_en_cok_sinav) values (?)"_s, {most});
    transaction.commit();
}

QList<distribution::WizardHall> usableHalls(store::Store &store)
{
    QList<distribution::WizardHall> halls;
    for (const rooms::Hall &hall : rooms::allHalls(store)) {
        if (hall.capacity > 0)
            halls.append({QString::number(hall.number), hall.place, hall.capacity, hall.capacity});
    }
    return halls;
}

qint64 usableSeatCount(store::Store &store, const QList<distribution::WizardHall> &halls, bool everyOtherSeat)
{
    const QHash<QString, QList<int>> outOfUse = rooms::desksOutOfUseByPlace(store);
    const rooms::SeatSpacing spacing
        = everyOtherSeat ? rooms::SeatSpacing::EveryOtherSeat : rooms::SeatSpacing::EverySeat;
    qint64 seats = 0;
    // The smaller limit counts: with 24 open seats, 27 usable desks give 24 and 20 give 20. Desks
    // are looked for up to the larger of capacity and open seats, so neither figure cuts the
    // search short.
    for (const distribution::WizardHall &hall : halls)
        seats += std::min<qint64>(hall.openSeats,
            rooms::usableSeats(int(std::max(hall.capacity, hall.openSeats)), outOfUse.value(hall.place), spacing)
                .size());
    return seats;
}

} // namespace korvel::examweek
