#include "QStringPrinter.h"
#include "UserFiles.h"
#include "app/DatabaseAtStart.h"
#include "store/Backups.h"
#include "store/Store.h"
#include "store/StoreError.h"
#include "store/StoreLocation.h"
#include "ui/ScriptedDialogs.h"

#include <QDir>
#include <QFileInfo>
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
        EXPECT_TRUE(QDir().mkpath(program));
        addStudent(*Store::open(database), 7);
        giveToUser(root.path(), 0755);
        giveToUser(program, 0755);
        giveToUser(database, 0644);
    }

    static void addStudent(Store &store, int number)
    {
        store.exec(u"insert into ogrenciler (sinif, ogr_no, ogr_adi) values (?, ?, ?)"_s, {u"9/A"_s, number, u"Ayşe"_s});
    }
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
    giveToUser(database, 0444);
    const QByteArray original = fileHash(database);
    ActingAsUser asUser;
    dialogs.answerQuestion(true);
    const auto opened = openDatabaseAtStart(dialogs, program, user);

    ASSERT_EQ(dialogs.questions().size(), 1);
    const QString question = dialogs.questions().first();
    EXPECT_TRUE(question.contains(database)) << question.toStdString();
    EXPECT_TRUE(question.contains(korvel::store::databasePath(user))) << question.toStdString();
    EXPECT_TRUE(question.contains(u"salt okunur"_s)) << question.toStdString();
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
    EXPECT_THROW(addStudent(*opened.store, 8), korvel::store::StoreError);
    EXPECT_FALSE(QFileInfo::exists(user));
}

TEST_F(DatabaseAtStartTest, ACopyMadeBeforeIsUsedAsItIsAndNeverOverwritten)
{
    giveToUser(database, 0444);
    ActingAsUser asUser;
    dialogs.answerQuestion(true);
    addStudent(*openDatabaseAtStart(dialogs, program, user).store, 8);

    dialogs.clear();
    dialogs.answerQuestion(true);
    const auto again = openDatabaseAtStart(dialogs, program, user);
    ASSERT_EQ(dialogs.questions().size(), 1);
    EXPECT_TRUE(dialogs.questions().first().contains(u"daha önce yapılmış"_s)) << dialogs.questions().first().toStdString();
    EXPECT_EQ(numbers(*again.store), (QStringList{u"7"_s, u"8"_s}));
}

TEST_F(DatabaseAtStartTest, ADamagedDatabaseIsOfferedItsLastBackup)
{
    {
        auto store = Store::open(database);
        fillWithStudents(*store, 3000);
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
    EXPECT_EQ(opened.store->query(u"select count(*) from ogrenciler"_s).number(0), 3000);
}

TEST_F(DatabaseAtStartTest, ADamagedDatabaseWithoutBackupsIsReportedAndOpensReadOnly)
{
    fillWithStudents(*Store::open(database), 3000);
    damagePages(database);
    const auto opened = openDatabaseAtStart(dialogs, program, user);

    EXPECT_TRUE(dialogs.questions().isEmpty());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().contains(u"yedeği yok"_s)) << dialogs.messages().first().toStdString();
    EXPECT_TRUE(opened.store->isReadOnly());
}
