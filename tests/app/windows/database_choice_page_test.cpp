/*
 * Drives the page on which the user picks KORVEL's database by filling its named controls,
 * clicking its buttons and then checking what is left behind: the settings file, the keyring,
 * .pgpass and the scripted dialogs. The files a test writes live in one temporary folder, so each
 * test starts with no choice saved. The password file tests first turn HOME to that folder. The
 * copy tests fill a database on the PostgreSQL test server, export it to a file and read that file
 * back; tests that need this server skip themselves when it is not running.
 */
#include "MemoryKeyring.h"
#include "QStringPrinter.h"
#include "WindowFixture.h"
#include "app/DatabaseChoiceForm.h"
#include "app/DatabaseChoicePage.h"
#include "store/DatabaseChoice.h"
#include "store/Store.h"
#include "store/StoreError.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>

using namespace Qt::StringLiterals;
using korvel::app::DatabaseChoicePage;
namespace databaseChoiceFormNames = korvel::app::databaseChoiceFormNames;
namespace databaseChoicePageNames = korvel::app::databaseChoicePageNames;
using korvel::store::Engine;
using namespace korvel::testing;

namespace {

// gtest builds a new fixture for each test, so the folder and the settings file start out empty
// and no saved choice leaks from one test into the next.
class DatabaseChoicePageTest : public WindowFixture
{
protected:
    void typeServer(DatabaseChoicePage &page, const QString &password)
    {
        control<QRadioButton>(&page, databaseChoiceFormNames::onServer)->setChecked(true);
        control<QLineEdit>(&page, databaseChoiceFormNames::host)->setText(u"10.0.0.5"_s);
        control<QLineEdit>(&page, databaseChoiceFormNames::port)->setText(u"5433"_s);
        control<QLineEdit>(&page, databaseChoiceFormNames::database)->setText(u"korvel_okul"_s);
        control<QLineEdit>(&page, databaseChoiceFormNames::user)->setText(u"mudur"_s);
        control<QLineEdit>(&page, databaseChoiceFormNames::password)->setText(password);
    }

    // Must stay the first member: members are initialised in the order they are declared, and the
    // paths are built from this folder. It deletes itself and its contents with the fixture.
    QTemporaryDir folder;
    const QString settingsFile = folder.filePath(u"korvel.conf"_s);
    MemoryKeyring keyring;
};

} // namespace

TEST_F(DatabaseChoicePageTest, TheServerChoiceIsKeptWithoutItsPasswordWhichGoesToTheKeyring)
{
    DatabaseChoicePage page(dialogs, keyring, db.store(), settingsFile);
    EXPECT_TRUE(control<QRadioButton>(&page, databaseChoiceFormNames::onThisComputer)->isChecked());
    EXPECT_FALSE(control<QLineEdit>(&page, databaseChoiceFormNames::host)->isEnabled());
    typeServer(page, u"gizli-parola-123"_s);
    control<QPushButton>(&page, databaseChoicePageNames::saveButton)->click();

    // Comparing the whole list also rules out a second message.
    EXPECT_EQ(dialogs.messages(),
        QStringList{u"Seçim kaydedildi: KORVEL bir sonraki açılışında "
                    "\"mudur@10.0.0.5:5433/korvel_okul\" veritabanını kullanacak."_s});
    const auto choice = korvel::store::loadDatabaseChoice(settingsFile);
    EXPECT_EQ(choice.engine, Engine::PostgreSql);
    EXPECT_EQ(choice.server.describe(), u"mudur@10.0.0.5:5433/korvel_okul"_s);
    EXPECT_EQ(keyring.passwords.value(u"mudur@10.0.0.5:5433/korvel_okul"_s), u"gizli-parola-123"_s);
    // The raw bytes are searched because loadDatabaseChoice would not show a password written
    // under some other key.
    QFile file(settingsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("gizli-parola-123"));
    EXPECT_TRUE(control<QLineEdit>(&page, databaseChoiceFormNames::password)->text().isEmpty());

    // Shown again as saved.
    DatabaseChoicePage again(dialogs, keyring, db.store(), settingsFile);
    EXPECT_TRUE(control<QRadioButton>(&again, databaseChoiceFormNames::onServer)->isChecked());
    EXPECT_EQ(control<QLineEdit>(&again, databaseChoiceFormNames::port)->text(), u"5433"_s);
}

