#pragma once

#include "store/DatabaseLock.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace korvel::store {

// The lock file itself, read and written without ever following a link or
// writing into whatever stands at its path.
struct LockFileContents
{
    bool exists = false;
    std::optional<LockHolder> holder; // a lock file KORVEL wrote, read
    QString untrusted; // what stands there instead, for the user ("bir klasör")
};

// Reads at most a few KB of a regular file this user may read and write.
LockFileContents readLockFile(const QString &path);

QByteArray lockFileText(const LockHolder &holder);

// Writes `text` beside the lock path and renames it into place, so that a
// link or a file at the path is replaced, never written through. The
// system's reason on failure, else empty.
QString replaceLockFile(const QString &path, const QByteArray &text);

// Removes the lock file when it still holds `text` (no other copy took it over).
void removeLockFileIf(const QString &path, const QByteArray &text);

} // namespace korvel::store
