#pragma once

#include <QString>
#include <QStringList>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// The names of the stored distributions.
QStringList distributionNames(store::Store &store);

// Removes every tablo row of the distribution; students and halls stay.
void deleteDistribution(store::Store &store, const QString &name);

} // namespace korvel::distribution
