#pragma once

#include <QString>

namespace korvel::store {

inline constexpr auto databaseFileName = "korveldb.mdb";

// The folder that holds the database and the question-document tree: the
// program folder, unless it cannot be written and holds no database (a
// system-wide install), then the user's data folder. A database in the program
// folder is always the one used, writable or not: the store then says it
// cannot be written, and nothing takes its place unasked.
QString dataFolder(const QString &programFolder, const QString &userDataFolder);

QString databasePath(const QString &folder);

} // namespace korvel::store