// The password has nowhere to go, so the whole choice is dropped instead of being saved without
// it.
TEST_F(DatabaseChoicePageTest, WithoutAKeyringNothingIsSavedAndTheUserIsTold)
{
    keyring.available = false;
    DatabaseChoicePage page(dialogs, keyring, db.store(), settingsFile);
    typeServer(page, u"gizli"_s);
    control<QPushButton>(&page, databaseChoicePageNames::saveButton)->click();
    EXPECT_EQ(dialogs.errors(), QStringList{u"anahtarlık yok"_s});
    // Loading answers Sqlite when nothing is saved, so PostgreSql here would mean that the typed
    // server had been kept.
    EXPECT_EQ(korvel::store::loadDatabaseChoice(settingsFile).engine, Engine::Sqlite);
}

TEST_F(DatabaseChoicePageTest, AServerThatCannotBeReachedIsNamedByTheTry)
{
    DatabaseChoicePage page(dialogs, keyring, db.store(), settingsFile);
    typeServer(page, u"gizli"_s);
    // Replaces the address from typeServer. Nothing is expected to listen on port 1 of this
    // machine, so the try fails without depending on the network.
    control<QLineEdit>(&page, databaseChoiceFormNames::host)->setText(u"127.0.0.1"_s);
    control<QLineEdit>(&page, databaseChoiceFormNames::port)->setText(u"1"_s);
    control<QPushButton>(&page, databaseChoiceFormNames::tryButton)->click();
    // An ASSERT, because first() on the next lines needs a list that is not empty.
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().startsWith(u"\"mudur@127.0.0.1:1/korvel_okul\" veritabanına bağlanılamadı"_s))
        << dialogs.errors().first().toStdString();
    EXPECT_FALSE(dialogs.errors().first().contains(u"gizli"_s));
}

// The PostgreSQL clients' own password file, in a home folder of the test's own.
class PasswordFileTest : public DatabaseChoicePageTest
{
protected:
    // libpq looks for ~/.pgpass under HOME, but PGPASSFILE takes precedence over it, so one is
    // redirected and the other removed. Both happen before the test body builds its page.
    void SetUp() override
    {
        m_home = qgetenv("HOME");
        qputenv("HOME", folder.path().toUtf8());
        qunsetenv("PGPASSFILE");
    }
    // The environment belongs to the whole process: without this, later tests would run with a
    // HOME that has already been deleted.
    void TearDown() override { qputenv("HOME", m_home); }

    // Saving with this place chosen asks the user first, so a test sets the reply with
    // answerQuestion before calling this.
    void saveWithPasswordFile(DatabaseChoicePage &page, const QString &password)
    {
        typeServer(page, password);
        choose(&page, databaseChoiceFormNames::passwordPlace, u"~/.pgpass dosyasında (yalnız bu kullanıcı okur)"_s);
        control<QPushButton>(&page, databaseChoicePageNames::saveButton)->click();
    }

    const QString passwordFile = folder.filePath(u".pgpass"_s);
    QByteArray m_home;
};

TEST_F(PasswordFileTest, ThePasswordGoesIntoPgpassOnlyAfterAskingReadableByTheUserAlone)
{
    {
        // The inner scope closes the file, so its content is on disk before the page reads it. The
        // second line holds an older password for exactly the server that typeServer enters.
        QFile other(passwordFile);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("baska.sunucu:5432:*:yonetici:baskasinin\n10.0.0.5:5433:korvel_okul:mudur:eski\n");
    }
    DatabaseChoicePage page(dialogs, keyring, db.store(), settingsFile);
    dialogs.answerQuestion(true);
    // The literal stands for giz:li\parola. It holds both characters with a meaning in .pgpass,
    // where ':' parts the fields and '\' escapes, so it has to be written as giz\:li\\parola.
    saveWithPasswordFile(page, u"giz:li\\parola"_s);

    ASSERT_EQ(dialogs.questions().size(), 1);
    EXPECT_TRUE(dialogs.questions().first().contains(passwordFile)) << dialogs.questions().first().toStdString();
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u"\n"_s).toStdString();
    QFile file(passwordFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The other server's line stays; this server's earlier line gives way; ':' and '\' are escaped.
    EXPECT_EQ(file.readAll(),
        QByteArray("baska.sunucu:5432:*:yonetici:baskasinin\n10.0.0.5:5433:korvel_okul:mudur:giz\\:li\\\\parola\n"));
    // Qt reports the rights of the owner and of the current user separately; together these flags
    // mean mode 0600. libpq ignores a password file that the group or others may read.
    EXPECT_EQ(file.permissions(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    // The password is kept in one place only, so choosing the file leaves the keyring empty.
    EXPECT_TRUE(keyring.passwords.isEmpty());
    const auto choice = korvel::store::loadDatabaseChoice(settingsFile);
    EXPECT_EQ(choice.engine, Engine::PostgreSql);
    EXPECT_EQ(choice.passwordPlace, korvel::store::PasswordPlace::PasswordFile);
}

// A "no" stops the save as a whole, settings file included. hasDatabaseChoice is asked because
// loadDatabaseChoice gives an answer even when nothing is saved.
TEST_F(PasswordFileTest, DeclinedNothingIsWrittenOrSaved)
{
    DatabaseChoicePage page(dialogs, keyring, db.store(), settingsFile);
    dialogs.answerQuestion(false);
    saveWithPasswordFile(page, u"gizli"_s);
    EXPECT_FALSE(QFile::exists(passwordFile));
    EXPECT_FALSE(korvel::store::hasDatabaseChoice(settingsFile));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// The question is answered with yes, so it is the link alone that stops the save.
TEST_F(PasswordFileTest, APgpassThatIsALinkIsNotWrittenThrough)
{
    const QString elsewhere = folder.filePath(u"baska-dosya"_s);
    {
        QFile target(elsewhere);
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write("dokunulmamalı\n");
    }
    // The first argument is the existing file and the second the name of the link, so .pgpass now
    // points at baska-dosya.
    ASSERT_TRUE(QFile::link(elsewhere, passwordFile));
    DatabaseChoicePage page(dialogs, keyring, db.store(), settingsFile);
    dialogs.answerQuestion(true);
    saveWithPasswordFile(page, u"gizli"_s);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains(u"bağlantı"_s)) << dialogs.errors().first().toStdString();
    QFile target(elsewhere);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), QByteArray("dokunulmamalı\n"));
    // As with a missing keyring, a password that could not be stored keeps the choice from being
    // saved.
    EXPECT_FALSE(korvel::store::hasDatabaseChoice(settingsFile));
}

