#pragma once

#include <QString>
#include <QStringList>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// Every class that some student carries, by name.
QStringList classesWithStudents(store::Store &store);

// The number of the class's students that are not exempt.
int countNotExempt(store::Store &store, const QString &className);

} // namespace korvel::distribution
