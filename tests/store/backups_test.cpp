/*
 * Runs the taking, listing, pruning and restoring of backups against real databases: the
 * EngineBackups tests on both engines, the plain Backups tests on database files alone. The usual
 * path is to fill a store, back it up through create or before, change or damage the data, then
 * restore and compare the rows read back. Where names or order are checked, a clock is passed in,
 * since both follow from the time of the backup. What before returns must be held during the
 * operation and committed after the operation's own changes.
 */
#include "Engines.h"
#include "QStringPrinter.h"
#include "TempStore.h"
#include "UserFiles.h"
#include "store/Backups.h"
#include "store/Store.h"
#include "store/StoreError.h"
#include "store/StoreLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using korvel::store::Backup;
using korvel::store::Backups;
using korvel::store::Store;
using korvel::store::StoreError;
using korvel::testing::damagePages;
using korvel::testing::fillWithStudents;
using korvel::testing::TempStore;

namespace {

// A clock that moves one minute a reading.
std::function<QDateTime()> steppingClock()
{
    // std::function may copy its callable, and all the copies must go on with one count; a count
    // held by value would go its own way in each copy.
    auto minutes = std::make_shared<int>(0);
    // The count is raised after its use: the first reading gives 08:00, the second 08:01, the 21st
    // 08:20.
    return [minutes] { return QDateTime(QDate(2026, 12, 21), QTime(8, 0)).addSecs(60 * (*minutes)++); };
}

// Every column is read as text in rowid order, so two snapshots can be compared as a whole, and a
// restore that brings the right rows back in another order fails too.
QList<QStringList> allStudents(Store &store)
{
    auto rows = store.query(u"select sinif, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti, muaf, islem, derecesi "
                            "from ogrenciler order by rowid"_s);
    QList<QStringList> out;
    // The cursor already stands on the first row after the query, so the end is tested before each
    // read and an empty table gives an empty list.
    for (; !rows.eof(); rows.next()) {
        QStringList row;
        for (int c = 0; c < rows.columns().size(); ++c)
            row.append(rows.text(c));
        out.append(row);
    }
    return out;
}

// The students of one class, in the database's own tables or in a server
// backup's schema.
QList<QStringList> allStudentsOf(Store &store, const QString &className, const QString &schema = {})
{
    // A backup's schema name holds spaces and dashes and starts with a digit, so it is an
    // identifier only inside double quotes.
    const QString table = schema.isEmpty() ? u"ogrenciler"_s : u"\"%1\".ogrenciler"_s.arg(schema);
    auto rows = store.query(
        u"select sinif, ogr_no, ogr_adi from %1 where sinif = ? order by rowid"_s.arg(table), {className});
    QList<QStringList> out;
    for (; !rows.eof(); rows.next())
        out.append({rows.text(0), rows.text(1), rows.text(2)});
    return out;
}

// What an import does to the registry: every student replaced.
void replaceAllStudents(Store &store)
{
    // The deletion and the five inserts, numbers 900 to 904, take effect together at the commit.
    korvel::store::Transaction transaction(store);
    store.exec(u"delete from ogrenciler"_s);
    for (int i = 0; i < 5; ++i)
        store.exec(
            u"insert into ogrenciler (sinif, ogr_no, ogr_adi) values (?, ?, ?)"_s, {u"12/F"_s, 900 + i, u"YENİ"_s});
    transaction.commit();
}

// Takes the engine as its parameter; a test asks onServer() where the two engines differ.
class EngineBackups : public korvel::testing::EngineTest
{
};

} // namespace

TEST_P(EngineBackups, TheTwentyFirstBackupRemovesTheOldest)
{
    TempStore &db = this->db();
    Backups backups(db.store(), steppingClock());
    QList<Backup> made;
    // One more than is kept, so exactly one backup, made[0], has to go.
    for (int i = 0; i < Backups::kept + 1; ++i)
        made.append(backups.create(u"Dağıtım silme"_s));
    const QList<Backup> listed = backups.list();
    ASSERT_EQ(listed.size(), Backups::kept);
    EXPECT_EQ(listed.first().filePath, made.last().filePath);
    EXPECT_EQ(listed.last().filePath, made[1].filePath);
    // The newest is the 21st backup, 20 minutes after the first at 08:00. This holds only while
    // kept is 20 and create reads the clock once per backup.
    EXPECT_EQ(listed.first().madeAt, QDateTime(QDate(2026, 12, 21), QTime(8, 20)));
    EXPECT_EQ(listed.first().operation, u"Dağıtım silme"_s);
    // On the server filePath is the backup's bare name, with no folder and no file ending.
    if (onServer()) {
        EXPECT_EQ(listed.first().filePath, u"2026-12-21 08-20-00 Dağıtım silme"_s);
    }
}

