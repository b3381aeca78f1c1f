/*
 * Puts things other than a usable lock file at the lock's path and checks that DatabaseLock
 * refuses them, then checks how a stale lock is replaced and how a lock fares when its process is
 * killed. A fixture supplies a temporary folder and the database, lock and document paths in it.
 * Each table row builds one obstacle there, and the parameterised test runs take and takeOver
 * against it while acting as another user. The document's bytes are read back afterwards, so a
 * write through a link to it would show.
 */
#include "QStringPrinter.h"
#include "UserFiles.h"
#include "store/DatabaseLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using korvel::store::DatabaseLock;
using korvel::testing::ActingAsUser;
using korvel::testing::giveToUser;

namespace {

const QByteArray documentBytes = "Bir öğretmenin belgesi: değişmemeli.\n";

// The id of a process that has ended.
qint64 endedPid()
{
    QProcess process;
    process.start(u"true"_s, {});
    process.waitForFinished();
    return process.processId() > 0 ? process.processId() : 999999;
}

class HostileLockTest : public ::testing::Test
{
protected:
    // Members are initialised before this body runs, so dir already exists here. Mode 0777 lets
    // the other user create and remove entries in the folder; with less, a refusal could come from
    // the folder and not from the lock.
    HostileLockTest() { giveToUser(dir.path(), 0777); }

    QByteArray documentNow() const
    {
        // A failed open returns a marker that differs from documentBytes, so an unreadable
        // document fails the comparison.
        QFile file(document);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(okunamadı)");
    }

    // Must stay first: members are initialised in declaration order, database and document are
    // built from dir's path, and lock from database.
    QTemporaryDir dir;
    const QString database = QDir(dir.path()).filePath(u"korveldb.mdb"_s);
    const QString lock = DatabaseLock::lockPath(database);
    const QString document = QDir(dir.path()).filePath(u"belge.odt"_s);
};

struct HostileLock
{
    // Also becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char *name;
    std::function<void(const QString &lock, const QString &document)> make;
    // A fragment that the refusal text has to contain, not the whole text.
    QString said;
};

const HostileLock hostileLocks[] = {
    {"linkToADocument", [](const QString &lock, const QString &document) { QFile::link(document, lock); },
        u"bir bağlantı"_s},
    {"folder", [](const QString &lock, const QString &) { QDir().mkpath(lock); }, u"bir klasör"_s},
    {"linkToDevZero", [](const QString &lock, const QString &) { QFile::link(u"/dev/zero"_s, lock); }, u"/dev/zero"_s},
    {"fifo", [](const QString &lock, const QString &) { ::mkfifo(QFile::encodeName(lock).constData(), 0666); },
        u"FIFO"_s},
    {"linkToAFifo",
        [](const QString &lock, const QString &document) {
            // Opening a FIFO for reading normally blocks until a writer comes, so code that opened
            // the target through the link could hang here.
            const QString fifo = document + u".boru"_s;
            ::mkfifo(QFile::encodeName(fifo).constData(), 0666);
            QFile::link(fifo, lock);
        },
        u"bir bağlantı"_s},
    {"unreadableLockOfAnotherUser",
        [](const QString &lock, const QString &) {
            QFile file(lock);
            file.open(QIODevice::WriteOnly);
            // The same four keys as in the stale lock further down, so it is the file mode that
            // stands in the way, not the text.
            file.write("bilgisayar=MUDUR-PC\nkullanici=mudur\nbaslama=2027-01-12T08:15:00\npid=4242\n");
            file.close();
            // Root's file, of mode 0600, while this test acts as another user;
            // mode 0000 when the tests do not run as root.
            ::chmod(QFile::encodeName(lock).constData(), geteuid() == 0 ? 0600 : 0000);
        },
        u"okuyamadığı bir kilit dosyası"_s},
    {"hugeFile",
        [](const QString &lock, const QString &) {
            QFile file(lock);
            file.open(QIODevice::WriteOnly);
            // 2,147,483,648 bytes, one more than a signed 32-bit number holds. Mode 0666 below
            // leaves the size as the reason for refusal.
            file.resize(2ll * 1024 * 1024 * 1024); // sparse
            ::chmod(QFile::encodeName(lock).constData(), 0666);
        },
        u"olamayacak kadar büyük"_s},
};

void PrintTo(const HostileLock &lock, std::ostream *out)
{
    *out << lock.name;
}

class HostileLockTable : public HostileLockTest, public ::testing::WithParamInterface<HostileLock>
{
};

// None is written through, none ignored: neither taking the lock nor "Yine de
// aç" writes a byte, and each is named to the user.
TEST_P(HostileLockTable, isNeverWrittenThroughNorIgnored)
{
    {
        // The inner block closes the file, which flushes the bytes before the obstacle is made.
        QFile file(document);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(documentBytes);
    }
    giveToUser(document, 0666);
    GetParam().make(lock, document);
    const QFileInfo before(lock);
    {
        // Begins only after the obstacle exists, so that a lock file made by root stays root's. It
        // ends with this block.
        const ActingAsUser user;
        for (const auto &take : {&DatabaseLock::take, &DatabaseLock::takeOver}) {
            const DatabaseLock::Attempt attempt = take(database);
            EXPECT_FALSE(attempt.lock);
            // An obstacle is not reported as a lock held by somebody: heldBy stays empty and the
            // reason goes into untrusted.
            EXPECT_FALSE(attempt.heldBy);
            EXPECT_TRUE(attempt.untrusted.contains(GetParam().said)) << attempt.untrusted.toStdString();
            EXPECT_FALSE(DatabaseLock::holderOf(database));
        }
    }
    EXPECT_EQ(documentNow(), documentBytes);
    const QFileInfo after(lock);
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).filter(u".kilit."_s), QStringList{})
        << "a half-written lock left behind";
}

