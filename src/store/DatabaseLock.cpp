/*
 * Grants one running copy at a time the right to a database, through a lock file beside it. take
 * and takeOver both read the file first and end in write, which replaces it, arms its removal on
 * SIGTERM and returns the object that owns the lock. Destroying that object disarms the removal
 * and deletes the file if it is still this copy's.
 */
#include "store/DatabaseLock.h"

#include "store/DatabaseLockFile.h"
#include "store/DatabaseLockRelease.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace korvel::store {

namespace {

QString userName()
{
    if (const passwd *entry = getpwuid(getuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

// Signal 0 delivers nothing and only checks that the process exists; EPERM means it does, under
// another user. The test for pid > 0 matters because kill treats 0 and negative numbers as groups
// of processes.
bool isRunning(qint64 pid)
{
    return pid > 0 && (kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

bool sameCopy(const LockHolder &a, const LockHolder &b)
{
    return a.computer == b.computer && a.pid == b.pid;
}

} // namespace

QString DatabaseLock::lockPath(const QString &databasePath)
{
    return databasePath + u".kilit"_s;
}

LockHolder DatabaseLock::thisCopy()
{
    return {QSysInfo::machineHostName(), userName(), QDateTime::currentDateTime(), QCoreApplication::applicationPid()};
}

std::optional<LockHolder> DatabaseLock::holderOf(const QString &databasePath)
{
    return readLockFile(lockPath(databasePath)).holder;
}

DatabaseLock::Attempt DatabaseLock::take(const QString &databasePath)
{
    const LockFileContents contents = readLockFile(lockPath(databasePath));
    if (!contents.untrusted.isEmpty())
        return {nullptr, std::nullopt, {}, contents.untrusted};
    if (const auto &holder = contents.holder) {
        // A pid can be checked only on its own computer, so a lock from another computer always
        // counts as held. A lock naming this copy's own computer and pid is simply rewritten.
        const bool stale = holder->computer == QSysInfo::machineHostName() && !isRunning(holder->pid);
        if (!stale && !sameCopy(*holder, thisCopy()))
            return {nullptr, holder, {}, {}};
    }
    return write(databasePath);
}

// Skips the test for a running holder but still refuses an untrusted path.
DatabaseLock::Attempt DatabaseLock::takeOver(const QString &databasePath)
{
    const LockFileContents contents = readLockFile(lockPath(databasePath));
    if (!contents.untrusted.isEmpty())
        return {nullptr, std::nullopt, {}, contents.untrusted};
    return write(databasePath);
}

DatabaseLock::Attempt DatabaseLock::write(const QString &databasePath)
{
    // Taken once: the file, the SIGTERM handler and the destructor must agree on the same start
    // time, or the lock would not be recognised as this copy's.
    const LockHolder holder = thisCopy();
    const QByteArray text = lockFileText(holder);
    if (const QString failure = replaceLockFile(lockPath(databasePath), text); !failure.isEmpty())
        return {nullptr, std::nullopt, failure, {}};
    releaseOnTermination(QFile::encodeName(lockPath(databasePath)), text);
    return {std::unique_ptr<DatabaseLock>(new DatabaseLock(databasePath, holder)), std::nullopt, {}, {}};
}

DatabaseLock::DatabaseLock(QString databasePath, LockHolder holder)
    : m_databasePath(std::move(databasePath))
    , m_holder(std::move(holder))
{
}

// Another copy that took the lock over keeps it.
DatabaseLock::~DatabaseLock()
{
    forgetOnTermination(QFile::encodeName(lockPath(m_databasePath)));
    removeLockFileIf(lockPath(m_databasePath), lockFileText(m_holder));
}

} // namespace korvel::store
