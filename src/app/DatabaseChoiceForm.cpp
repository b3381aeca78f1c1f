/*
 * Turns the saved database choice into radio buttons and text boxes, and what is typed there back
 * into a choice, an open server store or saved settings. The constructor loads the settings file
 * into the boxes, and the server boxes can be used only while the server is chosen. Trying,
 * opening and saving all read the boxes through typedChoice, so they agree on the address. The
 * password takes its own path: from its box, or from the keyring when the box is empty, and it is
 * never part of the choice written to the settings file.
 */
#include "app/DatabaseChoiceForm.h"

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

DatabaseChoiceForm::DatabaseChoiceForm(ui::Dialogs &dialogs, Keyring &keyring, QString settingsFile, QWidget *parent)
    : QWidget(parent)
    , m_dialogs(dialogs)
    , m_keyring(keyring)
    , m_settingsFile(std::move(settingsFile))
    , m_onThisComputer(ui::radio(databaseChoiceFormNames::onThisComputer, u"Bu bilgisayarda"_s))
    , m_onServer(ui::radio(databaseChoiceFormNames::onServer, u"Okul sunucusunda (PostgreSQL)"_s))
    , m_host(ui::textBox(databaseChoiceFormNames::host))
    , m_port(ui::numberBox(databaseChoiceFormNames::port))
    , m_database(ui::textBox(databaseChoiceFormNames::database))
    , m_user(ui::textBox(databaseChoiceFormNames::user))
    , m_password(ui::textBox(databaseChoiceFormNames::password))
    , m_tryButton(ui::button(databaseChoiceFormNames::tryButton, u"Bağlantıyı Dene"_s))
{
    m_password->setEchoMode(QLineEdit::Password);
    m_host->setMinimumWidth(260);

    auto *form = new QFormLayout;
    form->addRow(ui::labelFor(u"Sunucu"_s, m_host), m_host);
    form->addRow(ui::labelFor(u"Port"_s, m_port), m_port);
    form->addRow(ui::labelFor(u"Veritabanı"_s, m_database), m_database);
    form->addRow(ui::labelFor(u"Kullanıcı"_s, m_user), m_user);
    form->addRow(ui::labelFor(u"Parola"_s, m_password), m_password);
    auto *tryRow = new QHBoxLayout;
    tryRow->addWidget(m_tryButton);
    tryRow->addStretch();
    form->addRow(QString(), tryRow);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_onThisComputer);
    layout->addWidget(m_onServer);
    layout->addLayout(form);

    // One connection is enough for both buttons: choosing either one toggles the server button, on
    // or off.
    connect(m_onServer, &QRadioButton::toggled, this, [this] { followChoice(); });
    connect(m_tryButton, &QPushButton::clicked, this,
        [this] { ui::runGuarded(m_dialogs, this, [this] { tryConnection(); }); });
    // Comes after the connections and the layout, as it sets the buttons and boxes that these
    // serve.
    showChoice(store::loadDatabaseChoice(m_settingsFile));
}

void DatabaseChoiceForm::showChoice(const store::DatabaseChoice &choice)
{
    (choice.engine == store::Engine::PostgreSql ? m_onServer : m_onThisComputer)->setChecked(true);
    m_host->setText(choice.server.host);
    m_port->setText(QString::number(choice.server.port));
    m_database->setText(choice.server.database);
    m_user->setText(choice.server.user);
    // Called outright because toggled is emitted only on a change: when the file is chosen and the
    // server button was already off, nothing else would disable the boxes.
    followChoice();
}

void DatabaseChoiceForm::followChoice()
{
    // The casts give the list one element type; the boxes and the button are different classes.
    for (QWidget *box :
        {static_cast<QWidget *>(m_host), static_cast<QWidget *>(m_port), static_cast<QWidget *>(m_database),
            static_cast<QWidget *>(m_user), static_cast<QWidget *>(m_password), static_cast<QWidget *>(m_tryButton)})
        box->setEnabled(serverChosen());
}

bool DatabaseChoiceForm::serverChosen() const
{
    return m_onServer->isChecked();
}

store::DatabaseChoice DatabaseChoiceForm::typedChoice() const
{
    store::DatabaseChoice choice;
    choice.engine = serverChosen() ? store::Engine::PostgreSql : store::Engine::Sqlite;
    // The empty last field is the password, left out so that it cannot reach the settings file.
    // Spaces around the names are dropped, so " okul " becomes "okul"; a port that is not a number
    // becomes 0.
    choice.server = {
        m_host->text().trimmed(), m_port->text().toInt(), m_database->text().trimmed(), m_user->text().trimmed(), {}};
    return choice;
}

store::ServerAddress DatabaseChoiceForm::typedServerWithPassword()
{
    store::ServerAddress server = typedChoice().server;
    // An empty box means "use the stored one", looked up by the typed address. A typed password is
    // used as it stands, untrimmed, since spaces may belong to it.
    server.password = m_password->text().isEmpty() ? m_keyring.password(server) : m_password->text();
    return server;
}

std::unique_ptr<store::Store> DatabaseChoiceForm::openTypedServer()
{
    auto store = store::Store::openServer(typedServerWithPassword());
    if (store->isOpen())
        return store;
    m_dialogs.error(this, store->openError());
    return nullptr;
}

void DatabaseChoiceForm::tryConnection()
{
    // The store lives only as long as this if, so trying a connection leaves nothing open and
    // saves nothing.
    if (const auto store = openTypedServer())
        m_dialogs.message(
            this, u"\"%1\" veritabanına bağlanıldı; veritabanı KORVEL'in."_s.arg(store->server().describe()));
}

bool DatabaseChoiceForm::saveChoice()
{
    const store::DatabaseChoice choice = typedChoice();
    if (choice.engine == store::Engine::PostgreSql) {
        if (choice.server.host.isEmpty() || choice.server.database.isEmpty() || choice.server.user.isEmpty()) {
            m_dialogs.error(this, u"Sunucuyu, veritabanını ve kullanıcıyı yazın; seçim kaydedilmedi."_s);
            return false;
        }
        // An empty box leaves the keyring as it is. The password goes first: when storing it
        // raises an error, the settings file still holds the earlier choice.
        if (!m_password->text().isEmpty())
            m_keyring.storePassword(choice.server, m_password->text());
    }
    store::saveDatabaseChoice(m_settingsFile, choice);
    // From here on the empty box makes typedServerWithPassword read the keyring.
    m_password->clear();
    return true;
}

} // namespace korvel::app