INSTANTIATE_TEST_SUITE_P(Locks, HostileLockTable, ::testing::ValuesIn(hostileLocks),
    [](const auto &p) { return std::string(p.param.name); });

TEST_F(HostileLockTest, AStaleLockIsTakenOverByReplacingItNotWritingIntoIt)
{
    {
        QFile file(lock);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(u"bilgisayar=%1\nkullanici=ogretmen\nbaslama=2027-01-12T08:15:00\npid=%2\n"_s
                       .arg(QSysInfo::machineHostName())
                       .arg(endedPid())
                       .toUtf8());
    }
    // A second name of the stale lock's file keeps what was there.
    const QString otherName = lock + u"-eski"_s;
    // A hard link shares the file itself: writing into the lock would show under this name too,
    // while a new file put at the lock's path leaves it unchanged. A symbolic link would follow
    // the path and could not tell the two apart.
    ASSERT_EQ(::link(QFile::encodeName(lock).constData(), QFile::encodeName(otherName).constData()), 0);
    QFile old(otherName);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray staleText = old.readAll();
    old.close();
    {
        const auto attempt = DatabaseLock::take(database);
        ASSERT_TRUE(attempt.lock);
        EXPECT_TRUE(attempt.untrusted.isEmpty());
        EXPECT_EQ(DatabaseLock::holderOf(database)->pid, QCoreApplication::applicationPid());
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), staleText) << "the old file was written into";
    }
    // The attempt went out of scope with the block above, and the lock file went with it.
    EXPECT_FALSE(QFileInfo::exists(lock));
}

TEST_F(HostileLockTest, ALockOfACopyEndedBySigtermGoesWithIt)
{
    // SIGTERM comes first because its lock disappears; SIGKILL comes last so that a stale lock
    // remains for the final take.
    for (const bool terminated : {true, false}) {
        QProcess helper;
        helper.start(QStringLiteral(KORVEL_STORE_KILL_HELPER), {u"lock"_s, database});
        // The helper's "ready" line is awaited before the signal, so the signal cannot arrive
        // before the helper has reported.
        ASSERT_TRUE(helper.waitForReadyRead(10000)) << helper.errorString().toStdString();
        ASSERT_EQ(helper.readLine().trimmed(), QByteArray("ready"));
        ASSERT_EQ(DatabaseLock::holderOf(database)->pid, helper.processId());
        if (terminated)
            helper.terminate();
        else
            helper.kill();
        ASSERT_TRUE(helper.waitForFinished(10000));
        // A process can handle SIGTERM and tidy up, but SIGKILL cannot be caught, so only then
        // does the file remain.
        EXPECT_EQ(QFileInfo::exists(lock), !terminated) << (terminated ? "SIGTERM" : "SIGKILL");
    }
    // What SIGKILL left is stale, and taken over.
    EXPECT_TRUE(DatabaseLock::take(database).lock);
}

} // namespace
