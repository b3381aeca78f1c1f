#pragma once

#include <QString>
#include <QStringList>

namespace korvel::store {

class Store;

// A server database's backups: a client cannot copy the server's files, so
// each backup is a schema on the server named like a backup file (date,
// time, operation) holding a copy of every KORVEL table, rows in their order.
QStringList serverBackupNames(Store &store);
// Holds the tables' write lock until the transaction it runs in ends.
void makeServerBackup(Store &store, const QString &name);
// Puts a backup's rows in place of the tables' rows, in one transaction.
void restoreServerBackup(Store &store, const QString &name);
void dropServerBackup(Store &store, const QString &name);

// The longest name the server keeps (in bytes of UTF-8), cut at a letter.
QString fitServerName(const QString &name);

} // namespace korvel::store
