#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

namespace korvel::store {

// Who has a database open: the lock file beside it says so.
struct LockHolder
{
    QString computer;
    QString user;
    QDateTime startedAt;
    qint64 pid = 0;
};

// One database, one running KORVEL at a time: a lock file beside the database
// ("korveldb.mdb.kilit") names the copy that has it open. The file goes with
// the lock, also when the copy is ended by SIGTERM; a lock left by a copy that
// died on this computer is stale and is taken over without a word. The lock
// file is never followed through a link nor written in place: a lock path
// holding anything but a small lock file this user may read and write is
// reported, never trusted and never written through.
class DatabaseLock
{
public:
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock &) = delete;
    DatabaseLock &operator=(const DatabaseLock &) = delete;

    struct Attempt
    {
        std::unique_ptr<DatabaseLock> lock; // set when this copy holds it now
        std::optional<LockHolder> heldBy; // set when another running copy does
        QString failure; // the lock file could not be written
        // What stands at the lock path when it is no lock KORVEL may trust
        // ("bir klasör", ...); nothing was written.
        QString untrusted;
    };

    // Takes the lock of the database at `databasePath` unless a running copy holds it.
    static Attempt take(const QString &databasePath);
    // Takes it whoever holds it ("Yine de aç"): the other copy no longer removes it.
    static Attempt takeOver(const QString &databasePath);

    static QString lockPath(const QString &databasePath);
    // What the lock file says; none when there is no readable lock.
    static std::optional<LockHolder> holderOf(const QString &databasePath);
    static LockHolder thisCopy();

private:
    explicit DatabaseLock(QString databasePath, LockHolder holder);
    static Attempt write(const QString &databasePath);

    QString m_databasePath;
    LockHolder m_holder;
};

} // namespace korvel::store
