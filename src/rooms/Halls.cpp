/*
 * Reads, numbers, inserts and deletes the rows of the `salon` table. The reads select one shared
 * column list and turn a row into a Hall through hallAt. A hall is stored in two steps:
 * refusalToStore gives a reason or empty text, then insertHall writes the row without checking
 * anything itself. storeEveryPlace runs that pair over a list inside one transaction.
 */
#include "rooms/Halls.h"

#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::rooms {

namespace {

// Used by the selects and the insert alike. insertHall binds seven values in this order, so a
// column added or moved here must change there too.
const QString hallColumns = u"salon_no, salon_yeri, salon_kati, bina, kapasitesi, tipi, ilk_sira_sayisi"_s;

// Fills Hall by position, so the order follows the struct's fields; the columns are looked up by
// name.
Hall hallAt(const store::Rows &rows, int row)
{
    return {rows.numberAt(row, u"salon_no"_s), rows.textAt(row, u"salon_yeri"_s), rows.textAt(row, u"salon_kati"_s),
        rows.textAt(row, u"bina"_s), rows.numberAt(row, u"kapasitesi"_s), rows.textAt(row, u"tipi"_s),
        rows.numberAt(row, u"ilk_sira_sayisi"_s)};
}

} // namespace

qint64 nextHallNumber(store::Store &store)
{
    // max() over no rows is null, which coalesce turns into 0, so the first hall gets 1; with 1, 2
    // and 5 stored the next is 6.
    return store.query(u"select coalesce(max(salon_no), 0) + 1 from salon"_s).number(0);
}

std::optional<Hall> findHall(store::Store &store, const QString &place)
{
    const store::Rows rows = store.query(
        u"select "_s + hallColumns + u" from salon where salon_yeri = ? order by rowid limit 1"_s, {place});
    if (rows.isEmpty())
        return std::nullopt;
    return hallAt(rows, 0);
}

QHash<QString, Hall> hallsByPlace(store::Store &store)
{
    const store::Rows rows = store.query(u"select "_s + hallColumns + u" from salon order by rowid"_s);
    QHash<QString, Hall> halls;
    for (int row = 0; row < rows.recordCount(); ++row) {
        const Hall hall = hallAt(rows, row);
        // Rows come in rowid order and the first of a repeated place is kept, the same hall
        // findHall picks.
        if (!halls.contains(hall.place))
            halls.insert(hall.place, hall);
    }
    return halls;
}

QString refusalToStore(store::Store &store, const Hall &hall)
{
    if (hall.place.trimmed().isEmpty())
        return u"Salon Yeri boş bırakılamaz!"_s;
    if (findHall(store, hall.place))
        return u"Bu Salon Yeri Daha Önce Kayıt Edilmiş!"_s;
    return {};
}

void insertHall(store::Store &store, const Hall &hall)
{
    store.exec(u"insert into salon ("_s + hallColumns + u") values (?, ?, ?, ?, ?, ?, ?)"_s,
        {hall.number, hall.place, hall.floor, hall.building, hall.capacity, hall.type, hall.desksPerRow});
}

int storeEveryPlace(store::Store &store, const QStringList &places, const Hall &settings)
{
    store::Transaction transaction(store);
    int stored = 0;
    for (const QString &place : places) {
        Hall hall = settings;
        hall.place = place;
        // This sees the rows inserted earlier in the loop, so a place listed twice is stored once.
        if (!refusalToStore(store, hall).isEmpty())
            continue;
        // Read anew on every insert, since the one before raised the maximum.
        hall.number = nextHallNumber(store);
        insertHall(store, hall);
        ++stored;
    }
    transaction.commit();
    return stored;
}

QList<Hall> allHalls(store::Store &store)
{
    const store::Rows rows = store.query(u"select "_s + hallColumns + u" from salon order by salon_no, rowid"_s);
    QList<Hall> halls;
    halls.reserve(rows.recordCount());
    for (int row = 0; row < rows.recordCount(); ++row)
        halls.append(hallAt(rows, row));
    return halls;
}

void deleteHalls(store::Store &store, const QStringList &places)
{
    store::Transaction transaction(store);
    for (const QString &place : places) {
        store.exec(u"delete from salon where salon_yeri = ?"_s, {place});
        // These tables are keyed by place name; rows left behind would attach to a later hall
        // stored under the same name.
        store.exec(u"delete from kullanilmayan_sira where salon_yeri = ?"_s, {place});
        store.exec(u"delete from salon_ozel_bilgi where salon_yeri = ?"_s, {place});
    }
    transaction.commit();
}

} // namespace korvel::rooms
