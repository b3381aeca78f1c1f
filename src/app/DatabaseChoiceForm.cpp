/*
 * Lets the user choose between the file on this computer and a PostgreSQL server, try that server
 * and keep the answer. The widgets hold the choice: typedChoice reads them afresh on each call and
 * leaves the password out, and typedServerWithPassword adds it from the box or the keyring.
 * openTypedServer builds on that, both for the try button and for the windows that embed the form.
 * saveChoice stores the password before the settings, so a password that is declined or cannot be
 * stored leaves the saved choice as it was.
 */
#include "app/DatabaseChoiceForm.h"

#include "store/EngineErrors.h"
#include "store/FileRecognition.h"
#include "store/PasswordFile.h"
#include "store/Store.h"
#include "store/StoreError.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::app {

namespace {

// In the order of store::PasswordPlace.
QStringList passwordPlaces()
{
    // showChoice and typedChoice cast between the list index and the enum value. Moving a text
    // here without moving its enum value would save another place than the one the user reads.
    return {u"Anahtarlıkta (masaüstünün parola kasası)"_s, u"~/.pgpass dosyasında (yalnız bu kullanıcı okur)"_s,
        u"Hiçbir yerde: her açılışta sorulsun"_s};
}

} // namespace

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
    , m_passwordPlace(ui::fixedList(databaseChoiceFormNames::passwordPlace, passwordPlaces()))
    , m_tryButton(ui::button(databaseChoiceFormNames::tryButton, u"Bağlantıyı Dene"_s))
{
    // The box starts empty even when a password is stored: showChoice fills in the address and the
    // password's place, never the password itself.
    m_password->setEchoMode(QLineEdit::Password);
    m_host->setMinimumWidth(260);

    auto *form = new QFormLayout;
    form->addRow(ui::labelFor(u"Sunucu"_s, m_host), m_host);
    form->addRow(ui::labelFor(u"Port"_s, m_port), m_port);
    form->addRow(ui::labelFor(u"Veritabanı"_s, m_database), m_database);
    form->addRow(ui::labelFor(u"Kullanıcı"_s, m_user), m_user);
    form->addRow(ui::labelFor(u"Parola"_s, m_password), m_password);
    form->addRow(ui::labelFor(u"Parolanın yeri"_s, m_passwordPlace), m_passwordPlace);
    auto *tryRow = new QHBoxLayout;
    tryRow->addWidget(m_tryButton);
    tryRow->addStretch();
    form->addRow(QString(), tryRow);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_onThisComputer);
    layout->addWidget(m_onServer);
    layout->addLayout(form);

    // One connection is enough for both radio buttons: they share this widget as parent, and Qt
    // makes such buttons exclusive by default, so choosing the other one toggles this one too.
    connect(m_onServer, &QRadioButton::toggled, this, [this] { followChoice(); });
    connect(m_tryButton, &QPushButton::clicked, this,
        [this] { ui::runGuarded(m_dialogs, this, [this] { tryConnection(); }); });
    showChoice(store::loadDatabaseChoice(m_settingsFile));
}

void DatabaseChoiceForm::showChoice(const store::DatabaseChoice &choice)
{
    (choice.engine == store::Engine::PostgreSql ? m_onServer : m_onThisComputer)->setChecked(true);
    m_host->setText(choice.server.host);
    m_port->setText(QString::number(choice.server.port));
    m_database->setText(choice.server.database);
    m_user->setText(choice.server.user);
    m_passwordPlace->setCurrentIndex(int(choice.passwordPlace));
    // Needed although toggled is connected: when the file is the saved choice, the server button
    // may never change state, so no signal comes and the server boxes would stay enabled.
    followChoice();
}

void DatabaseChoiceForm::followChoice()
{
    // The casts give the braced list one element type; with the mixed pointer types the loop would
    // not compile.
    for (QWidget *box : {static_cast<QWidget *>(m_host), static_cast<QWidget *>(m_port),
             static_cast<QWidget *>(m_database), static_cast<QWidget *>(m_user), static_cast<QWidget *>(m_password),
             static_cast<QWidget *>(m_passwordPlace), static_cast<QWidget *>(m_tryButton)})
        box->setEnabled(serverChosen());
}

bool DatabaseChoiceForm::serverChosen() const
{
    return m_onServer->isChecked();
}

// Reads the boxes as they stand, without checking them: saveChoice is what refuses an address that
// is not whole. The last field, the password, is left empty on purpose, so a choice can be saved
// or shown without carrying it. A port that is not a number, such as an empty box, becomes 0.
store::DatabaseChoice DatabaseChoiceForm::typedChoice() const
{
    store::DatabaseChoice choice;
    choice.engine = serverChosen() ? store::Engine::PostgreSql : store::Engine::Sqlite;
    choice.server = {
        m_host->text().trimmed(), m_port->text().toInt(), m_database->text().trimmed(), m_user->text().trimmed(), {}};
    // An empty selection has index -1, which is no enum value; it is raised to 0, the first place
    // in the list.
    choice.passwordPlace = store::PasswordPlace(std::max(0, m_passwordPlace->currentIndex()));
    return choice;
}

