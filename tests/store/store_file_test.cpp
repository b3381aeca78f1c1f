/*
 * Opens database files in different starting states through Store::open and checks whether they
 * are accepted, refused or held read-only, and which folder is chosen for them. Tests that need a
 * file unchanged hash it first, then release the store and hash again, so a write made while
 * closing would also show. Permission tests prepare files and modes first and create ActingAsUser
 * afterwards, since the modes only matter once access is checked as that user. The last test calls
 * migrate() itself with extra steps behind the built-in ones.
 */
#include "QStringPrinter.h"
#include "UserFiles.h"
#include "store/Migrations.h"
#include "store/Store.h"
#include "store/StoreError.h"
#include "store/StoreLocation.h"
#include "store/WorkingCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using korvel::store::Install;
using korvel::store::Store;
using korvel::store::StoreError;
using korvel::store::Writability;
using namespace korvel::testing;

namespace {

// The tables exactly as KORVEL made them before files carried its id.
const QStringList olderKorvelSchema = {
    u"CREATE TABLE ogrenciler (sinif TEXT, ogr_no INTEGER, ogr_adi TEXT, ogr_soyadi TEXT, cinsiyeti TEXT, "
    "muaf BOOLEAN NOT NULL DEFAULT false, islem BOOLEAN NOT NULL DEFAULT false, derecesi INTEGER NOT NULL DEFAULT 0)"_s,
    u"CREATE TABLE tablo (sinif TEXT, sira_no INTEGER, dagitim_no INTEGER, dagitim_adi TEXT, salon TEXT, "
    "ogr_no INTEGER, ogr_adi TEXT, yer_no INTEGER)"_s,
    u"CREATE TABLE salon (salon_no INTEGER, salon_yeri TEXT, salon_kati TEXT, bina TEXT, kapasitesi INTEGER, "
    "tipi TEXT, ilk_sira_sayisi INTEGER)"_s,
    u"CREATE TABLE siniflar (sinif_adi TEXT, sinif_kati TEXT, sinif_binasi TEXT)"_s,
    u"CREATE TABLE sinif_duzeni (sinif_adi TEXT, sutun_no INTEGER, satir_no INTEGER, sira_yapisi INTEGER, "
    "ogr_no INTEGER)"_s,
    u"CREATE TABLE sinav_takvimi (dersin_adi TEXT, sinav_tarihi TEXT, sinav_saati TEXT, donem TEXT, sinav_no TEXT)"_s,
    u"CREATE TABLE okul_bilgisi (okul_adi TEXT)"_s,
    u"CREATE TABLE snf_siralama (sinif_adi TEXT, sinif_sayisi TEXT)"_s,
    u"CREATE INDEX ogrenciler_sinif ON ogrenciler (sinif)"_s,
    u"INSERT INTO ogrenciler (sinif, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti) VALUES ('9/A', 12, 'Ayşe', 'Kaya', 'Kız')"_s,
};

// A program folder holding a database made before the id, and beside it the
// user's data folder (not made yet), with the modes a test gives them.
struct ProgramFolder
{
    // The database is made before any mode is set, because a folder with mode 0555 would not take
    // a new file. The user folder gets only a path, so a test can tell whether the code under test
    // made it.
    ProgramFolder(mode_t folderMode, mode_t fileMode)
    {
        EXPECT_TRUE(QDir().mkpath(program));
        makeSqliteFile(database, olderKorvelSchema);
        // QTemporaryDir makes its folder for the owner alone; 0755 lets others pass through to the
        // folders below.
        giveToUser(root.path(), 0755);
        giveToUser(database, fileMode);
        giveToUser(program, folderMode);
    }

    // The order of these members matters: they are initialised from top to bottom, program and
    // user take their paths from root, and database takes its path from program. All are ready
    // before the constructor body runs.
    QTemporaryDir root;
    const QString program = QDir(root.path()).filePath(u"program"_s);
    const QString user = QDir(root.path()).filePath(u"kullanici"_s);
    const QString database = korvel::store::databasePath(program);
};

// count(*) gives one row even for an empty table, so 0 means no students and not a missing row.
int studentCount(Store &store)
{
    return int(store.query(u"select count(*) from ogrenciler"_s).number(0));
}

} // namespace

