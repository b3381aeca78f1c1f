/*
 * Counts a class's rows in ogrenciler with muaf false; a null muaf is left out, and an unknown
 * class gives 0.
 */
#include "distribution/ClassList.h"

#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::distribution {

int countNotExempt(store::Store &store, const QString &className)
{
    return int(
        store.query(u"select count(*) from ogrenciler where sinif = ? and muaf = false"_s, {className}).number(0));
}

} // namespace korvel::distribution
