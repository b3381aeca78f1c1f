#include "QStringPrinter.h"
#include "WindowFixture.h"
#include "app/DatabaseChoicePage.h"
#include "store/DatabaseChoice.h"
#include "store/StoreError.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using korvel::app::DatabaseChoicePage;
using korvel::store::Engine;
using namespace korvel::testing;

namespace {

// A keyring in memory, or none at all, as on a desktop without one.
class MemoryKeyring : public korvel::app::Keyring
{
public:
    QString password(const korvel::store::ServerAddress &server) override
    {
        requireAvailable();
        return passwords.value(server.describe());
    }
    void storePassword(const korvel::store::ServerAddress &server, const QString &password) override
    {
        requireAvailable();
        passwords.insert(server.describe(), password);
    }
    void requireAvailable() const
    {
        if (!available)
            throw korvel::store::StoreError(u"anahtarlık yok"_s);
    }

    QHash<QString, QString> passwords;
    bool available = true;
};

class DatabaseChoicePageTest : public WindowFixture
{
protected:
    void typeServer(DatabaseChoicePage &page, const QString &password)
    {
        control<QRadioButton>(&page, u"okul_sunucusunda"_s)->setChecked(true);
        control<QLineEdit>(&page, u"sunucu"_s)->setText(u"10.0.0.5"_s);
        control<QLineEdit>(&page, u"port"_s)->setText(u"5433"_s);
        control<QLineEdit>(&page, u"veritabani"_s)->setText(u"korvel_okul"_s);
        control<QLineEdit>(&page, u"kullanici"_s)->setText(u"mudur"_s);
        control<QLineEdit>(&page, u"parola"_s)->setText(password);
    }

    QTemporaryDir folder;
    const QString settingsFile = folder.filePath(u"korvel.conf"_s);
    MemoryKeyring keyring;
};

} // namespace

TEST_F(DatabaseChoicePageTest, TheServerChoiceIsKeptWithoutItsPasswordWhichGoesToTheKeyring)
{
    DatabaseChoicePage page(dialogs, keyring, db.store(), settingsFile);
    EXPECT_TRUE(control<QRadioButton>(&page, u"bu_bilgisayarda"_s)->isChecked());
    EXPECT_FALSE(control<QLineEdit>(&page, u"sunucu"_s)->isEnabled());
    typeServer(page, u"gizli-parola-123"_s);
    control<QPushButton>(&page, u"veritabani_kaydet"_s)->click();

    EXPECT_EQ(dialogs.messages(),
        QStringList{u"Seçim kaydedildi: KORVEL bir sonraki açılışında "
                    "\"mudur@10.0.0.5:5433/korvel_okul\" veritabanını kullanacak."_s});
    const auto choice = korvel::store::loadDatabaseChoice(settingsFile);
    EXPECT_EQ(choice.engine, Engine::PostgreSql);
    EXPECT_EQ(choice.server.describe(), u"mudur@10.0.0.5:5433/korvel_okul"_s);
    EXPECT_EQ(keyring.passwords.value(u"mudur@10.0.0.5:5433/korvel_okul"_s), u"gizli-parola-123"_s);
    QFile file(settingsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("gizli-parola-123"));
    EXPECT_TRUE(control<QLineEdit>(&page, u"parola"_s)->text().isEmpty());

    // Shown again as saved.
    DatabaseChoicePage again(dialogs, keyring, db.store(), settingsFile);
    EXPECT_TRUE(control<QRadioButton>(&again, u"okul_sunucusunda"_s)->isChecked());
    EXPECT_EQ(control<QLineEdit>(&again, u"port"_s)->text(), u"5433"_s);
}

TEST_F(DatabaseChoicePageTest, WithoutAKeyringNothingIsSavedAndTheUserIsTold)
{
    keyring.available = false;
    DatabaseChoicePage page(dialogs, keyring, db.store(), settingsFile);
    typeServer(page, u"gizli"_s);
    control<QPushButton>(&page, u"veritabani_kaydet"_s)->click();
    EXPECT_EQ(dialogs.errors(), QStringList{u"anahtarlık yok"_s});
    EXPECT_EQ(korvel::store::loadDatabaseChoice(settingsFile).engine, Engine::Sqlite);
}

TEST_F(DatabaseChoicePageTest, AServerThatCannotBeReachedIsNamedByTheTry)
{
    DatabaseChoicePage page(dialogs, keyring, db.store(), settingsFile);
    typeServer(page, u"gizli"_s);
    control<QLineEdit>(&page, u"sunucu"_s)->setText(u"127.0.0.1"_s);
    control<QLineEdit>(&page, u"port"_s)->setText(u"1"_s);
    control<QPushButton>(&page, u"baglantiyi_dene"_s)->click();
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().startsWith(u"\"mudur@127.0.0.1:1/korvel_okul\" veritabanına bağlanılamadı"_s))
        << dialogs.errors().first().toStdString();
    EXPECT_FALSE(dialogs.errors().first().contains(u"gizli"_s));
}
