#pragma once

#include <QString>

namespace korvel::store {

inline constexpr auto databaseFileName = "korveldb.mdb";

enum class Install {
    ProgramFolder, // a build or a copied program folder
    SystemWide,    // the executables in <prefix>/libexec/korvel, the templates in <prefix>/share
};

// The folder that holds the database and the question-document tree: the
// program folder, or the user's data folder when the program folder cannot be
// written. A system-wide install always uses the user's data folder, so that a
// start as root leaves no database in the folder of the executables.
QString dataFolder(const QString &programFolder, Install install, const QString &userDataFolder);

QString databasePath(const QString &folder);

} // namespace korvel::store
