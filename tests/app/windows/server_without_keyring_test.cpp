/*
 * Checks how a database server is chosen and opened when the desktop has no keyring. The outer
 * test writes a bus configuration and a private home, then starts this same test program again
 * under dbus-run-session, limited to the OnOwnBus tests; run directly, those skip themselves.
 * Inside, each test goes through openChosenDatabase with scripted dialogs, except the last, which
 * uses the keyring object directly. The home is shared by the inner tests, so settings and a
 * .pgpass left by one are still there for the next.
 */
#include "QStringPrinter.h"
#include "TestServer.h"
#include "app/DatabaseAtStart.h"
#include "app/DatabaseChoiceForm.h"
#include "app/FirstStartWindow.h"
#include "app/Keyring.h"
#include "store/DatabaseChoice.h"
#include "store/DatabaseLock.h"
#include "store/EngineErrors.h"
#include "store/Store.h"
#include "store/StoreError.h"
#include "store/StoreLocation.h"
#include "ui/ScriptedDialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace databaseChoiceFormNames = korvel::app::databaseChoiceFormNames;
namespace firstStartNames = korvel::app::firstStartNames;
using korvel::store::Engine;
using namespace korvel::testing;

namespace {

// The outer test sets this variable for the child process, and SetUp looks for it; any value that
// is not empty will do.
const char *insideMark = "KORVEL_TEST_ON_OWN_BUS";
const QString serverPassword = u"okul-sunucusu-41"_s;

// A session bus with nothing on it: no Secret Service, no service to start.
const char *busConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Runs inside the bus of ServerWithoutKeyring, with a home folder of its own.
class OnOwnBus : public ::testing::Test
{
protected:
    // Skipping here keeps the test body from running, so nothing touches the real home folder or
    // the user's own keyring.
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(insideMark))
            GTEST_SKIP() << "runs inside the D-Bus session of ServerWithoutKeyring";
        if (!testServer())
            GTEST_SKIP() << "PostgreSQL test server not started: run the test through ctest";
    }

    // Opens the database as at program start. The callback receives the window that start-up would
    // show; without an answer, any window is a failure, which is how the tests say that nothing
    // should be asked.
    korvel::app::OpenedDatabase start(const std::function<void(QDialog &)> &answer = {})
    {
        return korvel::app::openChosenDatabase(
            dialogs, keyring, settingsFile, program.path(), program.filePath(u"kullanici"_s), [&](QDialog &window) {
                ASSERT_TRUE(answer) << "no window was expected";
                answer(window);
            });
    }

    // With a server chosen, neither the local database file nor the lock file beside it may come
    // into being.
    void expectNoLocalFile()
    {
        const QString file = korvel::store::databasePath(program.path());
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_FALSE(QFile::exists(korvel::store::DatabaseLock::lockPath(file)));
    }

    // The keyring's failure, as the user reads it: Turkish, saying what to do.
    static void expectTurkishAdvice(const QString &text)
    {
        // What follows the heading may be raw engine text, so the advice is judged without it.
        // When the heading is absent, indexOf gives -1 and left(-1) returns the whole text.
        const QString shown = text.left(text.indexOf(korvel::store::detailsHeading));
        EXPECT_TRUE(shown.contains(u"anahtarlık"_s)) << text.toStdString();
        EXPECT_TRUE(shown.contains(u"~/.pgpass"_s)) << text.toStdString();
        EXPECT_FALSE(shown.contains(u"Unknown error"_s)) << text.toStdString();
    }

    QTemporaryDir program;
    // Lies in the shared home, unlike the program folder, which is new for each test. The first
    // test expects no saved choice, so it has to run before those that save one.
    const QString settingsFile = QDir::home().filePath(u".config/KORVEL/korvel.conf"_s);
    korvel::ui::ScriptedDialogs dialogs;
    korvel::app::DesktopKeyring keyring;
};

template <class T> T *control(QDialog &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

} // namespace

