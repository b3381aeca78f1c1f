#pragma once

#include <QString>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// The number of the class's students that are not exempt.
int countNotExempt(store::Store &store, const QString &className);

} // namespace korvel::distribution
