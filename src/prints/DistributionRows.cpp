/*
 * Reads and deletes the rows of a distribution in the table `tablo`. Names, halls and classes come
 * back as distinct string lists taken from the first result column, while the per-hall and
 * per-class queries hand back whole row sets. Values are bound to placeholders, and nothing is
 * kept between calls.
 */
#include "prints/DistributionRows.h"

#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {
// The column name is joined into the SQL as text because a placeholder cannot stand for a column,
// so pass a literal. Any order but Ascending leaves the row order to the database.
QString ordered(const QString &sql, const QString &column, ListOrder order)
{
    return order == ListOrder::Ascending ? sql + u" order by "_s + column : sql;
}
} // namespace

QStringList distributionNames(store::Store &store, ListOrder order)
{
    return store.query(ordered(u"select distinct dagitim_adi from tablo"_s, u"dagitim_adi"_s, order))
        .firstColumn();
}

QStringList hallsOf(store::Store &store, const QString &distribution, ListOrder order)
{
    return store
        .query(ordered(u"select distinct salon from tablo where dagitim_adi = ?"_s, u"salon"_s, order), {distribution})
        .firstColumn();
}

QStringList classesOf(store::Store &store, const QString &distribution)
{
    return store.query(u"select distinct sinif from tablo where dagitim_adi = ? order by sinif"_s, {distribution})
        .firstColumn();
}

// Readers by position find name 0, class 1, number 2 and seat 3. The bound values follow the
// placeholders, hall before distribution, the reverse of the parameters.
store::Rows hallSeats(store::Store &store, const QString &distribution, const QString &hall)
{
    return store.query(u"select ogr_adi, sinif, ogr_no, yer_no from tablo "
                       "where salon = ? and dagitim_adi = ? order by yer_no"_s,
                       {hall, distribution});
}

// Follows `dagitim_no` instead of the seat, and has no seat column.
store::Rows hallPlacements(store::Store &store, const QString &distribution, const QString &hall)
{
    return store.query(u"select ogr_adi, sinif, ogr_no from tablo "
                       "where salon = ? and dagitim_adi = ? order by dagitim_no"_s,
                       {hall, distribution});
}

store::Rows hallRows(store::Store &store, const QString &distribution, const QString &hall)
{
    return store.query(u"select * from tablo where salon = ? and dagitim_adi = ? order by yer_no"_s,
                       {hall, distribution});
}

store::Rows classRows(store::Store &store, const QString &distribution, const QString &className)
{
    return store.query(u"select * from tablo where sinif = ? and dagitim_adi = ? order by ogr_no"_s,
                       {className, distribution});
}

void deleteDistribution(store::Store &store, const QString &distribution)
{
    store.exec(u"delete from tablo where dagitim_adi = ?"_s, {distribution});
}

} // namespace korvel::prints
