#pragma once

#include <QString>

namespace korvel::store {

enum class Writability {
    Writable,
    FileReadOnly, // the database file itself cannot be written
    FolderReadOnly, // the file could be, but its folder takes no journal beside it
};

// Tried for real (opening the file for writing, creating a file in the folder)
// rather than read from permission bits, which say nothing of ACLs, read-only
// mounts or the account the program runs under. Nothing is changed.
Writability writabilityOf(const QString &databasePath);

bool isFolderWritable(const QString &folder);

} // namespace korvel::store