TEST(StoreFile, NewFileCarriesKorvelIdAndTheSchemaVersion)
{
    QTemporaryDir dir;
    // Nothing exists at this path yet, so opening has to create the file, its tables, the id and
    // the version.
    auto store = Store::open(korvel::store::databasePath(dir.path()));
    ASSERT_TRUE(store->isOpen()) << store->openError().toStdString();
    EXPECT_EQ(korvel::store::applicationId(*store), korvel::store::korvelApplicationId);
    EXPECT_EQ(korvel::store::userVersion(*store), korvel::store::schemaVersion());
    EXPECT_FALSE(store->isReadOnly());
}

TEST(StoreFile, FileMadeBeforeTheIdIsAcceptedAndGetsTheId)
{
    QTemporaryDir dir;
    const QString path = korvel::store::databasePath(dir.path());
    makeSqliteFile(path, olderKorvelSchema);
    auto store = Store::open(path);
    ASSERT_TRUE(store->isOpen()) << store->openError().toStdString();
    EXPECT_EQ(korvel::store::applicationId(*store), korvel::store::korvelApplicationId);
    EXPECT_EQ(korvel::store::userVersion(*store), korvel::store::schemaVersion());
    // The row inserted before the upgrade must still be there, with its Turkish letters intact.
    EXPECT_EQ(store->query(u"select ogr_adi from ogrenciler where ogr_no = ?"_s, {12}).text(0), u"Ayşe"_s);
}

TEST(StoreFile, AnotherProgramsSqliteFileIsRefusedAndLeftByteForByte)
{
    // mid(0, 8) takes the eight CREATE TABLE statements without the index and the row; mid(1, 7)
    // also drops ogrenciler, which comes first. So most cases are one step away from an acceptable
    // file: a foreign id, one table more, one table fewer, or the right name over other columns.
    const struct
    {
        const char *why;
        QStringList statements;
    } cases[] = {
        {"KORVEL's tables under another program's id",
            QStringList(olderKorvelSchema.mid(0, 8)) << u"PRAGMA application_id = 1234"_s},
        {"a table of its own",
            {u"CREATE TABLE contacts (name TEXT, phone TEXT)"_s, u"INSERT INTO contacts VALUES ('Ali', '555')"_s}},
        {"KORVEL's tables and one more",
            QStringList(olderKorvelSchema.mid(0, 8)) << u"CREATE TABLE ayarlar (ad TEXT)"_s},
        {"seven of KORVEL's tables", olderKorvelSchema.mid(1, 7)},
        {"a KORVEL table name with other columns",
            QStringList(olderKorvelSchema.mid(1, 7)) << u"CREATE TABLE ogrenciler (id INTEGER, ad TEXT)"_s},
        {"no table yet, but a version of its own", {u"PRAGMA user_version = 7"_s}},
        {"KORVEL's id from a later schema",
            QStringList(olderKorvelSchema.mid(0, 8))
                << u"PRAGMA application_id = 1263687244"_s << u"PRAGMA user_version = 999"_s},
    };
    for (const auto &c : cases) {
        // Names the case in a failure message, since all of them share the checks below.
        SCOPED_TRACE(c.why);
        QTemporaryDir dir;
        const QString path = korvel::store::databasePath(dir.path());
        makeSqliteFile(path, c.statements);
        const QByteArray before = fileHash(path);
        auto store = Store::open(path);
        EXPECT_FALSE(store->isOpen());
        EXPECT_TRUE(store->openError().contains(QFileInfo(path).absoluteFilePath()))
            << store->openError().toStdString();
        // Two Turkish wordings for "not touched" are accepted; either tells the user that the file
        // was left alone.
        EXPECT_TRUE(store->openError().contains(u"dokunulmadı"_s) || store->openError().contains(u"dokunmadı"_s));
        // A refused store is still an object that can be called, so a write has to throw and not
        // reach the file.
        EXPECT_THROW(store->exec(u"delete from ogrenciler"_s), StoreError);
        // Lets go of the file before the second hash and the listing, so that whatever closing
        // does is included.
        store.reset();
        EXPECT_EQ(fileHash(path), before);
        // Hidden files are listed too: a journal or other side file left next to the database
        // would fail this.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"korveldb.mdb"_s});
    }
}

TEST(StoreFile, EmptySqliteFileBecomesANewDatabase)
{
    QTemporaryDir dir;
    const QString path = korvel::store::databasePath(dir.path());
    // This adds no table and sets neither id nor version, unlike the refused case above with
    // user_version = 7.
    makeSqliteFile(path, {u"PRAGMA page_size = 4096"_s});
    auto store = Store::open(path);
    ASSERT_TRUE(store->isOpen()) << store->openError().toStdString();
    // The query itself would throw if the open had not created ogrenciler.
    EXPECT_EQ(studentCount(*store), 0);
}

