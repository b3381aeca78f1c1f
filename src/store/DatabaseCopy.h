#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace korvel::store {

class Store;

// Each school table copied, with how many rows it got, in table order.
using CopiedRows = QList<QPair<QString, int>>;

// Copies every row of one KORVEL database into another that holds no rows
// (the file of this computer into a new server database, or back), table by
// table in insertion order, in one transaction: whole or not at all. Both
// must have the same schema version; a target with rows is refused untouched.
// A server is read as one snapshot, under the operation lock.
CopiedRows copyDatabase(Store &from, Store &to);

// The same into a new database file at `filePath` (the server's database
// back onto this computer). The file appears only when the copy is whole;
// one that is already there and not empty is refused untouched.
CopiedRows copyDatabaseToNewFile(Store &from, const QString &filePath);

} // namespace korvel::store
