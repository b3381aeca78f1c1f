#pragma once

#include <QString>
#include <QStringList>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// Every class that some student carries, by name.
QStringList siniflari_bul(store::Store &store);

// The number of the class's students that are not exempt.
int sinif_mevcut_bul(store::Store &store, const QString &sinif);

} // namespace korvel::distribution