TEST(ServerWithoutKeyring, PostgreSQLChosenOnASessionBusWithoutASecretService)
{
    if (!testServer())
        GTEST_SKIP() << "PostgreSQL test server not started: run the test through ctest";
    QTemporaryDir home;
    const QString config = home.filePath(u"bus.conf"_s);
    {
        // The block closes the file, and so flushes it, before the bus reads it. The %1 in the
        // configuration becomes the private home, which puts the bus socket there.
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString::fromUtf8(busConfig).arg(home.path()).toUtf8());
    }
    QProcess inside;
    // Starts from a copy of this process's environment, so that the child keeps what ctest has set
    // up.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(insideMark), u"1"_s);
    environment.insert(u"HOME"_s, home.path());
    // The keyring daemon started later keeps its sockets there.
    const QString runtime = home.filePath(u"run"_s);
    ASSERT_TRUE(QDir().mkpath(runtime));
    // A runtime directory has to belong to its user alone, with mode 0700.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime);
    // Both variables would lead away from the private home: PGPASSFILE points libpq at another
    // password file, and XDG_CONFIG_HOME moves the settings that settingsFile expects under
    // .config.
    environment.remove(u"PGPASSFILE"_s);
    environment.remove(u"XDG_CONFIG_HOME"_s);
    inside.setProcessEnvironment(environment);
    inside.setProcessChannelMode(QProcess::MergedChannels);
    inside.start(u"dbus-run-session"_s,
        {u"--config-file="_s + config, u"--"_s, QCoreApplication::applicationFilePath(),
            u"--gtest_filter=OnOwnBus.*"_s});
    // Three minutes in place of QProcess's usual 30 seconds, as the child starts database clusters
    // of its own.
    ASSERT_TRUE(inside.waitForFinished(180000));
    const QString output = QString::fromUtf8(inside.readAll());
    EXPECT_EQ(inside.exitCode(), 0) << output.toStdString();
    // Skipped tests also end with exit code 0, so the count is what proves that the inner tests
    // ran. Adding a test to OnOwnBus means raising this number.
    EXPECT_TRUE(output.contains(u"[  PASSED  ] 4 tests."_s)) << output.toStdString();
}

TEST_F(OnOwnBus, PostgreSQLTheServerIsKeptWithPgpassAndOpenedWithoutALockOfTheFile)
{
    PrivateCluster cluster(serverPassword);
    const auto address = cluster.address();
    const auto typeServer = [&](QDialog &window) {
        control<QRadioButton>(window, databaseChoiceFormNames::onServer)->setChecked(true);
        control<QLineEdit>(window, databaseChoiceFormNames::host)->setText(address.host);
        control<QLineEdit>(window, databaseChoiceFormNames::port)->setText(QString::number(address.port));
        control<QLineEdit>(window, databaseChoiceFormNames::database)->setText(address.database);
        control<QLineEdit>(window, databaseChoiceFormNames::user)->setText(address.user);
        control<QLineEdit>(window, databaseChoiceFormNames::password)->setText(serverPassword);
    };
    const auto opened = start([&](QDialog &window) {
        typeServer(window);
        // The keyring first, as offered: there is none on this bus.
        control<QPushButton>(window, firstStartNames::goOnButton)->click();
        // The window stays unaccepted after the failure and nothing is saved, so the same window
        // can be corrected and tried again.
        EXPECT_NE(window.result(), QDialog::Accepted);
        ASSERT_EQ(dialogs.errors().size(), 1);
        expectTurkishAdvice(dialogs.errors().first());
        EXPECT_FALSE(korvel::store::hasDatabaseChoice(settingsFile));

        auto *place = control<QComboBox>(window, databaseChoiceFormNames::passwordPlace);
        place->setCurrentIndex(place->findText(u"~/.pgpass dosyasında (yalnız bu kullanıcı okur)"_s));
        // The answer is queued before the click because the question comes up while the click is
        // being handled.
        dialogs.answerQuestion(true);
        control<QPushButton>(window, firstStartNames::goOnButton)->click();
        EXPECT_EQ(window.result(), QDialog::Accepted);
    });
    // Still the one error from the keyring attempt; the second try added none.
    EXPECT_EQ(dialogs.errors().size(), 1) << dialogs.errors().join(u"\n"_s).toStdString();
    ASSERT_TRUE(opened.store->isOpen()) << opened.store->openError().toStdString();
    EXPECT_EQ(opened.store->engine(), Engine::PostgreSql);
    // The lock guards a local database file, so a server store comes without one.
    EXPECT_EQ(opened.lock, nullptr);
    EXPECT_TRUE(QFile::exists(QDir::home().filePath(u".pgpass"_s)));
    expectNoLocalFile();

    // The next start reads the password from ~/.pgpass (libpq itself), asks nothing.
    dialogs.clear();
    const auto again = start();
    ASSERT_TRUE(again.store->isOpen()) << again.store->openError().toStdString();
    EXPECT_EQ(again.store->engine(), Engine::PostgreSql);
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.errors().join(u"\n"_s).toStdString();
    expectNoLocalFile();
}

