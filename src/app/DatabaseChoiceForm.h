#pragma once

#include "app/Keyring.h"
#include "store/DatabaseChoice.h"
#include "store/Store.h"

#include <QString>
#include <QWidget>
#include <memory>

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
inline const QString tryButton = QStringLiteral("baglantiyi_dene");

} // namespace korvel::app::databaseChoiceFormNames

namespace korvel::app {

// Where this computer's database is: the file here or the school's server,
// the server's address and password, and "Bağlantıyı Dene". Shown by the
// "Veritabanı" page and at the first start.
class DatabaseChoiceForm : public QWidget
{
public:
    DatabaseChoiceForm(ui::Dialogs &dialogs, Keyring &keyring, QString settingsFile, QWidget *parent = nullptr);

    bool serverChosen() const;
    QRadioButton *serverButton() const { return m_onServer; }
    store::DatabaseChoice typedChoice() const;
    // The typed address with the typed password, or else the keyring's.
    store::ServerAddress typedServerWithPassword();
    // The typed server opened; nothing, the user told why, when it does not open.
    std::unique_ptr<store::Store> openTypedServer();
    // Keeps the choice in the settings file and the typed password in the
    // keyring. False, the user told why, when the server's address is not
    // whole; raises a StoreError when either cannot be written.
    bool saveChoice();

private:
    void showChoice(const store::DatabaseChoice &choice);
    void followChoice();
    void tryConnection();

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
    QPushButton *m_tryButton;
};

} // namespace korvel::app
