#pragma once

#include <QString>

namespace korvel::store {

class Store;

// Copies the store's database into a new file with SQLite's online backup.
// The file is written under a hidden temporary name beside `targetPath` and
// renamed when complete, so it is there whole or not at all.
void backupInto(Store &store, const QString &targetPath);

// A byte copy of a closed (or idle) file, whole or not at all: written beside
// the target, synced, then renamed over it.
void copyFileWhole(const QString &sourcePath, const QString &targetPath);

} // namespace korvel::store
