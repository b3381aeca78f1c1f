#pragma once

#include <QString>

namespace korvel::store {

inline constexpr auto databaseFileName = "korveldb.mdb";

enum class Install {
    ProgramFolder, // a build or a copied program folder
    SystemWide, // the executables in <prefix>/libexec/korvel, the templates in <prefix>/share
};

// The folder that holds the database and the question-document tree: the
// program folder, unless it cannot be written and holds no database, then the
// user's data folder. A database in the program folder is always the one used,
// writable or not: the store then says it cannot be written, and nothing takes
// its place unasked. A system-wide install always uses the user's data folder,
// so that a start as root leaves no database among the executables.
QString dataFolder(const QString &programFolder, Install install, const QString &userDataFolder);

QString databasePath(const QString &folder);

} // namespace korvel::store
