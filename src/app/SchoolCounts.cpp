/*
 * Counts students, classes, halls and distributions with one query each, leaving placeholder
 * students out of the first two.
 */
#include "app/SchoolCounts.h"

#include "registry/Placeholders.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::app {

namespace {

int count(store::Store &store, const QString &sql, const QVariantList &values = {})
{
    return int(store.query(sql, values).number(0));
}

} // namespace

SchoolCounts countSchool(store::Store &store)
{
    const registry::SqlCondition real = registry::notPlaceholder();
    // The results fill SchoolCounts by position, so their order must match its fields. Each
    // condition's text travels with the values bound to it.
    return {
        count(store, u"select count(*) from ogrenciler where "_s + real.text, real.values),
        count(store, u"select count(distinct sinif) from ogrenciler where "_s + real.text, real.values),
        count(store, u"select count(*) from salon"_s),
        count(store, u"select count(distinct dagitim_adi) from tablo"_s),
    };
}

} // namespace korvel::app
