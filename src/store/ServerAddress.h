#pragma once

#include <QString>

namespace korvel::store {

enum class Engine {
    Sqlite, // the file korveldb.mdb on this computer
    PostgreSql, // a database on the school's server, shared by several computers
};

// Where a server database is. The password is never stored with it: it comes
// from its place (DatabaseChoice's PasswordPlace) when the connection is made.
struct ServerAddress
{
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString password;

    // "kullanici@sunucu:5432/korvel", for messages: no password.
    QString describe() const;
};

} // namespace korvel::store