TEST(StoreLocation, UserDataFolderOnlyWhenTheProgramFolderCannotBeWrittenAndHoldsNoDatabase)
{
    QTemporaryDir root;
    const QString writable = QDir(root.path()).filePath(u"program"_s);
    const QString locked = QDir(root.path()).filePath(u"sistem"_s);
    const QString lockedWithDatabase = QDir(root.path()).filePath(u"sistem-veritabanli"_s);
    const QString user = QDir(root.path()).filePath(u"kullanici"_s);
    for (const QString &folder : {writable, locked, lockedWithDatabase, user})
        ASSERT_TRUE(QDir().mkpath(folder));
    // An older database is put into the second locked folder while the test can still write there.
    makeSqliteFile(korvel::store::databasePath(lockedWithDatabase), olderKorvelSchema);
    giveToUser(root.path(), 0755);
    giveToUser(writable, 0755);
    giveToUser(user, 0755);

    // Neither locked folder was handed over with giveToUser, so this user cannot write in them,
    // while it can in the other two.
    ActingAsUser asUser;
    EXPECT_EQ(korvel::store::dataFolder(writable, Install::ProgramFolder, user), writable);
    EXPECT_EQ(korvel::store::dataFolder(locked, Install::ProgramFolder, user), user);
    // A database already in place outweighs the missing write permission; going to the user's
    // folder would start an empty database and hide the existing rows.
    EXPECT_EQ(korvel::store::dataFolder(lockedWithDatabase, Install::ProgramFolder, user), lockedWithDatabase);
}

TEST(StoreLocation, SystemWideInstallUsesTheUserDataFolderEvenWhereItCouldWrite)
{
    // Run as root, the folder of the installed executables can be written.
    QTemporaryDir root;
    const QString program = QDir(root.path()).filePath(u"libexec/korvel"_s);
    const QString user = QDir(root.path()).filePath(u"home/.local/share/KORVEL"_s);
    ASSERT_TRUE(QDir().mkpath(program));
    // The program folder is writable and holds no database, so the install kind alone decides
    // here.
    EXPECT_EQ(korvel::store::dataFolder(program, Install::SystemWide, user), user);
    EXPECT_TRUE(QFileInfo(user).isDir()) << "made, so that the database can be created in it";
}

TEST(StoreFile, ReadOnlyDatabaseInAWritableFolderKeepsItsDataAndIsNeverShadowed)
{
    // The user may write in the folder but not to the file, so only the file's own mode stands in
    // the way.
    const ProgramFolder folders(0755, 0444);
    const QString &path = folders.database;
    const QByteArray before = fileHash(path);

    ActingAsUser asUser;
    const QString folder = korvel::store::dataFolder(folders.program, Install::ProgramFolder, folders.user);
    // The folder can be written, so it stays the data folder even though its database cannot be
    // changed.
    ASSERT_EQ(folder, folders.program);
    auto store = Store::open(korvel::store::databasePath(folder));
    ASSERT_TRUE(store->isOpen()) << store->openError().toStdString();
    EXPECT_EQ(store->writability(), Writability::FileReadOnly);
    EXPECT_TRUE(store->isReadOnly());
    EXPECT_EQ(studentCount(*store), 1);
    try {
        store->exec(u"delete from ogrenciler"_s);
        // FAIL returns from the test and throws nothing, so the catch below cannot swallow it.
        FAIL() << "the write went through";
    } catch (const StoreError &error) {
        EXPECT_TRUE(error.text().contains(u"salt okunur"_s)) << error.text().toStdString();
        EXPECT_TRUE(error.text().contains(path)) << error.text().toStdString();
    }
    // Starting a transaction is refused already, so a sequence of writes stops before its first
    // step.
    EXPECT_THROW(korvel::store::Transaction transaction(*store), StoreError);
    EXPECT_EQ(studentCount(*store), 1);
    store.reset();
    EXPECT_EQ(fileHash(path), before);
    // Neither choosing the folder nor opening the store may make a second place for data, which
    // would shadow the original.
    EXPECT_FALSE(QFileInfo::exists(folders.user));
}

