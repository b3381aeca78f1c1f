/*
 * Checks how openDatabaseAtStart settles on a writable database, a read-only one, a copy in the
 * user's folder, a restored backup or no store at all, and what it tells the user on the way. A
 * test prepares the file or its lock, queues the answer in ScriptedDialogs, makes the call, and
 * compares the returned store, folder and lock with the recorded dialogs. The answer must be
 * queued first, as the question comes up during the call. Stores used for preparation are closed
 * before the file is altered or opened again.
 */
#include "QStringPrinter.h"
#include "UserFiles.h"
#include "app/DatabaseAtStart.h"
#include "app/MainWindow.h"
#include "app/Shell.h"
#include "report/PreviewService.h"
#include "report/Printers.h"
#include "store/Backups.h"
#include "store/DatabaseLock.h"
#include "store/Store.h"
#include "store/StoreError.h"
#include "store/StoreLocation.h"
#include "ui/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using korvel::app::openDatabaseAtStart;
using korvel::store::Store;
using korvel::ui::ScriptedDialogs;
using namespace korvel::testing;

namespace {

// A program folder the user may write, holding a school's database, and the
// user's data folder beside it (not made yet).
class DatabaseAtStartTest : public ::testing::Test
{
protected:
    DatabaseAtStartTest()
    {
        // EXPECT_ is used because ASSERT_ does not compile in a constructor.
        EXPECT_TRUE(QDir().mkpath(program));
        // The store is a temporary and closes at the end of this statement, before the rights are
        // set. Number 7 marks the original row that later tests look for.
        addStudent(*Store::open(database), 7);
        // The root is handed over too, so that the user can create the missing data folder in it.
        giveToUser(root.path(), 0755);
        giveToUser(program, 0755);
        giveToUser(database, 0644);
    }

    // Only the number differs between rows, so numbers() is enough to tell them apart. On a
    // read-only store this throws StoreError.
    static void addStudent(Store &store, int number)
    {
        store.exec(
            u"insert into ogrenciler (sinif, ogr_no, ogr_adi) values (?, ?, ?)"_s, {u"9/A"_s, number, u"Ayşe"_s});
    }
    // Sorted by rowid, which here is the order of insertion, and returned as text: 7 followed by 8
    // gives "7", "8".
    static QStringList numbers(Store &store)
    {
        return store.query(u"select ogr_no from ogrenciler order by rowid"_s).firstColumn();
    }

    QTemporaryDir root;
    const QString program = QDir(root.path()).filePath(u"program"_s);
    const QString user = QDir(root.path()).filePath(u"kullanici"_s);
    const QString database = korvel::store::databasePath(program);
    ScriptedDialogs dialogs;
};

} // namespace

