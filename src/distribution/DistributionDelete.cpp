#include "distribution/DistributionDelete.h"

#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::distribution {

QStringList distributionNames(store::Store &store)
{
    return store.query(u"select distinct dagitim_adi from tablo order by dagitim_adi"_s).firstColumn();
}

void deleteDistribution(store::Store &store, const QString &name)
{
    store.exec(u"delete from tablo where dagitim_adi = ?"_s, {name});
}

} // namespace korvel::distribution
