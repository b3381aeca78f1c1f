/*
 * Lists the distribution names that occur in tablo and deletes a distribution by removing its
 * rows, so a name is listed just as long as some row carries it.
 */
#include "distribution/DistributionDelete.h"

#include "store/Store.h"
#include "store/TurkishOrder.h"

using namespace Qt::StringLiterals;

namespace korvel::distribution {

QStringList distributionNames(store::Store &store)
{
    QStringList names = store.query(u"select distinct dagitim_adi from tablo"_s).firstColumn();
    store::sortTurkish(names);
    return names;
}

void deleteDistribution(store::Store &store, const QString &name)
{
    store::Transaction transaction(store, u"Dağıtım silme"_s);
    store.exec(u"delete from tablo where dagitim_adi = ?"_s, {name});
    transaction.commit();
}

} // namespace korvel::distribution