store::ServerAddress DatabaseChoiceForm::typedServerWithPassword()
{
    const store::DatabaseChoice choice = typedChoice();
    store::ServerAddress server = choice.server;
    server.password = m_password->text();
    // Cleared on every call, so that a keyring failure from an earlier attempt does not turn up in
    // the message of a later, unrelated one.
    m_keyringProblem.clear();
    // A server that needs no password needs no keyring: a keyring that
    // cannot be read only matters when the server refuses the connection.
    if (server.password.isEmpty() && choice.passwordPlace == store::PasswordPlace::Keyring) {
        try {
            server.password = m_keyring.password(server);
        } catch (const store::StoreError &error) {
            // Kept rather than passed on: the attempt continues with an empty password, and
            // openTypedServer shows this text only if the server then refuses.
            m_keyringProblem = error.text();
        }
    }
    return server;
}

std::unique_ptr<store::Store> DatabaseChoiceForm::openTypedServer(store::Store::OpenMode mode)
{
    // A failed connection still gives a Store object, which holds the reason in openError, so
    // success is judged by isOpen and not by the pointer.
    auto store = store::Store::openServer(typedServerWithPassword(), mode);
    if (store->isOpen())
        return store;
    // Both reasons are shown together, because a refused login may only be the result of the
    // keyring giving no password.
    m_dialogs.error(this, store::joinErrors(m_keyringProblem, store->openError()));
    return nullptr;
}

// Only reads: an empty database is told so, and left empty.
void DatabaseChoiceForm::tryConnection()
{
    const auto store = openTypedServer(store::Store::OpenMode::ReadOnly);
    if (!store)
        return;
    const QString where = store->server().describe();
    if (store::recogniseFile(*store) != store::FileKind::Empty) {
        m_dialogs.message(this, u"\"%1\" veritabanına bağlanıldı; veritabanı KORVEL'in."_s.arg(where));
        return;
    }
    // Asked only of an empty database, where the tables are still to be created. PostgreSQL
    // answers for the connected user and the schema new tables would go to, so the missing right
    // shows up now and not at the next start.
    const bool canCreate = store->query(u"select has_schema_privilege(current_schema(), 'CREATE')"_s).value(0).toBool();
    m_dialogs.message(this,
        canCreate ? u"\"%1\" veritabanına bağlanıldı. Veritabanı boş: KORVEL tablolarını bu seçimle ilk açılışında "
                    "kurar. Deneme hiçbir şey yazmadı."_s.arg(where)
                  : u"\"%1\" veritabanına bağlanıldı, ama veritabanı boş ve \"%2\" kullanıcısı orada tablo "
                    "kuramaz. Okulun bilişim sorumlusu veritabanının sahibini bu kullanıcı yapmalı (ALTER DATABASE "
                    "… OWNER TO …). Deneme hiçbir şey yazmadı."_s.arg(where, store->server().user));
}

bool DatabaseChoiceForm::saveChoice()
{
    const store::DatabaseChoice choice = typedChoice();
    if (choice.engine == store::Engine::PostgreSql) {
        // The password is not among the required fields, since a server may need none. When the
        // file on this computer is chosen, neither this check nor the password step runs.
        if (choice.server.host.isEmpty() || choice.server.database.isEmpty() || choice.server.user.isEmpty()) {
            m_dialogs.error(this, u"Sunucuyu, veritabanını ve kullanıcıyı yazın; seçim kaydedilmedi."_s);
            return false;
        }
        // Comes before the settings are written: answering no to the password file ends here with
        // nothing saved.
        if (!savePassword(choice))
            return false;
    }
    // The typed address is handed over for either engine, so it goes along even when the file on
    // this computer is chosen.
    store::saveDatabaseChoice(m_settingsFile, choice);
    // From here on an empty box makes typedServerWithPassword look in the keyring, if that is the
    // chosen place.
    m_password->clear();
    return true;
}

// An empty password (a server that needs none) is kept nowhere.
bool DatabaseChoiceForm::savePassword(const store::DatabaseChoice &choice)
{
    const QString password = m_password->text();
    if (password.isEmpty() || choice.passwordPlace == store::PasswordPlace::AskEachStart)
        return true;
    if (choice.passwordPlace == store::PasswordPlace::Keyring) {
        m_keyring.storePassword(choice.server, password);
        return true;
    }
    const QString file = store::passwordFilePath();
    if (!m_dialogs.question(this, ui::Title(u"Parola"_s),
            u"Parola \"%1\" dosyasına yazılsın mı? Dosyayı yalnız siz okuyabilirsiniz (izinleri 0600); "
            "PostgreSQL'in kendi programları (psql, pg_dump) da parolayı oradan okur.\n\nHayır: hiçbir şey "
            "kaydedilmez."_s.arg(file)))
        return false;
    // The server in the choice has no password, so a copy takes it for the file while the choice
    // itself stays without one.
    store::ServerAddress server = choice.server;
    server.password = password;
    store::savePasswordInFile(file, server);
    return true;
}

} // namespace korvel::app
