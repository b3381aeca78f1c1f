/*
 * Kills a helper process in the middle of backups or restores, then opens what it left and checks
 * that it is whole. Each trial runs killDuring and then stateOf, which reduces a database to its
 * student count and first name. The tests fill the table with known counts and names, so a
 * half-finished change shows up as an unknown pair or as two names at once. The fixed seeds repeat
 * the delays, but where a kill lands still depends on the machine.
 */
#include "QStringPrinter.h"
#include "TempStore.h"
#include "UserFiles.h"
#include "store/Backups.h"
#include "store/Store.h"

#include <QDir>
#include <QHash>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <utility>

using namespace Qt::StringLiterals;
using korvel::store::Backups;
using korvel::store::Store;
using korvel::testing::fillWithStudents;

namespace {

constexpr int trials = 50;

struct State
{
    qint64 students = 0;
    QString name;
    bool operator==(const State &) const = default;
};

// The file as the next start of the program finds it: a leftover journal is
// rolled back, then the whole file is checked.
State stateOf(const QString &path)
{
    auto store = Store::open(path);
    EXPECT_TRUE(store->isOpen()) << store->openError().toStdString();
    EXPECT_EQ(store->damage(), QString()) << path.toStdString();
    EXPECT_EQ(store->query(u"PRAGMA integrity_check"_s).firstColumn(), QStringList{u"ok"_s}) << path.toStdString();
    auto rows = store->query(u"select count(*), min(ogr_adi), max(ogr_adi) from ogrenciler"_s);
    // With a single name in the table the smallest and the largest are equal. Rows of both BİR and
    // İKİ would make them differ even if the count happened to fit.
    EXPECT_EQ(rows.text(1), rows.text(2)) << "two states mixed in " << path.toStdString();
    return {rows.number(0), rows.text(1)};
}

// Starts the helper, lets it work for a random while, kills it with SIGKILL.
void killDuring(const QString &mode, const QString &database, std::mt19937 &random)
{
    QProcess helper;
    helper.start(QStringLiteral(KORVEL_STORE_KILL_HELPER), {mode, database});
    ASSERT_TRUE(helper.waitForReadyRead(10000)) << helper.errorString().toStdString();
    // The helper prints this once its store is open and just before its loop, so the delay is
    // counted from the start of the work and not from the start of the process.
    ASSERT_EQ(helper.readLine().trimmed(), QByteArray("ready"));
    QThread::msleep(std::uniform_int_distribution<int>(5, 400)(random));
    ASSERT_EQ(helper.state(), QProcess::Running) << "the helper stopped before it was killed";
    helper.kill();
    // The process must be gone before the caller opens the database, or its file locks could still
    // be in the way.
    ASSERT_TRUE(helper.waitForFinished(10000));
}

int hiddenLeftovers(const QString &folder)
{
    // Names beginning with a dot are missing from a listing without QDir::Hidden. The filter then
    // drops the ordinary files.
    return int(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression(u"^\\."_s)).size());
}

} // namespace

TEST(KillTrials, KilledDuringBackupsTheDatabaseAndEveryListedBackupAreWhole)
{
    korvel::testing::TempStore db;
    fillWithStudents(db.store(), 5000, u"BİR"_s);
    const State state{5000, u"BİR"_s};
    const QString path = db.store().filePath();
    Backups backups(db.store());
    std::mt19937 random(16);
    int leftovers = 0;
    QHash<QString, bool> checked;
    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE(trial);
        killDuring(u"backup"_s, path, random);
        EXPECT_EQ(stateOf(path), state);
        for (const korvel::store::Backup &backup : backups.list()) {
            // A path not seen before enters the hash as false, and exchange returns that old value
            // while setting true. Each backup is therefore opened once, though it may stay listed
            // over many trials.
            if (!std::exchange(checked[backup.filePath], true)) {
                EXPECT_EQ(stateOf(backup.filePath), state);
            }
        }
        // The comparison adds 0 or 1, so this counts trials and not files. The leftovers are
        // deleted next, or they would be counted again in the following trial.
        leftovers += hiddenLeftovers(backups.folder()) > 0;
        for (const QString &name : QDir(backups.folder()).entryList({u".*"_s}, QDir::Files | QDir::Hidden))
            QFile::remove(QDir(backups.folder()).filePath(name));
        if (HasFailure())
            break;
    }
    std::cout << trials << " kills during backups; " << leftovers << " left a partly written backup behind\n";
    // A kill between the rename and the pruning leaves one more; the next backup prunes.
    backups.create(u"Deneme"_s);
    EXPECT_EQ(backups.list().size(), Backups::kept);
}

TEST(KillTrials, KilledDuringRestoresTheDatabaseHoldsTheOldOrTheNewState)
{
    korvel::testing::TempStore db;
    fillWithStudents(db.store(), 5000, u"BİR"_s);
    Backups(db.store()).create(u"Birinci durum"_s);
    fillWithStudents(db.store(), 4000, u"İKİ"_s);
    const State first{5000, u"BİR"_s};
    const State second{4000, u"İKİ"_s};
    const QString path = db.store().filePath();
    Backups backups(db.store());
    std::mt19937 random(61);
    int changes = 0;
    State before = second;
    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE(trial);
        killDuring(u"restore"_s, path, random);
        const State after = stateOf(path);
        EXPECT_TRUE(after == first || after == second) << after.students << " " << after.name.toStdString();
        // Only the states at the ends of a trial are compared: 4000 to 5000 counts as one change,
        // while 4000 to 5000 and back to 4000 counts as none. The number is printed and not
        // tested.
        changes += !(after == before);
        before = after;
        if (HasFailure())
            break;
    }
    std::cout << trials << " kills during restores; the state changed between " << changes << " of them\n";
}
