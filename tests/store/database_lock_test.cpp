/*
 * Checks the lock file that marks a database as used by one running copy of the program, and what
 * a store does when its database is restored by another store. Taking a lock gives either the lock
 * or its present holder, judged by the computer name and process id in the file. The tests play
 * other copies by writing that file themselves. The last test works without the lock, with two
 * stores open on one path.
 */
#include "QStringPrinter.h"
#include "store/Backups.h"
#include "store/DatabaseLock.h"
#include "store/Store.h"
#include "store/StoreError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using korvel::store::DatabaseLock;
using korvel::store::Store;

namespace {

// Opening with WriteOnly empties an existing file, so this also replaces a lock that is still
// held, as the takeover test needs. The user and start time are fixed because WhoHoldsItDecides
// reads them back.
void writeLock(const QString &database, const QString &computer, qint64 pid)
{
    QFile file(DatabaseLock::lockPath(database));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        u"bilgisayar=%1\nkullanici=ogretmen\nbaslama=2027-01-12T08:15:00\npid=%2\n"_s.arg(computer).arg(pid).toUtf8());
}

// The id of a process that has ended.
qint64 endedPid()
{
    QProcess process;
    process.start(u"true"_s, {});
    process.waitForFinished();
    return process.processId() > 0 ? process.processId() : 999999;
}

class DatabaseLockTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // Must stay below dir: members are initialised in the order of declaration, and this path is
    // built from it.
    const QString database = QDir(dir.path()).filePath(u"korveldb.mdb"_s);
};

TEST_F(DatabaseLockTest, TheLockNamesThisCopyAndGoesWithIt)
{
    {
        // The inner scope destroys the attempt and its lock, so the file must be gone by the check
        // after the brace.
        auto attempt = DatabaseLock::take(database);
        ASSERT_TRUE(attempt.lock);
        const auto holder = DatabaseLock::holderOf(database);
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->computer, QSysInfo::machineHostName());
        EXPECT_EQ(holder->pid, QCoreApplication::applicationPid());
        EXPECT_FALSE(holder->user.isEmpty());
        EXPECT_TRUE(holder->startedAt.isValid());
    }
    EXPECT_FALSE(QFile::exists(DatabaseLock::lockPath(database)));
}

TEST_F(DatabaseLockTest, WhoHoldsItDecides)
{
    // Process 1 runs as long as a Unix system does, so it stands for a live holder. The same kind
    // of dead id gives opposite results in the first and last case: the computer name has to be
    // compared before the id means anything.
    const struct
    {
        QString computer;
        qint64 pid;
        bool held;
        const char *why;
    } cases[] = {
        {QSysInfo::machineHostName(), endedPid(), false, "a copy that died here left a stale lock"},
        {QSysInfo::machineHostName(), 1, true, "a running process here holds it"},
        {u"MUDUR-YARDIMCISI-PC"_s, endedPid(), true, "another computer's process cannot be checked"},
    };
    for (const auto &c : cases) {
        writeLock(database, c.computer, c.pid);
        const auto attempt = DatabaseLock::take(database);
        EXPECT_EQ(bool(attempt.heldBy), c.held) << c.why;
        EXPECT_EQ(bool(attempt.lock), !c.held) << c.why;
        if (c.held) {
            EXPECT_EQ(attempt.heldBy->computer, c.computer);
            EXPECT_EQ(attempt.heldBy->user, u"ogretmen"_s);
            EXPECT_EQ(attempt.heldBy->startedAt, QDateTime(QDate(2027, 1, 12), QTime(8, 15)));
        }
    }
}

TEST_F(DatabaseLockTest, ALockTakenOverStaysWithTheCopyThatTookIt)
{
    auto first = DatabaseLock::take(database);
    ASSERT_TRUE(first.lock);
    // Another computer takes the lock while this copy still believes it owns it. The release that
    // follows has to notice the changed holder and leave the file, or it would delete the other
    // copy's lock.
    writeLock(database, u"MUDUR-YARDIMCISI-PC"_s, 4242);
    first.lock.reset();
    ASSERT_TRUE(DatabaseLock::holderOf(database));
    EXPECT_EQ(DatabaseLock::holderOf(database)->computer, u"MUDUR-YARDIMCISI-PC"_s);
    auto over = DatabaseLock::takeOver(database);
    ASSERT_TRUE(over.lock);
    EXPECT_EQ(DatabaseLock::holderOf(database)->pid, QCoreApplication::applicationPid());
}

TEST_F(DatabaseLockTest, AFileReplacedUnderTheStoreIsSaidSoAndReopened)
{
    auto mine = Store::open(database);
    auto other = Store::open(database);
    korvel::store::Backups backups(*other);
    other->exec(u"insert into okul_bilgisi values ('GAZİ LİSESİ')"_s);
    const auto backup = backups.create(u"Şimdi"_s);
    // Makes the database differ from the backup, so the school name read at the end can only come
    // from the restored state.
    other->exec(u"delete from okul_bilgisi"_s);
    backups.restore(backup);

    try {
        mine->exec(u"insert into okul_bilgisi values ('FEN LİSESİ')"_s);
        FAIL() << "a write into the replaced file";
    } catch (const korvel::store::StoreError &error) {
        EXPECT_TRUE(error.text().startsWith(u"Veritabanı başka bir KORVEL tarafından değiştirildi"_s))
            << error.text().toStdString();
        EXPECT_FALSE(error.text().contains(u"readonly"_s));
        ASSERT_TRUE(error.reopen());
        // The first call gets the function carried by the error, the second runs it. Afterwards
        // the same store object reads the restored row and can write again.
        error.reopen()();
    }
    EXPECT_EQ(mine->query(u"select okul_adi from okul_bilgisi"_s).text(0), u"GAZİ LİSESİ"_s);
    EXPECT_NO_THROW(mine->exec(u"delete from okul_bilgisi"_s));
}

} // namespace
