/*
 * Plays the very first start of the program: openChosenDatabase finds neither a database nor a
 * saved choice, shows a window, and the test answers it as the user would. The answer runs while
 * openChosenDatabase is still at work, so checks on the window stand inside the callback and
 * checks on the returned store, the files and the keyring come after it. Going on with a choice
 * that works saves it; cancelling falls back to a new database file and saves nothing.
 */
#include "MemoryKeyring.h"
#include "QStringPrinter.h"
#include "TestServer.h"
#include "app/DatabaseAtStart.h"
#include "app/DatabaseChoiceForm.h"
#include "app/FirstStartWindow.h"
#include "store/DatabaseChoice.h"
#include "store/Store.h"
#include "store/StoreLocation.h"
#include "ui/ScriptedDialogs.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using korvel::app::openChosenDatabase;
namespace databaseChoiceFormNames = korvel::app::databaseChoiceFormNames;
namespace firstStartNames = korvel::app::firstStartNames;
using korvel::store::Engine;
using namespace korvel::testing;

namespace {

// A program folder the user may write, with no database in it yet, and no
// choice saved: the very first start.
class FirstStartTest : public ::testing::Test
{
protected:
    // Starts as the program does; `answer` plays the user in the window.
    korvel::app::OpenedDatabase start(const std::function<void(QDialog &)> &answer)
    {
        // The callback takes the place of a user at the window, so an answer is expected to end
        // it, by a button or by reject(). All paths lie under root, which keeps the user's real
        // settings and database out of the test.
        return openChosenDatabase(
            dialogs, keyring, settingsFile, root.path(), root.filePath(u"kullanici"_s), [&](QDialog &window) {
                // Counted apart from the answer, so a test can tell a start that asked nothing
                // from one whose window was cancelled.
                ++windowsShown;
                answer(window);
            });
    }

