#pragma once

#include <QStringList>

namespace korvel::store {
class Store;
}

namespace korvel::registry {

// Every class name that some student carries, in the school's class order
// (sortClassNames). allClassNames keeps the empty name of students stored
// without a class, so that they can be listed and moved;
// classNamesWithoutEmptyName drops that one name (a name of blanks stays),
// for lists where a class must name a room or a level and branch.
QStringList allClassNames(store::Store &store);
QStringList classNamesWithoutEmptyName(store::Store &store);

} // namespace korvel::registry