TEST_F(DatabaseAtStartTest, AWritableDatabaseOpensWithoutAWord)
{
    ActingAsUser asUser;
    const auto opened = openDatabaseAtStart(dialogs, program, user);
    EXPECT_EQ(opened.dataFolder, program);
    EXPECT_FALSE(opened.store->isReadOnly());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(DatabaseAtStartTest, AReadOnlyDatabaseAnsweredYesIsWorkedOnAsACopyWithAllItsRows)
{
    // The rights are changed before ActingAsUser begins; from there to the end of the test the
    // file is met with the user's rights.
    giveToUser(database, 0444);
    // Taken before the start and compared at the end, to show that working on the copy leaves the
    // original's bytes alone.
    const QByteArray original = fileHash(database);
    ActingAsUser asUser;
    dialogs.answerQuestion(true);
    const auto opened = openDatabaseAtStart(dialogs, program, user);

    ASSERT_EQ(dialogs.questions().size(), 1);
    const QString question = dialogs.questions().first();
    EXPECT_TRUE(question.contains(database)) << question.toStdString();
    EXPECT_TRUE(question.contains(korvel::store::databasePath(user))) << question.toStdString();
    EXPECT_TRUE(question.contains(u"salt okunur"_s)) << question.toStdString();
    // The data folder moves along with the copy, so it is no longer the program folder.
    EXPECT_EQ(opened.dataFolder, user);
    EXPECT_EQ(opened.store->filePath(), korvel::store::databasePath(user));
    EXPECT_FALSE(opened.store->isReadOnly());
    EXPECT_EQ(numbers(*opened.store), QStringList{u"7"_s});
    EXPECT_EQ(fileHash(database), original);
}

TEST_F(DatabaseAtStartTest, AReadOnlyDatabaseAnsweredNoGoesOnReadOnlyAndIsNeverShadowed)
{
    giveToUser(database, 0444);
    ActingAsUser asUser;
    dialogs.answerQuestion(false);
    const auto opened = openDatabaseAtStart(dialogs, program, user);

    EXPECT_EQ(dialogs.questions().size(), 1);
    EXPECT_EQ(opened.dataFolder, program);
    EXPECT_EQ(opened.store->filePath(), database);
    EXPECT_TRUE(opened.store->isReadOnly());
    EXPECT_EQ(numbers(*opened.store), QStringList{u"7"_s});
    // Writing must fail with an error instead of being dropped silently.
    EXPECT_THROW(addStudent(*opened.store, 8), korvel::store::StoreError);
    // After a No not even the folder may appear, since a copy in it could later be taken for the
    // real database.
    EXPECT_FALSE(QFileInfo::exists(user));
}

TEST_F(DatabaseAtStartTest, ACopyMadeBeforeIsUsedAsItIsAndNeverOverwritten)
{
    giveToUser(database, 0444);
    ActingAsUser asUser;
    dialogs.answerQuestion(true);
    // The whole result is a temporary, so the copy is closed again at the end of this line and the
    // next call is a fresh start.
    addStudent(*openDatabaseAtStart(dialogs, program, user).store, 8);

    dialogs.clear();
    dialogs.answerQuestion(true);
    const auto again = openDatabaseAtStart(dialogs, program, user);
    ASSERT_EQ(dialogs.questions().size(), 1);
    EXPECT_TRUE(dialogs.questions().first().contains(u"daha önce yapılmış"_s))
        << dialogs.questions().first().toStdString();
    // Row 8 was added to the copy alone. Had the second start copied the original again, 7 would
    // be the only number left.
    EXPECT_EQ(numbers(*again.store), (QStringList{u"7"_s, u"8"_s}));
}

TEST_F(DatabaseAtStartTest, ADamagedDatabaseIsOfferedItsLastBackup)
{
    {
        auto store = Store::open(database);
        fillWithStudents(*store, 3000);
        // Made while the file is still whole. Its label must turn up in the question, so the user
        // can see which backup is offered.
        korvel::store::Backups(*store).create(u"Sınıf silme"_s);
    }
    damagePages(database);
    dialogs.answerQuestion(true);
    const auto opened = openDatabaseAtStart(dialogs, program, user);

    ASSERT_EQ(dialogs.questions().size(), 1);
    EXPECT_TRUE(dialogs.questions().first().contains(u"bozuk"_s));
    EXPECT_TRUE(dialogs.questions().first().contains(u"Sınıf silme"_s)) << dialogs.questions().first().toStdString();
    EXPECT_EQ(dialogs.messages(), QStringList{u"Son yedek geri yüklendi."_s});
    EXPECT_TRUE(opened.store->damage().isEmpty());
    EXPECT_FALSE(opened.store->isReadOnly());
    // Exactly the 3000 that fillWithStudents was asked for, not 3001 with the constructor's row.
    EXPECT_EQ(opened.store->query(u"select count(*) from ogrenciler"_s).number(0), 3000);
}

TEST_F(DatabaseAtStartTest, ADamagedDatabaseWithoutBackupsIsReportedAndOpensReadOnly)
{
    fillWithStudents(*Store::open(database), 3000);
    damagePages(database);
    const auto opened = openDatabaseAtStart(dialogs, program, user);

    // With no backup there is nothing to choose, so the user gets one message and no question.
    EXPECT_TRUE(dialogs.questions().isEmpty());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().contains(u"yedeği yok"_s)) << dialogs.messages().first().toStdString();
    EXPECT_TRUE(opened.store->isReadOnly());
}

TEST_F(DatabaseAtStartTest, ADatabaseAnotherCopyHasOpenIsOfferedReadOnlyOrAnyway)
{
    QFile lock(korvel::store::DatabaseLock::lockPath(database));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // A lock written by hand, as another machine would leave it. It is closed right after, so that
    // the start can read the full text.
    lock.write("bilgisayar=MUDUR-PC\nkullanici=mudur\nbaslama=2027-01-12T08:15:00\npid=4242\n");
    lock.close();

    dialogs.answerQuestion(false);
    const auto readOnly = openDatabaseAtStart(dialogs, program, user);
    ASSERT_EQ(dialogs.questions().size(), 1);
    const QString question = dialogs.questions().first();
    // The start time is shown in the local form: 2027-01-12T08:15:00 in the lock becomes
    // 12.01.2027 08:15 in the question.
    for (const QString &said : {u"MUDUR-PC"_s, u"mudur"_s, u"12.01.2027 08:15"_s, u"Yine de aç"_s})
        EXPECT_TRUE(question.contains(said)) << question.toStdString();
    EXPECT_TRUE(readOnly.store->isReadOnly());
    // A read-only start takes no lock. The other copy's entry stays in place, which is why the
    // next start asks again.
    EXPECT_FALSE(readOnly.lock);
    EXPECT_EQ(numbers(*readOnly.store), QStringList{u"7"_s});

    dialogs.clear();
    dialogs.answerQuestion(true);
    const auto anyway = openDatabaseAtStart(dialogs, program, user);
    EXPECT_EQ(dialogs.questions().size(), 1);
    EXPECT_FALSE(anyway.store->isReadOnly());
    ASSERT_TRUE(anyway.lock);
    // Opening anyway replaces the entry: the holder is now this process and no longer 4242.
    EXPECT_EQ(korvel::store::DatabaseLock::holderOf(database)->pid, QCoreApplication::applicationPid());
}

