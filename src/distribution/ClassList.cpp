#include "distribution/ClassList.h"

#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::distribution {

// In text order, as the classic window has always listed them (10/A before
// 9/A); its levels come from the digits of the names, not from this order.
QStringList classesWithStudents(store::Store &store)
{
    return store.query(u"select distinct sinif from ogrenciler order by sinif"_s).firstColumn();
}

int countNotExempt(store::Store &store, const QString &className)
{
    return int(
        store.query(u"select count(*) from ogrenciler where sinif = ? and muaf = false"_s, {className}).number(0));
}

} // namespace korvel::distribution