// Counterpart of the missing keyring test above: an empty password leaves nothing to store, so the
// same missing keyring no longer stands in the way.
TEST_F(DatabaseChoicePageTest, AServerThatNeedsNoPasswordNeedsNoKeyring)
{
    keyring.available = false;
    DatabaseChoicePage page(dialogs, keyring, db.store(), settingsFile);
    typeServer(page, QString());
    control<QPushButton>(&page, databaseChoicePageNames::saveButton)->click();
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u"\n"_s).toStdString();
    EXPECT_EQ(korvel::store::loadDatabaseChoice(settingsFile).engine, Engine::PostgreSql);
}

// Opening a store on a new server database creates KORVEL's tables, as CopyToFileTest relies on.
// The try must connect without doing so.
TEST_F(DatabaseChoicePageTest, PostgreSQLTheTryOnAnEmptyDatabaseLeavesItEmpty)
{
    if (!testServer())
        GTEST_SKIP() << "PostgreSQL test server not started: run the test through ctest";
    ServerDatabase empty;
    const auto &address = empty.address();
    DatabaseChoicePage page(dialogs, keyring, db.store(), settingsFile);
    control<QRadioButton>(&page, databaseChoiceFormNames::onServer)->setChecked(true);
    control<QLineEdit>(&page, databaseChoiceFormNames::host)->setText(address.host);
    control<QLineEdit>(&page, databaseChoiceFormNames::port)->setText(QString::number(address.port));
    control<QLineEdit>(&page, databaseChoiceFormNames::database)->setText(address.database);
    control<QLineEdit>(&page, databaseChoiceFormNames::user)->setText(address.user);
    control<QPushButton>(&page, databaseChoiceFormNames::tryButton)->click();

    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u"\n"_s).toStdString();
    // The message claims that nothing was written; tablesOn then asks the server itself whether
    // that is true.
    EXPECT_EQ(dialogs.messages(),
        QStringList{u"\"%1\" veritabanına bağlanıldı. Veritabanı boş: KORVEL tablolarını bu seçimle ilk açılışında "
                    "kurar. Deneme hiçbir şey yazmadı."_s.arg(address.describe())});
    EXPECT_TRUE(tablesOn(address).isEmpty()) << tablesOn(address).join(u", "_s).toStdString();
}

