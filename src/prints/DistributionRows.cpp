#include "prints/DistributionRows.h"

#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {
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

QStringList hallsOf(store::Store &store, const QString &dagitim, ListOrder order)
{
    return store
        .query(ordered(u"select distinct salon from tablo where dagitim_adi = ?"_s, u"salon"_s, order), {dagitim})
        .firstColumn();
}

QStringList classesOf(store::Store &store, const QString &dagitim)
{
    return store.query(u"select distinct sinif from tablo where dagitim_adi = ? order by sinif"_s, {dagitim})
        .firstColumn();
}

store::Rows hallSeats(store::Store &store, const QString &dagitim, const QString &salon)
{
    return store.query(u"select ogr_adi, sinif, ogr_no, yer_no from tablo "
                       "where salon = ? and dagitim_adi = ? order by yer_no"_s,
                       {salon, dagitim});
}

store::Rows hallPlacements(store::Store &store, const QString &dagitim, const QString &salon)
{
    return store.query(u"select ogr_adi, sinif, ogr_no from tablo "
                       "where salon = ? and dagitim_adi = ? order by dagitim_no"_s,
                       {salon, dagitim});
}

store::Rows hallRows(store::Store &store, const QString &dagitim, const QString &salon)
{
    return store.query(u"select * from tablo where salon = ? and dagitim_adi = ? order by yer_no"_s,
                       {salon, dagitim});
}

store::Rows classRows(store::Store &store, const QString &dagitim, const QString &sinif)
{
    return store.query(u"select * from tablo where sinif = ? and dagitim_adi = ? order by ogr_no"_s,
                       {sinif, dagitim});
}

void deleteDistribution(store::Store &store, const QString &dagitim)
{
    store.exec(u"delete from tablo where dagitim_adi = ?"_s, {dagitim});
}

} // namespace korvel::prints
