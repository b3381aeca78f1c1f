#pragma once

#include <QString>
#include <QStringList>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// The names of the stored distributions.
QStringList dagitim_adlari(store::Store &store);

// Removes every tablo row of the distribution; students and halls stay.
void dagitim_sil(store::Store &store, const QString &dagitimAdi);

} // namespace korvel::distribution
