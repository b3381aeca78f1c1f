#pragma once

#include <QString>

namespace korvel::store {

inline constexpr auto databaseFileName = "korveldb.mdb";

// The folder that holds the database and the question-document tree: the
// program folder, or the user's data folder when the program folder cannot be
// written (a system-wide install).
QString dataFolder(const QString &programFolder, const QString &userDataFolder);

QString databasePath(const QString &folder);

} // namespace korvel::store
