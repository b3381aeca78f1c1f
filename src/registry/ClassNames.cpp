/*
 * Lists the distinct class names found on student rows, sorted once, with a second list that
 * filters the first.
 */
#include "registry/ClassNames.h"

#include "registry/ClassName.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::registry {

QStringList allClassNames(store::Store &store)
{
    QStringList names = store.query(u"select distinct sinif from ogrenciler"_s).firstColumn();
    sortClassNames(names);
    return names;
}

QStringList classNamesWithoutEmptyName(store::Store &store)
{
    QStringList names = allClassNames(store);
    // Removing items leaves the order of the rest intact, so no second sort is needed.
    names.removeIf([](const QString &name) { return name.isEmpty(); });
    return names;
}

} // namespace korvel::registry
