#pragma once

#include "app/Keyring.h"
#include "store/DatabaseChoice.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace korvel::store {
class Store;
}
namespace korvel::ui {
class Dialogs;
}

namespace korvel::app {

// "Veritabanı" page of "Genel Bilgiler": the file on this computer or the
// school's server. The choice takes effect at the next start.
class DatabaseChoicePage : public QWidget
{
public:
    // `current` is the database in use: "Sunucuya Aktar" copies it, when it is
    // this computer's file, into the typed server database.
    DatabaseChoicePage(
        ui::Dialogs &dialogs, Keyring &keyring, store::Store &current, QString settingsFile, QWidget *parent = nullptr);

private:
    store::DatabaseChoice typedChoice() const;
    void showChoice(const store::DatabaseChoice &choice);
    void followChoice();
    void tryConnection();
    void saveChoice();
    void copyToServer();
    store::ServerAddress typedServerWithPassword();

    ui::Dialogs &m_dialogs;
    Keyring &m_keyring;
    store::Store &m_current;
    QString m_settingsFile;
    QRadioButton *m_onThisComputer;
    QRadioButton *m_onServer;
    QLineEdit *m_host;
    QLineEdit *m_port;
    QLineEdit *m_database;
    QLineEdit *m_user;
    QLineEdit *m_password;
    QPushButton *m_tryButton;
    QPushButton *m_saveButton;
    QPushButton *m_copyButton;
};

} // namespace korvel::app
