#pragma once

#include "prints/PrintLog.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::store {
class Store;
}

namespace korvel::app {

// How many halls of one distribution a print kind has reached, from the print log.
struct KindProgress
{
    prints::PrintKind kind;
    QString label; // "Kontrol listeleri"
    int done = 0;
    int total = 0;

    bool complete() const { return total > 0 && done >= total; }
};

// The newest distribution, its halls in Turkish order, and what of it was
// printed. No distribution: an empty name.
struct PrintProgress
{
    QString distribution;
    QStringList halls;
    QList<KindProgress> kinds;

    const KindProgress &of(prints::PrintKind kind) const;
};

PrintProgress printProgress(store::Store &store);

// "Kontrol listeleri: 12 salondan 9'u"
QString progressLine(const KindProgress &progress);

// The Turkish ending a number takes as "the Nth of them": 9'u, 12'si, 40'ı.
QString numberOfThem(int number);

} // namespace korvel::app