TEST_F(DatabaseAtStartTest, ALockThatCannotBeTrustedOpensReadOnlyOrNotAtAll)
{
    const QString document = QDir(root.path()).filePath(u"belge.txt"_s);
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("değişmemeli");
    file.close();
    // The lock's path is now a link to a document of the user's. Writing the lock through it would
    // overwrite that document, whose text is checked at the end.
    ASSERT_TRUE(QFile::link(document, korvel::store::DatabaseLock::lockPath(database)));

    // Closing the box, or Enter, opens it read-only.
    dialogs.answerQuestion(false);
    const auto readOnly = openDatabaseAtStart(dialogs, program, user);
    ASSERT_EQ(dialogs.questions().size(), 1);
    const QString question = dialogs.questions().first();
    for (const QString &said : {u"bir bağlantı"_s, document, u"Salt okunur açılırsa"_s, u"Çıkış"_s})
        EXPECT_TRUE(question.contains(said)) << question.toStdString();
    ASSERT_TRUE(readOnly.store);
    EXPECT_TRUE(readOnly.store->isReadOnly());
    EXPECT_FALSE(readOnly.lock);
    EXPECT_EQ(numbers(*readOnly.store), QStringList{u"7"_s});

    dialogs.clear();
    // Yes means quit in this question, unlike in the others, where it leads to a writable store.
    // The result then has no store.
    dialogs.answerQuestion(true);
    EXPECT_FALSE(openDatabaseAtStart(dialogs, program, user).store) << "the user chose to quit";
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("değişmemeli"));
}

// Each thing wrong with the file at start is said once, whatever reads the
// store while the windows are made and shown.
TEST_F(DatabaseAtStartTest, StartUpMessagesAreShownOnceEach)
{
    const struct
    {
        const char *what;
        // Run inside the loop, not while the table is built. Each one removes the database first,
        // so the second case does not depend on the first.
        std::function<void()> spoil;
    } cases[] = {
        {"another program's database",
            [this] {
                QFile::remove(database);
                // A named connection, kept apart from the others in the process. The database and
                // query objects are gone when the lambda returns, as Qt requires before the
                // connection is removed at the end of the round.
                auto foreign = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"yabanci"_s);
                foreign.setDatabaseName(database);
                ASSERT_TRUE(foreign.open());
                QSqlQuery(foreign).exec(u"create table musteriler (ad text)"_s);
                foreign.close();
            }},
        {"a damaged file",
            [this] {
                QFile::remove(database);
                fillWithStudents(*Store::open(database), 3000);
                damagePages(database);
            }},
    };
    for (const auto &c : cases) {
        c.spoil();
        dialogs.clear();
        {
            // The block takes down the shell, the services and the store before the next case
            // deletes the file.
            auto opened = openDatabaseAtStart(dialogs, program, user);
            korvel::store::Backups backups(*opened.store);
            korvel::report::RecordingPrinters printers;
            korvel::report::RecordingPreview preview;
            korvel::ui::Services services{*opened.store, backups, dialogs, printers, preview,
                [] { return QDate(2027, 1, 12); }, [] { return 7u; }, QString::fromUtf8(KORVEL_TEMPLATES_DIR),
                opened.dataFolder};
            korvel::app::Shell shell(services);
            shell.mainWindow().show();
            QCoreApplication::processEvents();
        }
        QStringList texts;
        for (const auto &shown : dialogs.shown())
            texts.append(shown.text);
        // Without any message the comparison below would pass too, though nothing had been
        // reported.
        EXPECT_FALSE(texts.isEmpty()) << c.what;
        QStringList once = texts;
        // Keeps the first of equal texts and their order, so the lists differ exactly when
        // something was said twice: a, b, a becomes a, b.
        once.removeDuplicates();
        EXPECT_EQ(texts, once) << c.what << ": " << texts.join(u"\n---\n"_s).toStdString();
        for (const QString &text : texts) {
            // A single text must not say that there is no backup and also advise restoring the
            // last one.
            EXPECT_FALSE(text.contains(u"yedeği yok"_s) && text.contains(u"son yedeği geri yükleyin"_s)) << c.what;
        }
        // In the second case no such connection was made, and there is nothing to remove.
        QSqlDatabase::removeDatabase(u"yabanci"_s);
    }
}