    // Uses EXPECT_NE because gtest's ASSERT macros only work in functions returning void. A
    // failure prints the name that was looked for.
    template <class T> static T *control(QDialog &window, const QString &name)
    {
        T *found = window.findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Declared first, since settingsFile and database are built from its path during construction.
    QTemporaryDir root;
    // The folder ayarlar does not exist at first, so saving a choice also has to create it.
    const QString settingsFile = root.filePath(u"ayarlar/korvel.conf"_s);
    // Taken from the store's own rule for a program folder, so the tests do not repeat the file
    // name.
    const QString database = korvel::store::databasePath(root.path());
    korvel::ui::ScriptedDialogs dialogs;
    MemoryKeyring keyring;
    int windowsShown = 0;
};

} // namespace

TEST_F(FirstStartTest, TheWindowIsAskedWithItsLabelledBoxesAndTheFileIsItsDefault)
{
    start([this](QDialog &window) {
        EXPECT_EQ(window.objectName(), firstStartNames::window);
        EXPECT_TRUE(control<QRadioButton>(window, databaseChoiceFormNames::onThisComputer)->isChecked());
        EXPECT_FALSE(control<QLineEdit>(window, databaseChoiceFormNames::host)->isEnabled());
        // A label's buddy is the box that its shortcut key moves to. The lists are compared in
        // order, so a box without a label, or labels made in another order, fails.
        QStringList buddies;
        for (const QLabel *label : window.findChildren<QLabel *>())
            if (label->buddy())
                buddies.append(label->buddy()->objectName());
        const QStringList boxes{databaseChoiceFormNames::host, databaseChoiceFormNames::port,
            databaseChoiceFormNames::database, databaseChoiceFormNames::user, databaseChoiceFormNames::password,
            databaseChoiceFormNames::passwordPlace};
        EXPECT_EQ(buddies, boxes);
        // Tab goes down the form, then to the buttons.
        const QStringList inOrder = boxes
            + QStringList{
                databaseChoiceFormNames::tryButton, firstStartNames::goOnButton, firstStartNames::cancelButton};
        QStringList chain;
        // The focus chain is a ring, so the walk ends when it is back at the window. Widgets
        // outside inOrder, such as the radio buttons, are passed over.
        for (QWidget *w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
            if (inOrder.contains(w->objectName()))
                chain.append(w->objectName());
        EXPECT_EQ(chain, inOrder);
        // Ends the window without making a choice, so that start() can return.
        window.reject();
    });
    EXPECT_EQ(windowsShown, 1);
}

TEST_F(FirstStartTest, TheFileChosenIsMadeAsAlwaysAndTheChoiceKept)
{
    const auto opened
        = start([this](QDialog &window) { control<QPushButton>(window, firstStartNames::goOnButton)->click(); });
    EXPECT_EQ(windowsShown, 1);
    ASSERT_TRUE(opened.store->isOpen()) << opened.store->openError().toStdString();
    EXPECT_EQ(opened.store->engine(), Engine::Sqlite);
    EXPECT_EQ(opened.store->filePath(), database);
    EXPECT_TRUE(QFileInfo::exists(database));
    // Accepting the default counts as a choice too. loadDatabaseChoice could not show this, as it
    // answers Sqlite even when nothing is saved.
    EXPECT_TRUE(korvel::store::hasDatabaseChoice(settingsFile));
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // The next start has a database: nothing is asked.
    const auto again = start([](QDialog &) {});
    EXPECT_EQ(windowsShown, 1);
}

// Cancelling still has to leave the program with a database it can use, so the file is made
// although no choice is recorded.
TEST_F(FirstStartTest, CancelledTheFileIsMadeAndNothingIsKept)
{
    const auto opened
        = start([this](QDialog &window) { control<QPushButton>(window, firstStartNames::cancelButton)->click(); });
    EXPECT_EQ(opened.store->engine(), Engine::Sqlite);
    EXPECT_TRUE(QFileInfo::exists(database));
    EXPECT_FALSE(korvel::store::hasDatabaseChoice(settingsFile));
}

TEST_F(FirstStartTest, PostgreSQLTheServerChosenIsTheStoreAndKeptWithoutItsPassword)
{
    if (!testServer())
        GTEST_SKIP() << "PostgreSQL test server not started: run the test through ctest";
    ServerDatabase server;
    const auto &address = server.address();
    // Made up for this test, and distinctive enough to be searched for in the settings file
    // afterwards.
    const QString password = u"sunucu-parolasi-42"_s;
    const auto opened = start([&](QDialog &window) {
        control<QRadioButton>(window, databaseChoiceFormNames::onServer)->setChecked(true);
        control<QLineEdit>(window, databaseChoiceFormNames::host)->setText(address.host);
        control<QLineEdit>(window, databaseChoiceFormNames::port)->setText(QString::number(address.port));
        control<QLineEdit>(window, databaseChoiceFormNames::database)->setText(address.database);
        control<QLineEdit>(window, databaseChoiceFormNames::user)->setText(address.user);
        control<QLineEdit>(window, databaseChoiceFormNames::password)->setText(password);
        control<QPushButton>(window, firstStartNames::goOnButton)->click();
        // The button accepts the window only once the server has answered; the test after this one
        // covers the other case.
        EXPECT_EQ(window.result(), QDialog::Accepted);
    });

    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.errors().join(u"\n"_s).toStdString();
    ASSERT_TRUE(opened.store->isOpen()) << opened.store->openError().toStdString();
    EXPECT_EQ(opened.store->engine(), Engine::PostgreSql);
    // For a server the store's location is the same text that describe() gives, which is also the
    // name of the password in the keyring.
    EXPECT_EQ(opened.store->location(), address.describe());
    const auto choice = korvel::store::loadDatabaseChoice(settingsFile);
    EXPECT_EQ(choice.engine, Engine::PostgreSql);
    EXPECT_EQ(choice.server.describe(), address.describe());
    EXPECT_EQ(keyring.passwords.value(address.describe()), password);
    QFile settings(settingsFile);
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_FALSE(settings.readAll().contains(password.toUtf8()));
}

TEST_F(FirstStartTest, AServerThatDoesNotAnswerKeepsTheWindowOpenAndNothingIsKept)
{
    const auto opened = start([this](QDialog &window) {
        control<QRadioButton>(window, databaseChoiceFormNames::onServer)->setChecked(true);
        control<QLineEdit>(window, databaseChoiceFormNames::host)->setText(u"127.0.0.1"_s);
        control<QLineEdit>(window, databaseChoiceFormNames::port)->setText(u"1"_s);
        control<QPushButton>(window, firstStartNames::goOnButton)->click();
        // A QDialog's result is 0 until it is ended, the same value as Rejected, so this can only
        // rule out that the window was accepted.
        EXPECT_NE(window.result(), QDialog::Accepted);
        // Inside the lambda a failed ASSERT leaves only the lambda; the checks after start() still
        // run.
        ASSERT_EQ(dialogs.errors().size(), 1);
        EXPECT_TRUE(dialogs.errors().first().contains(u"bağlanılamadı"_s)) << dialogs.errors().first().toStdString();
        // The same window takes a second answer: after the error the user can still cancel and
        // gets the file.
        control<QPushButton>(window, firstStartNames::cancelButton)->click();
    });
    EXPECT_FALSE(korvel::store::hasDatabaseChoice(settingsFile));
    EXPECT_EQ(opened.store->engine(), Engine::Sqlite);
    EXPECT_TRUE(QFileInfo::exists(database));
}