TEST_P(EngineBackups, RestoringTheImportsBackupGivesBackTheStudentsExactly)
{
    TempStore &db = this->db();
    db.addStudent(u"9/A"_s, 1, u"Ayşe"_s, u"O'Brien"_s, u"Kız"_s);
    db.addStudent(u"9/A"_s, 2, u"Ali"_s, u"Yılmaz"_s);
    // Fills two columns that addStudent was not given, so the comparison also notices a restore
    // that brings back only numbers and names.
    db.store().exec(u"update ogrenciler set muaf = true, derecesi = 77 where ogr_no = 2"_s);
    db.addStudent(u"10/B"_s, 3, u"Can"_s, u"Öztürk"_s);
    const QList<QStringList> before = allStudents(db.store());
    Backups backups(db.store(), steppingClock());

    // The backup is taken here, before any row changes; the object has to live until the import is
    // done and committed.
    const auto import = backups.before(u"E-Okul aktarımı"_s);
    replaceAllStudents(db.store());
    import->commit();
    const QList<QStringList> imported = allStudents(db.store());
    // Had the import changed nothing, the comparison after the restore would pass without proving
    // anything.
    ASSERT_NE(imported, before);

    backups.restore(*backups.latest());
    EXPECT_EQ(allStudents(db.store()), before);
    EXPECT_FALSE(db.store().isReadOnly());
    // A row added after the restore comes after the restored ones.
    db.addStudent(u"11/C"_s, 4);
    // Number 4 comes last only if the rowids go on after those of the three restored students.
    EXPECT_EQ(db.store().query(u"select ogr_no from ogrenciler order by rowid"_s).firstColumn().last(), u"4"_s);

    // The state before the restore is itself kept, so the restore can be undone.
    const Backup undo = backups.list().first();
    EXPECT_EQ(undo.operation, u"Geri yükleme öncesi"_s);
    backups.restore(undo);
    EXPECT_EQ(allStudents(db.store()), imported);
}

// Another computer's write between the backup and the deletion would be
// deleted without being in the backup: it waits for the deletion instead.
TEST_P(EngineBackups, ADeletionsBackupHoldsExactlyTheRowsTheDeletionRemoves)
{
    if (!onServer())
        GTEST_SKIP() << "no other computer writes this computer's file";
    TempStore &db = this->db();
    db.addStudent(u"9/A"_s, 1, u"Ayşe"_s);
    db.addStudent(u"10/B"_s, 2, u"Can"_s);
    db.addStudent(u"9/A"_s, 3, u"Ali"_s);
    // A second connection to the same server database plays the other computer.
    const auto otherComputer = Store::openServer(db.store().server());
    ASSERT_TRUE(otherComputer->isOpen()) << otherComputer->openError().toStdString();
    // Its user gives up waiting for the tables at once.
    struct GivingUp final : korvel::store::LockWait
    {
        bool keepWaiting(const QString &) override { return false; }
        void ended() override { }
    } givingUp;
    // The deletion is committed by this same thread, so an insert that went on waiting would hold
    // up the very commit it waits for.
    otherComputer->setLockWait(&givingUp);
    const QString addStudent = u"insert into ogrenciler (sinif, ogr_no, ogr_adi) values ('9/A', 4, 'Geç')"_s;
    Backups backups(db.store(), steppingClock());

    const auto deletion = backups.before(u"Sınıf silme"_s);
    EXPECT_THROW(otherComputer->exec(addStudent), StoreError) << "written between the backup and the deletion";
    // Read after the refused insert: had that gone through, number 4 would be here and the size
    // checked below would be 3, not 2.
    const QList<QStringList> removed = allStudentsOf(db.store(), u"9/A"_s);
    {
        korvel::store::Transaction transaction(db.store(), u"Sınıf silme"_s);
        db.store().exec(u"delete from ogrenciler where sinif = ?"_s, {u"9/A"_s});
        transaction.commit();
    }
    // Has to come before the other computer's second try, which can write only when the tables are
    // free again.
    deletion->commit();

    const QString backup = backups.latest()->filePath;
    // The backup's name serves as the schema, so its rows are read directly and nothing needs to
    // be restored.
    EXPECT_EQ(allStudentsOf(db.store(), u"9/A"_s, backup), removed);
    EXPECT_EQ(removed.size(), 2);
    EXPECT_TRUE(allStudentsOf(db.store(), u"9/A"_s).isEmpty());
    EXPECT_EQ(otherComputer->exec(addStudent), 1) << "the other computer writes once the deletion is done";
}

