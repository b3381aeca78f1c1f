#include "app/SchoolCounts.h"

#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::app {

namespace {

const QString placeholder = u"BOŞ"_s;
const QString realStudents = u"from ogrenciler where not (ogr_adi = ? and ogr_soyadi = ?)"_s;

int count(store::Store &store, const QString &sql, const QVariantList &values = {})
{
    return int(store.query(sql, values).number(0));
}

} // namespace

SchoolCounts countSchool(store::Store &store)
{
    return {
        count(store, u"select count(*) "_s + realStudents, {placeholder, placeholder}),
        count(store, u"select count(distinct sinif) "_s + realStudents, {placeholder, placeholder}),
        count(store, u"select count(*) from salon"_s),
        count(store, u"select count(distinct dagitim_adi) from tablo"_s),
    };
}

} // namespace korvel::app
