#pragma once

#include "store/ServerAddress.h"

#include <QString>

namespace korvel::store {

// Which database this computer uses: the file here (the default) or the
// school's server. Kept in a settings file without the password, which
// lives in the desktop's keyring.
struct DatabaseChoice
{
    Engine engine = Engine::Sqlite;
    ServerAddress server;
};

// The settings file: korvel.conf in the user's configuration folder.
QString databaseChoiceFile();

// False until a choice was saved on this computer.
bool hasDatabaseChoice(const QString &settingsFile);
DatabaseChoice loadDatabaseChoice(const QString &settingsFile);
// Raises a StoreError when the file cannot be written.
void saveDatabaseChoice(const QString &settingsFile, const DatabaseChoice &choice);

} // namespace korvel::store