INSTANTIATE_TEST_SUITE_P(Engines, EngineBackups, korvel::testing::bothEngines, korvel::testing::engineName);

TEST(Backups, TheTwentyFirstBackupFileIsRemoved)
{
    TempStore db;
    Backups backups(db.store(), steppingClock());
    QList<Backup> made;
    for (int i = 0; i < Backups::kept + 1; ++i)
        made.append(backups.create(u"Dağıtım silme"_s));
    // Looks at the disk, because a list cut to the newest entries would look the same with the old
    // file still there.
    EXPECT_FALSE(QFileInfo::exists(made.first().filePath));
    EXPECT_EQ(QFileInfo(backups.list().first().filePath).fileName(), u"2026-12-21 08-20-00 Dağıtım silme.mdb"_s);
}

TEST(Backups, NamedByDateAndOperationInsideTheirFolder)
{
    TempStore db;
    // The clock stands still, so both backups get the same second and the same operation, and
    // create has to find a different name for the second.
    Backups backups(db.store(), [] { return QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7)); });
    const Backup first = backups.create(u"Sınıf silme: 9/A ../../x"_s);
    const Backup second = backups.create(u"Sınıf silme: 9/A ../../x"_s);
    const QString folder = QDir(db.folder()).filePath(u"yedekler"_s);
    for (const Backup &backup : {first, second}) {
        EXPECT_EQ(QFileInfo(backup.filePath).absolutePath(), QFileInfo(folder).absoluteFilePath());
        EXPECT_FALSE(QFileInfo(backup.filePath).fileName().contains(u'/'));
    }
    // The colon and the slashes become dashes while the dots stay: "9/A ../../x" turns into "9-A
    // ..-..-x", which is one file name and no path out of the folder.
    EXPECT_EQ(QFileInfo(first.filePath).fileName(), u"2026-03-01 09-05-07 Sınıf silme- 9-A ..-..-x.mdb"_s);
    EXPECT_NE(first.filePath, second.filePath);
    // Even with equal times, the backup made later is listed first.
    EXPECT_EQ(backups.list().first().filePath, second.filePath);
}

TEST(Backups, RestoreRefusesADamagedOrForeignFile)
{
    TempStore db;
    db.addStudent(u"9/A"_s, 1);
    Backups backups(db.store(), steppingClock());
    const Backup good = backups.create(u"Şimdi"_s);
    QFile::copy(good.filePath, QDir(backups.folder()).filePath(u"2026-01-01 00-00-00 Bozuk.mdb"_s));
    {
        QFile damaged(QDir(backups.folder()).filePath(u"2026-01-01 00-00-00 Bozuk.mdb"_s));
        ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
        // Bytes 4096 to 8191 are overwritten and the start of the file stays intact, so the copy
        // still begins like a database and the damage shows only further in.
        damaged.seek(4096);
        damaged.write(QByteArray(4096, '\x01'));
    }
    QFile foreign(QDir(backups.folder()).filePath(u"2026-01-01 00-00-01 Yabancı.mdb"_s));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("not a database at all");
    foreign.close();

    // Newest first by the date in the name: the good one from December, then the foreign file of
    // 00-00-01, then the damaged one of 00-00-00.
    const QList<Backup> listed = backups.list();
    ASSERT_EQ(listed.size(), 3);
    for (const Backup &bad : {listed[1], listed[2]}) {
        SCOPED_TRACE(bad.filePath.toStdString());
        EXPECT_THROW(backups.restore(bad), StoreError);
        EXPECT_EQ(db.count(u"ogrenciler"_s), 1);
        // A refused restore also leaves no backup of the state before it, so the count stays at 3.
        EXPECT_EQ(backups.list().size(), 3);
    }
    // The store's own file is a sound database but not one of the backups, and is refused as well.
    EXPECT_THROW(backups.restore({db.store().filePath(), {}, {}}), StoreError);
}

