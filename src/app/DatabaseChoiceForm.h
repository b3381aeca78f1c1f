#pragma once

#include "app/Keyring.h"
#include "store/DatabaseChoice.h"
#include "store/Store.h"

#include <QString>
#include <QWidget>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace korvel::ui {
class Dialogs;
}

namespace korvel::app::databaseChoiceFormNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString onThisComputer = QStringLiteral("bu_bilgisayarda");
inline const QString onServer = QStringLiteral("okul_sunucusunda");
inline const QString host = QStringLiteral("sunucu");
inline const QString port = QStringLiteral("port");
inline const QString database = QStringLiteral("veritabani");
inline const QString user = QStringLiteral("kullanici");
inline const QString password = QStringLiteral("parola");
inline const QString passwordPlace = QStringLiteral("parola_yeri");
inline const QString tryButton = QStringLiteral("baglantiyi_dene");

} // namespace korvel::app::databaseChoiceFormNames

namespace korvel::app {

// Where this computer's database is: the file here or the school's server,
// the server's address, its password and where that is kept, and
// "Bağlantıyı Dene". Shown by the "Veritabanı" page and at the first start.
class DatabaseChoiceForm : public QWidget
{
public:
    DatabaseChoiceForm(ui::Dialogs &dialogs, Keyring &keyring, QString settingsFile, QWidget *parent = nullptr);

    bool serverChosen() const;
    QRadioButton *serverButton() const { return m_onServer; }
    store::DatabaseChoice typedChoice() const;
    // The typed address with the typed password, or else the keyring's when
    // the keyring is its place. With none, libpq reads ~/.pgpass itself.
    store::ServerAddress typedServerWithPassword();
    // The typed server opened; nothing, the user told why, when it does not
    // open. Read-only opens only look: an empty database stays empty.
    std::unique_ptr<store::Store> openTypedServer(store::Store::OpenMode mode = store::Store::OpenMode::ReadWrite);
    // Keeps the choice in the settings file and a typed password in its
    // place (the password file only once the user agrees). False, the user
    // told why, when the server's address is not whole or the user declines;
    // raises a StoreError when either cannot be written.
    bool saveChoice();

private:
    void showChoice(const store::DatabaseChoice &choice);
    void followChoice();
    void tryConnection();
    bool savePassword(const store::DatabaseChoice &choice);

    ui::Dialogs &m_dialogs;
    Keyring &m_keyring;
    QString m_settingsFile;
    QRadioButton *m_onThisComputer;
    QRadioButton *m_onServer;
    QLineEdit *m_host;
    QLineEdit *m_port;
    QLineEdit *m_database;
    QLineEdit *m_user;
    QLineEdit *m_password;
    QComboBox *m_passwordPlace;
    QPushButton *m_tryButton;
    // Why the keyring gave no password, for the message of a refused connection.
    QString m_keyringProblem;
};

} // namespace korvel::app
