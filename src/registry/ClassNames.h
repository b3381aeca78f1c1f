#pragma once

#include <QStringList>

namespace korvel::store {
class Store;
}

namespace korvel::registry {

// Every class name that some student carries, empty ones included, in the
// order a school reads them: 9/A, 9/B, 10/A, ..., HAZIRLIK/A (numbers by
// value, Turkish letters).
QStringList classNames(store::Store &store);

} // namespace korvel::registry