TEST(StoreFile, WorkingCopyHoldsAllTheRowsAndIsNeverOverwritten)
{
    const ProgramFolder folders(0755, 0444);
    const QString &user = folders.user;

    ActingAsUser asUser;
    auto original = Store::open(folders.database);
    ASSERT_EQ(original->writability(), Writability::FileReadOnly);
    // The user's folder does not exist before this call, so making the copy includes making the
    // folder.
    const QString copyPath = korvel::store::makeWorkingCopy(*original, user);
    EXPECT_EQ(copyPath, korvel::store::databasePath(user));
    {
        // The inner block closes the copy before makeWorkingCopy is called again on the same path.
        auto copy = Store::open(copyPath);
        ASSERT_FALSE(copy->isReadOnly()) << copy->openError().toStdString();
        EXPECT_EQ(copy->query(u"select ogr_adi from ogrenciler"_s).firstColumn(), QStringList{u"Ayşe"_s});
        EXPECT_EQ(korvel::store::applicationId(*copy), korvel::store::korvelApplicationId);
        // Makes the two files differ: the original keeps 1 student and the copy now has 2.
        copy->exec(u"insert into ogrenciler (sinif, ogr_no) values (?, ?)"_s, {u"9/B"_s, 40});
    }
    // The second call must return the existing copy. A fresh one would bring the count below back
    // from 2 to 1 and lose the user's work.
    EXPECT_EQ(korvel::store::makeWorkingCopy(*original, user), copyPath);
    EXPECT_EQ(studentCount(*Store::open(copyPath)), 2);
}

TEST(StoreFile, ReadOnlyFolderMakesTheStoreReadOnly)
{
    // The file itself is writable, but SQLite needs to create a journal beside it to change it
    // safely, so a folder with mode 0555 is enough to make the store read-only.
    const ProgramFolder folders(0555, 0644);

    ActingAsUser asUser;
    auto store = Store::open(folders.database);
    ASSERT_TRUE(store->isOpen()) << store->openError().toStdString();
    EXPECT_EQ(store->writability(), Writability::FolderReadOnly);
    try {
        store->exec(u"insert into okul_bilgisi (okul_adi) values (?)"_s, {u"X"_s});
        FAIL() << "the write went through";
    } catch (const StoreError &error) {
        // The message must blame the folder and not the file, as the user has to change a
        // different permission.
        EXPECT_TRUE(error.text().contains(u"klasöre yazılamıyor"_s)) << error.text().toStdString();
    }
}

TEST(StoreFile, DamagedFileIsReportedAtOpenAndTakesNoWrites)
{
    QTemporaryDir dir;
    const QString path = korvel::store::databasePath(dir.path());
    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // its pages are damaged. 3000 rows spread the data over many pages.
    fillWithStudents(*Store::open(path), 3000);
    damagePages(path);
    auto store = Store::open(path);
    // Damage does not stop the open: the store opens, reports what it found and takes no writes.
    ASSERT_TRUE(store->isOpen()) << store->openError().toStdString();
    EXPECT_FALSE(store->damage().isEmpty());
    EXPECT_TRUE(store->isReadOnly());
    try {
        store->exec(u"delete from ogrenciler"_s);
        FAIL() << "the write went through";
    } catch (const StoreError &error) {
        // The refusal must name the damage, not a missing permission, though both make the store
        // read-only.
        EXPECT_TRUE(error.text().contains(u"bozuk"_s)) << error.text().toStdString();
    }
}

TEST(Migrations, EachRunsInOneTransactionAndAFailedOneLeavesTheVersion)
{
    QTemporaryDir dir;
    auto store = Store::open(korvel::store::databasePath(dir.path()));
    QList<korvel::store::Migration> migrations = korvel::store::schemaMigrations();
    // Opening has already brought the file to this version, so only the steps added below are left
    // to run.
    const int first = migrations.last().version;
    // The first statement is valid and the second names a table that does not exist, so the step
    // fails after it has already created something.
    migrations.append({first + 1, {u"CREATE TABLE yeni (a TEXT)"_s, u"INSERT INTO olmayan VALUES (1)"_s}});
    EXPECT_THROW(korvel::store::migrate(*store, migrations), StoreError);
    EXPECT_EQ(korvel::store::userVersion(*store), first);
    // The table made by the first statement must be gone too, or running the step again would fail
    // on an existing table.
    EXPECT_EQ(store->query(u"select count(*) from sqlite_master where name = 'yeni'"_s).number(0), 0);

    // The failed step keeps its number. If the built-in list ended at 3, the version stayed 3, so
    // step 4 runs again, step 5 finds its table, and the version ends at 5.
    migrations.last().statements = {u"CREATE TABLE yeni (a TEXT)"_s};
    migrations.append({first + 2, {u"INSERT INTO yeni VALUES ('b')"_s}});
    korvel::store::migrate(*store, migrations);
    EXPECT_EQ(korvel::store::userVersion(*store), first + 2);
    EXPECT_EQ(store->query(u"select a from yeni"_s).text(0), u"b"_s);
}
