/*
 * Marks a database as in use through a small text file beside it, holding computer, user, start
 * time and process id. Taking the lock reads that file, decides whether its holder still counts,
 * and then writes this copy's own details; taking over skips the decision. The returned object
 * stands for the lock, and destroying it removes the file only if the file still names this copy.
 */
#include "store/DatabaseLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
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
    // Used when the password database has no entry for this user id.
    return qEnvironmentVariable("USER");
}

bool isRunning(qint64 pid)
{
    // Signal 0 delivers nothing and only tests whether the process exists; EPERM means it exists
    // but belongs to another user. Ids of 0 and below are ruled out first because kill() takes
    // them as process groups, and 0 is also what an unreadable number gives.
    return pid > 0 && (kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

QByteArray contentsOf(const LockHolder &holder)
{
    return (u"bilgisayar=%1\nkullanici=%2\nbaslama=%3\npid=%4\n"_s
                .arg(holder.computer, holder.user, holder.startedAt.toString(Qt::ISODate))
                .arg(holder.pid))
        .toUtf8();
}

bool sameCopy(const LockHolder &a, const LockHolder &b)
{
    // The start time is not compared: thisCopy() stamps the current time at each call, so one
    // process would not equal itself.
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
    QFile file(lockPath(databasePath));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    LockHolder holder;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line);
        const QString key = text.section(u'=', 0, 0);
        // Takes everything after the first "=", so a value that contains the sign stays whole:
        // "kullanici=a=b" gives "a=b".
        const QString value = text.section(u'=', 1);
        if (key == u"bilgisayar"_s)
            holder.computer = value;
        else if (key == u"kullanici"_s)
            holder.user = value;
        else if (key == u"baslama"_s)
            holder.startedAt = QDateTime::fromString(value, Qt::ISODate);
        else if (key == u"pid"_s)
            holder.pid = value.toLongLong();
    }
    return holder;
}

DatabaseLock::Attempt DatabaseLock::take(const QString &databasePath)
{
    if (const auto holder = holderOf(databasePath)) {
        // A process id can be tested only on its own computer, so a lock from another computer is
        // never judged stale here. A lock this same process already holds is not refused either;
        // it is written again.
        const bool stale = holder->computer == QSysInfo::machineHostName() && !isRunning(holder->pid);
        if (!stale && !sameCopy(*holder, thisCopy()))
            return {nullptr, holder, {}};
    }
    return write(databasePath);
}

DatabaseLock::Attempt DatabaseLock::takeOver(const QString &databasePath)
{
    return write(databasePath);
}

DatabaseLock::Attempt DatabaseLock::write(const QString &databasePath)
{
    const LockHolder holder = thisCopy();
    QSaveFile file(lockPath(databasePath));
    // QSaveFile replaces the old lock file only at commit, so a failed write leaves the previous
    // holder's details intact.
    if (!file.open(QIODevice::WriteOnly) || file.write(contentsOf(holder)) < 0 || !file.commit())
        return {nullptr, std::nullopt, file.errorString()};
    return {std::unique_ptr<DatabaseLock>(new DatabaseLock(databasePath, holder)), std::nullopt, {}};
}

DatabaseLock::DatabaseLock(QString databasePath, LockHolder holder)
    : m_databasePath(std::move(databasePath))
    , m_holder(std::move(holder))
{
}

// Another copy that took the lock over keeps it.
DatabaseLock::~DatabaseLock()
{
    if (const auto holder = holderOf(m_databasePath); holder && sameCopy(*holder, m_holder))
        QFile::remove(lockPath(m_databasePath));
}

} // namespace korvel::store
