#include "registry/ClassNames.h"

#include "store/Store.h"
#include "store/TurkishOrder.h"

using namespace Qt::StringLiterals;

namespace korvel::registry {

QStringList classNames(store::Store &store)
{
    QStringList names = store.query(u"select distinct sinif from ogrenciler"_s).firstColumn();
    store::sortTurkish(names);
    return names;
}

} // namespace korvel::registry