// "Dosyaya Aktar": the server's database back into a new file on this computer.
class CopyToFileTest : public DatabaseChoicePageTest
{
protected:
    // A skip in SetUp also leaves out the test body, so the tests of this class need no check of
    // their own.
    void SetUp() override
    {
        if (!testServer())
            GTEST_SKIP() << "PostgreSQL test server not started: run the test through ctest";
        // Created here and not as a plain member, which would be constructed before the skip above
        // could take effect.
        server.emplace();
        const auto onServer = korvel::store::Store::openServer(server->address());
        ASSERT_TRUE(onServer->isOpen()) << onServer->openError().toStdString();
        // The numbers are deliberately out of order, so that a copy sorted by number can be told
        // from one that keeps the order of the rows.
        for (int number : {12, 7, 31})
            onServer->exec(u"insert into ogrenciler (sinif, ogr_no, ogr_adi) values (?, ?, ?)"_s,
                {u"9/A"_s, number, u"Öğrenci %1"_s.arg(number)});
        onServer->exec(u"insert into okul_bilgisi (okul_adi) values ('GAZİ LİSESİ')"_s);
    }

    // Same steps as typeServer, but with the address of the live test database and the password
    // box left empty.
    void typeTestServer(DatabaseChoicePage &page)
    {
        const auto &address = server->address();
        control<QRadioButton>(&page, databaseChoiceFormNames::onServer)->setChecked(true);
        control<QLineEdit>(&page, databaseChoiceFormNames::host)->setText(address.host);
        control<QLineEdit>(&page, databaseChoiceFormNames::port)->setText(QString::number(address.port));
        control<QLineEdit>(&page, databaseChoiceFormNames::database)->setText(address.database);
        control<QLineEdit>(&page, databaseChoiceFormNames::user)->setText(address.user);
    }

    std::optional<ServerDatabase> server;
    // Only a path: no file exists here until the export or a test makes one.
    const QString target = folder.filePath(u"korveldb.mdb"_s);
};

TEST_F(CopyToFileTest, PostgreSQLTheServersRowsGoIntoANewFileAndTheMessageCountsThem)
{
    DatabaseChoicePage page(dialogs, keyring, db.store(), settingsFile);
    typeTestServer(page);
    // Set before the click, because the click opens the chooser and finishes the export before it
    // returns.
    dialogs.answerChooser(target);
    control<QPushButton>(&page, databaseChoicePageNames::copyBackButton)->click();

    ASSERT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u"\n"_s).toStdString();
    // The counts follow from SetUp: 3 rows in ogrenciler and 1 in okul_bilgisi make 4 rows in 2
    // tables.
    const QString expected = u"\"%1\" veritabanı \"%2\" dosyasına aktarıldı. 2 tabloda toplam 4 kayıt:\n"
                             "ogrenciler: 3 kayıt\nokul_bilgisi: 1 kayıt\n\nKORVEL'in bu dosyayla açılması için onu "
                             "veritabanının klasörüne korveldb.mdb adıyla koyun ve \"Bu bilgisayarda\" seçimini "
                             "kaydedin."_s.arg(server->address().describe(), target);
    EXPECT_EQ(dialogs.lastMessage(), expected);
    // Read only, so that the check cannot itself add what it is looking for.
    const auto copied = korvel::store::Store::open(target, korvel::store::Store::OpenMode::ReadOnly);
    ASSERT_TRUE(copied->isOpen()) << copied->openError().toStdString();
    // Ordering by SQLite's rowid shows that the rows kept their order: 12, 7, 31 and not 7, 12,
    // 31. The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(copied->query(u"select ogr_no from ogrenciler order by rowid"_s).firstColumn(),
        (QStringList{u"12"_s, u"7"_s, u"31"_s}));
    EXPECT_EQ(copied->query(u"select okul_adi from okul_bilgisi"_s).firstColumn(), QStringList{u"GAZİ LİSESİ"_s});
    // Hidden files are listed too, so a leftover temporary file would show. The missing
    // korvel.conf also proves that exporting does not save the typed server as the choice.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"korveldb.mdb"_s})
        << "nothing left beside it";
}

// Plain text will do as the existing file, since the export has to stop because the file exists,
// whatever it holds.
TEST_F(CopyToFileTest, PostgreSQLAFileAlreadyThereIsRefusedUntouched)
{
    {
        QFile existing(target);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("okulun eski veritabanı");
    }
    DatabaseChoicePage page(dialogs, keyring, db.store(), settingsFile);
    typeTestServer(page);
    dialogs.answerChooser(target);
    control<QPushButton>(&page, databaseChoicePageNames::copyBackButton)->click();

    EXPECT_EQ(dialogs.errors(),
        QStringList{u"\"%1\" dosyası zaten var; ona dokunulmadı. Sunucudaki veritabanı yalnız yeni bir dosyaya "
                    "aktarılır: başka bir ad ya da klasör seçin."_s.arg(target)});
    QFile existing(target);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("okulun eski veritabanı"));
    // Neither a partial copy nor a settings file may appear beside the refused file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"korveldb.mdb"_s});
}