TEST_F(OnOwnBus, PostgreSQLAServerThatNeedsNoPasswordNeedsNoKeyring)
{
    // This server's address works without a password, so the missing keyring must not be brought
    // up at all.
    ServerDatabase database;
    korvel::store::DatabaseChoice choice;
    choice.engine = Engine::PostgreSql;
    choice.server = database.address();
    korvel::store::saveDatabaseChoice(settingsFile, choice);

    const auto opened = start();
    ASSERT_TRUE(opened.store->isOpen()) << opened.store->openError().toStdString();
    EXPECT_EQ(opened.store->engine(), Engine::PostgreSql);
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.errors().join(u"\n"_s).toStdString();
    expectNoLocalFile();
}

TEST_F(OnOwnBus, PostgreSQLWithTheKeyringGoneThePasswordIsAskedForThisStart)
{
    PrivateCluster cluster(serverPassword);
    korvel::store::DatabaseChoice choice;
    choice.engine = Engine::PostgreSql;
    choice.server = cluster.address();
    // The saved choice carries no password, which leaves the keyring, .pgpass or the user to
    // supply it.
    choice.server.password.clear();
    korvel::store::saveDatabaseChoice(settingsFile, choice);
    // An entry left by the earlier test in the shared home could let libpq in without asking.
    QFile::remove(QDir::home().filePath(u".pgpass"_s));

    dialogs.answerPassword(serverPassword);
    const auto opened = start();
    ASSERT_TRUE(opened.store->isOpen()) << opened.store->openError().toStdString();
    ASSERT_EQ(dialogs.passwordQuestions().size(), 1);
    expectTurkishAdvice(dialogs.passwordQuestions().first());
    EXPECT_TRUE(dialogs.passwordQuestions().first().contains(u"Parola eksik"_s))
        << dialogs.passwordQuestions().first().toStdString();
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u"\n"_s).toStdString();
}

TEST_F(OnOwnBus, AKeyringStartedAfterKorvelIsFoundWithoutARestart)
{
    // No connection is made to this address; it only identifies the entry in the keyring.
    const korvel::store::ServerAddress server{u"10.0.0.5"_s, 5432, u"korvel"_s, u"mudur"_s, {}};
    try {
        // The same keyring object is used again below, so this failure must not be remembered once
        // a service appears.
        keyring.password(server);
        ADD_FAILURE() << "a keyring answered on a bus without one";
    } catch (const korvel::store::StoreError &error) {
        expectTurkishAdvice(error.text());
    }

    // Debian's GNOME Keyring, started on this bus with a new keyring unlocked.
    QProcess daemon;
    daemon.start(u"gnome-keyring-daemon"_s, {u"--unlock"_s, u"--components=secrets"_s, u"--foreground"_s});
    ASSERT_TRUE(daemon.waitForStarted()) << "gnome-keyring is installed by scripts/install-deps.sh";
    daemon.write("okul-anahtarligi");
    daemon.waitForBytesWritten(5000);
    // With --unlock the daemon reads the keyring's password from its input up to the end, so it
    // waits until the channel is closed.
    daemon.closeWriteChannel();
    // Starts out filled so that the loop runs at least once. An answer clears it and ends the
    // loop; otherwise the 100 attempts, 100 ms apart, allow about ten seconds for the service to
    // appear.
    QString problem = u"no answer"_s;
    for (int attempt = 0; attempt < 100 && !problem.isEmpty(); ++attempt) {
        try {
            // A password that was not stored is an empty string, not an error, which tells it
            // apart from a keyring that does not answer.
            EXPECT_EQ(keyring.password(server), QString()) << "nothing stored yet";
            problem.clear();
        } catch (const korvel::store::StoreError &error) {
            problem = error.text();
            QThread::msleep(100);
        }
    }
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();

    keyring.storePassword(server, u"gizli-41"_s);
    EXPECT_EQ(keyring.password(server), u"gizli-41"_s);
    keyring.storePassword(server, u"yeni-42"_s);
    EXPECT_EQ(keyring.password(server), u"yeni-42"_s) << "the entry is replaced, not doubled";
    // Differs in the database name alone, which is enough to make it a separate entry.
    korvel::store::ServerAddress other = server;
    other.database = u"baska"_s;
    EXPECT_EQ(keyring.password(other), QString());
    daemon.terminate();
    daemon.waitForFinished();
}
