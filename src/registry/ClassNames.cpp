#include "registry/ClassNames.h"

#include "store/Store.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::registry {

QStringList classNames(store::Store &store)
{
    QStringList names = store.query(u"select distinct sinif from ogrenciler"_s).firstColumn();
    QCollator order{QLocale(QLocale::Turkish, QLocale::Turkey)};
    order.setNumericMode(true);
    std::stable_sort(names.begin(), names.end(), order);
    return names;
}

QStringList classNamesInTextOrder(store::Store &store)
{
    return store.query(u"select distinct sinif from ogrenciler order by sinif"_s).firstColumn();
}

} // namespace korvel::registry
