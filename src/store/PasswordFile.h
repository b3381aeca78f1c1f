#pragma once

#include "store/ServerAddress.h"

#include <QString>

namespace korvel::store {

// The PostgreSQL clients' own password file, which libpq reads by itself
// when a connection is given no password: $PGPASSFILE, or else ~/.pgpass.
QString passwordFilePath();

// Puts the server's password into that file in place of an earlier line for
// the same server, port, database and user; the other lines stay. The file is
// written whole, readable by its owner only (0600, or libpq ignores it), never
// through a link. Raises a StoreError saying why when it cannot be written.
void savePasswordInFile(const QString &filePath, const ServerAddress &server);

} // namespace korvel::store
