#pragma once

#include "registry/Refusal.h"
#include "registry/StudentRecords.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace korvel::store {
class Store;
}

namespace korvel::registry {

// The items offered for a class's level and branch; both lists also take typed text.
QStringList levelItems();
QStringList branchItems();

// Level and branch trimmed at both ends, joined by "/": " 9 ", " a " give 9/a.
QString className(const QString &level, const QString &branch);

// Creates a class by storing its first student. Refused, with nothing
// written, when level, branch, number, name or surname is empty, when some
// student already carries the class name, or when the number is in use.
// The entry's own class is ignored.
std::optional<Refusal> addClass(
    store::Store &store, const QString &level, const QString &branch, const StudentEntry &firstStudent);

// Deletes the class together with every student that carries its name.
void deleteClass(store::Store &store, const QString &className);

// Writes the new name into every student of the class, as typed; a name that
// another class carries merges the two. An empty new name is refused.
std::optional<Refusal> renameClass(store::Store &store, const QString &oldName, const QString &newName);

} // namespace korvel::registry
