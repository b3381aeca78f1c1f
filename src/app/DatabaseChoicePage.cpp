#include "app/DatabaseChoicePage.h"

#include "store/DatabaseCopy.h"
#include "store/Store.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "ui/Widgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::app {

DatabaseChoicePage::DatabaseChoicePage(
    ui::Dialogs &dialogs, Keyring &keyring, store::Store &current, QString settingsFile, QWidget *parent)
    : QWidget(parent)
    , m_dialogs(dialogs)
    , m_keyring(keyring)
    , m_current(current)
    , m_settingsFile(std::move(settingsFile))
    , m_onThisComputer(ui::radio(u"bu_bilgisayarda"_s, u"Bu bilgisayarda"_s))
    , m_onServer(ui::radio(u"okul_sunucusunda"_s, u"Okul sunucusunda (PostgreSQL)"_s))
    , m_host(ui::textBox(u"sunucu"_s))
    , m_port(ui::numberBox(u"port"_s))
    , m_database(ui::textBox(u"veritabani"_s))
    , m_user(ui::textBox(u"kullanici"_s))
    , m_password(ui::textBox(u"parola"_s))
    , m_tryButton(ui::button(u"baglantiyi_dene"_s, u"Bağlantıyı Dene"_s))
    , m_saveButton(ui::button(u"veritabani_kaydet"_s, u"Kaydet"_s))
    , m_copyButton(ui::button(u"sunucuya_aktar"_s, u"Sunucuya Aktar"_s))
{
    setObjectName(u"veritabani_secimi"_s);
    m_password->setEchoMode(QLineEdit::Password);
    m_host->setMinimumWidth(260);

    auto *form = new QFormLayout;
    form->addRow(ui::labelFor(u"Sunucu"_s, m_host), m_host);
    form->addRow(ui::labelFor(u"Port"_s, m_port), m_port);
    form->addRow(ui::labelFor(u"Veritabanı"_s, m_database), m_database);
    form->addRow(ui::labelFor(u"Kullanıcı"_s, m_user), m_user);
    form->addRow(ui::labelFor(u"Parola"_s, m_password), m_password);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_tryButton);
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_copyButton);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_onThisComputer);
    layout->addWidget(m_onServer);
    layout->addLayout(form);
    layout->addWidget(new QLabel(u"Parola bu bilgisayarın anahtarlığında saklanır. Seçim KORVEL'in bir sonraki "
                                 "açılışında geçerli olur."_s));
    layout->addLayout(buttons);
    layout->addStretch();

    const auto guarded = [this](void (DatabaseChoicePage::*handler)()) {
        return [this, handler] { ui::runGuarded(m_dialogs, this, [this, handler] { (this->*handler)(); }); };
    };
    connect(m_onServer, &QRadioButton::toggled, this, [this] { followChoice(); });
    connect(m_tryButton, &QPushButton::clicked, this, guarded(&DatabaseChoicePage::tryConnection));
    connect(m_saveButton, &QPushButton::clicked, this, guarded(&DatabaseChoicePage::saveChoice));
    connect(m_copyButton, &QPushButton::clicked, this, guarded(&DatabaseChoicePage::copyToServer));
    showChoice(store::loadDatabaseChoice(m_settingsFile));
}

void DatabaseChoicePage::showChoice(const store::DatabaseChoice &choice)
{
    (choice.engine == store::Engine::PostgreSql ? m_onServer : m_onThisComputer)->setChecked(true);
    m_host->setText(choice.server.host);
    m_port->setText(QString::number(choice.server.port));
    m_database->setText(choice.server.database);
    m_user->setText(choice.server.user);
    followChoice();
}

void DatabaseChoicePage::followChoice()
{
    for (QWidget *box : {static_cast<QWidget *>(m_host), static_cast<QWidget *>(m_port),
             static_cast<QWidget *>(m_database), static_cast<QWidget *>(m_user), static_cast<QWidget *>(m_password),
             static_cast<QWidget *>(m_tryButton), static_cast<QWidget *>(m_copyButton)})
        box->setEnabled(m_onServer->isChecked());
}

store::DatabaseChoice DatabaseChoicePage::typedChoice() const
{
    store::DatabaseChoice choice;
    choice.engine = m_onServer->isChecked() ? store::Engine::PostgreSql : store::Engine::Sqlite;
    choice.server = {
        m_host->text().trimmed(), m_port->text().toInt(), m_database->text().trimmed(), m_user->text().trimmed(), {}};
    return choice;
}

store::ServerAddress DatabaseChoicePage::typedServerWithPassword()
{
    store::ServerAddress server = typedChoice().server;
    server.password = m_password->text().isEmpty() ? m_keyring.password(server) : m_password->text();
    return server;
}

void DatabaseChoicePage::copyToServer()
{
    if (m_current.engine() != store::Engine::Sqlite) {
        m_dialogs.error(this, u"KORVEL şu anda zaten sunucudaki veritabanını kullanıyor; aktarılacak bir dosya yok."_s);
        return;
    }
    const store::ServerAddress server = typedServerWithPassword();
    const auto target = store::Store::openServer(server);
    if (!target->isOpen()) {
        m_dialogs.error(this, target->openError());
        return;
    }
    store::copyDatabase(m_current, *target);
    m_dialogs.message(this,
        u"\"%1\" veritabanındaki bütün kayıtlar \"%2\" veritabanına aktarıldı. Sunucuyu "
        "kullanmak için \"Okul sunucusunda (PostgreSQL)\" seçimini kaydedin."_s.arg(
            m_current.location(), server.describe()));
}

void DatabaseChoicePage::tryConnection()
{
    const store::ServerAddress server = typedServerWithPassword();
    const auto store = store::Store::openServer(server);
    if (!store->isOpen()) {
        m_dialogs.error(this, store->openError());
        return;
    }
    m_dialogs.message(this, u"\"%1\" veritabanına bağlanıldı; veritabanı KORVEL'in."_s.arg(server.describe()));
}

void DatabaseChoicePage::saveChoice()
{
    const store::DatabaseChoice choice = typedChoice();
    if (choice.engine == store::Engine::PostgreSql) {
        if (choice.server.host.isEmpty() || choice.server.database.isEmpty() || choice.server.user.isEmpty()) {
            m_dialogs.error(this, u"Sunucuyu, veritabanını ve kullanıcıyı yazın; seçim kaydedilmedi."_s);
            return;
        }
        if (!m_password->text().isEmpty())
            m_keyring.storePassword(choice.server, m_password->text());
    }
    store::saveDatabaseChoice(m_settingsFile, choice);
    m_password->clear();
    m_dialogs.message(this,
        choice.engine == store::Engine::PostgreSql
            ? u"Seçim kaydedildi: KORVEL bir sonraki açılışında \"%1\" veritabanını kullanacak."_s.arg(
                choice.server.describe())
            : u"Seçim kaydedildi: KORVEL bir sonraki açılışında bu bilgisayardaki veritabanını "
              "kullanacak."_s);
}

} // namespace korvel::app
