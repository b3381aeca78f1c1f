#pragma once

#include <QList>
#include <QVariantList>

namespace korvel::store {
class Store;
}

namespace korvel::bench {

// Every row of `tablo`, its columns in table order.
QList<QVariantList> distributionRows(store::Store &store);

// The floor of a distribution run: its rows inserted as the run writes them,
// many to a statement, in one transaction, and nothing else.
void insertDistributionRows(store::Store &store, const QList<QVariantList> &rows);

} // namespace korvel::bench