TEST(Backups, ADamagedDatabaseIsRestoredFromItsLastBackup)
{
    // The first range runs from byte 16384 to 40960. The second spares the 100 bytes of the SQLite
    // file header and covers the rest of the first 4096, where the table list begins.
    const struct
    {
        const char *why;
        qint64 from;
        qint64 length;
    } damages[] = {
        {"rows of a table", 4 * 4096, 6 * 4096},
        {"the table list, so that nothing can be read", 100, 4096 - 100},
    };
    for (const auto &damage : damages) {
        SCOPED_TRACE(damage.why);
        QTemporaryDir dir;
        const QString path = korvel::store::databasePath(dir.path());
        {
            // Lives only inside this block, so the database is closed before its file is damaged
            // from outside.
            auto store = Store::open(path);
            fillWithStudents(*store, 3000);
            Backups(*store, steppingClock()).create(u"Salon silme"_s);
        }
        damagePages(path, damage.from, damage.length);
        auto store = Store::open(path);
        // A damaged database still opens and reports its state through damage(), because restore
        // works on an open store.
        ASSERT_TRUE(store->isOpen()) << store->openError().toStdString();
        ASSERT_FALSE(store->damage().isEmpty());
        // This clock starts over at 08:00 like the one before the damage, so time alone need not
        // tell the two backups apart.
        Backups backups(*store, steppingClock());
        backups.restore(*backups.latest());
        EXPECT_TRUE(store->damage().isEmpty());
        EXPECT_FALSE(store->isReadOnly());
        EXPECT_EQ(store->query(u"select count(*) from ogrenciler"_s).number(0), 3000);
        // The damaged state is kept too before it is replaced, under an operation name that marks
        // it as damaged.
        EXPECT_EQ(backups.list().first().operation, u"Geri yükleme öncesi (bozuk)"_s);
    }
}

TEST(Backups, BeforeOnAReadOnlyStoreRaisesItsRefusalAndMakesNoBackup)
{
    QTemporaryDir dir;
    const QString path = korvel::store::databasePath(dir.path());
    // Only creates the database; the returned store is dropped at once, so the file exists when it
    // is opened read-only.
    Store::open(path);
    auto store = Store::open(path, Store::OpenMode::ReadOnly);
    Backups backups(*store);
    EXPECT_THROW(static_cast<void>(backups.before(u"Dağıtım silme"_s)), StoreError);
    EXPECT_TRUE(backups.list().isEmpty());
}

TEST(Backups, WhatAStoppedBackupLeftIsRemovedOnceItIsOld)
{
    TempStore db;
    Backups backups(db.store());
    backups.create(u"Şimdi"_s);
    const QDir folder(backups.folder());
    // Both names carry an old date, so the date in the name cannot decide which file goes; what
    // sets the two apart is the modification time changed below.
    const QString old = folder.filePath(u".2026-01-01 00-00-00 Şimdi.mdb.AbCdEf.tmp"_s);
    const QString fresh = folder.filePath(u".2026-01-01 00-00-01 Şimdi.mdb.GhIjKl.tmp"_s);
    for (const QString &path : {old, fresh}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("yarım");
    }
    {
        // Opened again after the write is closed, since a later write would bring the modification
        // time back to now.
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            file.setFileTime(QDateTime::currentDateTime().addSecs(-2 * 3600), QFileDevice::FileModificationTime));
    }
    backups.create(u"Şimdi"_s);
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo::exists(fresh));
    // The fresh leftover still lies in the folder but does not count as a backup.
    EXPECT_EQ(backups.list().size(), 2);
}

TEST(Backups, ABackupMayBeReadByWhoeverMayReadTheDatabase)
{
    TempStore db;
    // Grants reading to group and others, which a backup file created for its owner alone would
    // lack.
    const auto shared
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(db.store().filePath(), shared));
    EXPECT_EQ(QFileInfo(Backups(db.store()).create(u"Şimdi"_s).filePath).permissions(),
        QFileInfo(db.store().filePath()).permissions());
    // Makes sure the wider rights were really in force, as two equally narrow files would pass the
    // comparison above.
    EXPECT_TRUE(QFileInfo(db.store().filePath()).permissions().testFlag(QFileDevice::ReadOther));
}

TEST(Backups, WithoutABackupTheOperationIsToldNotToGoOn)
{
    TempStore db;
    Backups backups(db.store());
    // A plain file takes the place of the backup folder, so no backup can be written there, not
    // even by root, whom folder rights would not stop.
    QFile blocker(backups.folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        static_cast<void>(backups.before(u"Sınıf silme"_s));
        FAIL() << "no error raised";
    } catch (const StoreError &error) {
        EXPECT_TRUE(error.text().startsWith(u"Önce yedek alınamadığı için işlem yapılmadı"_s))
            << error.text().toStdString();
        // The message also has to name the folder, so the user can find what is in the way.
        EXPECT_TRUE(error.text().contains(backups.folder())) << error.text().toStdString();
    }
}
