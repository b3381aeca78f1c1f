#pragma once

#include <QString>

namespace korvel::store {
class Store;
}

namespace korvel::registry {

// Adds `count` placeholder students ("BOŞ" "BOŞ", "ERKEK") to the class,
// numbered from `first` on, without testing the numbers; all or none.
// Empty or non-numeric counts and numbers, and an empty class, raise an
// error before anything is written. Returns the first number after the run.
qint64 addPlaceholders(store::Store &store, const QString &className, const QString &count, const QString &first);

} // namespace korvel::registry
