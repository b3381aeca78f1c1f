/*
 * Reads stored distributions from tablo for lists and hall or class views. Name lists are fetched
 * distinct and sorted in memory, while row queries leave the order to the database. seatsByDesk()
 * runs no query: it takes the result of hallSeats() and relies on its column order, with the seat
 * number in column 3.
 */
#include "distribution/DistributionRows.h"

#include "store/Store.h"
#include "store/TurkishOrder.h"

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {
// Ascending is the order a Turkish reader expects (9/A before 10/A, Ç after C).
QStringList ordered(QStringList names, ListOrder order)
{
    // For another order the names stay as the query returned them, and these queries ask for no
    // order.
    if (order == ListOrder::Ascending)
        store::sortTurkish(names);
    return names;
}
} // namespace

QStringList distributionNames(store::Store &store, ListOrder order)
{
    return ordered(store.query(u"select distinct dagitim_adi from tablo"_s).firstColumn(), order);
}

QStringList hallsOf(store::Store &store, const QString &distribution, ListOrder order)
{
    return ordered(
        store.query(u"select distinct salon from tablo where dagitim_adi = ?"_s, {distribution}).firstColumn(), order);
}

QStringList classesOf(store::Store &store, const QString &distribution)
{
    return ordered(
        store.query(u"select distinct sinif from tablo where dagitim_adi = ?"_s, {distribution}).firstColumn(),
        ListOrder::Ascending);
}

store::Rows hallSeats(store::Store &store, const QString &distribution, const QString &hall)
{
    return store.query(u"select ogr_adi, sinif, ogr_no, yer_no from tablo "
                       "where salon = ? and dagitim_adi = ? order by yer_no"_s,
        {hall, distribution});
}

store::Rows seatsByDesk(const store::Rows &hallSeats, int desks)
{
    // Each desk starts with empty texts and a null seat number, which marks it as free. A negative
    // desk count gives no rows.
    QList<QVariantList> rows(qMax(desks, 0), QVariantList{QString(), QString(), QString(), QVariant()});
    for (int r = 0; r < hallSeats.recordCount(); ++r) {
        const qint64 seat = hallSeats.at(r, 3).toLongLong();
        // Seat 12 fills index 11. Seats below 1 or above the desk count are dropped, and when two
        // rows share a seat the first one stays, because the seat number is no longer null.
        if (seat >= 1 && seat <= desks && rows[seat - 1][3].isNull())
            rows[seat - 1] = {hallSeats.at(r, 0), hallSeats.at(r, 1), hallSeats.at(r, 2), hallSeats.at(r, 3)};
    }
    return store::Rows({u"ogr_adi"_s, u"sinif"_s, u"ogr_no"_s, u"yer_no"_s}, rows);
}

store::Rows hallPlacements(store::Store &store, const QString &distribution, const QString &hall)
{
    // Follows the running number, not the seat, and leaves out the seat column, so this result
    // does not fit seatsByDesk().
    return store.query(u"select ogr_adi, sinif, ogr_no from tablo "
                       "where salon = ? and dagitim_adi = ? order by dagitim_no, yer_no"_s,
        {hall, distribution});
}

store::Rows hallRows(store::Store &store, const QString &distribution, const QString &hall)
{
    return store.query(
        u"select * from tablo where salon = ? and dagitim_adi = ? order by yer_no"_s, {hall, distribution});
}

store::Rows classRows(store::Store &store, const QString &distribution, const QString &className)
{
    return store.query(
        u"select * from tablo where sinif = ? and dagitim_adi = ? order by ogr_no"_s, {className, distribution});
}

} // namespace korvel::distribution
