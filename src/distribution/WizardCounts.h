#pragma once

#include "distribution/WizardLists.h"

#include <QStringList>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// Every student of the class (blanks around the name ignored), exempt ones included.
qint64 countClassStudents(store::Store &store, const QString &className);
// The class's students who take part.
qint64 countTakingPart(store::Store &store, const QString &className);

// Every student of the classes (names compared as given) takes part again, in one transaction.
void clearExemptions(store::Store &store, const QStringList &classNames);

// The chosen-list row of a class, counted now.
WizardClass countedClass(store::Store &store, const QString &level, const QString &branch);

} // namespace korvel::distribution
