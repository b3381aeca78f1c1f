#pragma once

#include "prints/PrintLog.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::store {
class Store;
}

namespace korvel::prints {

// Prints of a hall made before its seats were last changed by hand: what was
// handed out no longer matches the distribution.
struct OutOfDatePrint
{
    PrintKind kind = PrintKind::DoorList;
    QStringList halls; // one entry per distribution and hall
};

// Per kind of hall print, the halls of the distribution printed as that kind
// whose seats changed by hand after their last such print; kinds with none
// are left out.
QList<OutOfDatePrint> outOfDatePrints(store::Store &store, const QString &distribution);

// Over every distribution, one line per kind: "Kapı listesi değişti,
// yeniden yazdırın: 2 salon".
QStringList outOfDateLines(store::Store &store);

// The same for one distribution, naming the halls: "Kapı listesi değişti,
// yeniden yazdırın: Kütüphane, Fizik Lab.".
QStringList outOfDateLines(store::Store &store, const QString &distribution);

} // namespace korvel::prints
