#pragma once

#include "store/ServerAddress.h"

#include <QString>

namespace korvel::store {

// Where the server's password is kept on this computer. A server that needs
// none needs none of them: an empty password is stored nowhere.
enum class PasswordPlace {
    Keyring, // the desktop's keyring (Secret Service)
    PasswordFile, // the PostgreSQL clients' ~/.pgpass, which libpq reads by itself
    AskEachStart, // nowhere: asked at each start
};

// Which database this computer uses: the file here (the default) or the
// school's server. Kept in a settings file without the password.
struct DatabaseChoice
{
    Engine engine = Engine::Sqlite;
    ServerAddress server;
    PasswordPlace passwordPlace = PasswordPlace::Keyring;
};

// The settings file: korvel.conf in the user's configuration folder.
QString databaseChoiceFile();

// False until a choice was saved on this computer.
bool hasDatabaseChoice(const QString &settingsFile);
DatabaseChoice loadDatabaseChoice(const QString &settingsFile);
// Raises a StoreError when the file cannot be written.
void saveDatabaseChoice(const QString &settingsFile, const DatabaseChoice &choice);

} // namespace korvel::store
