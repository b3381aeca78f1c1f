#pragma once

#include "app/Keyring.h"

#include <QString>
#include <QWidget>

class QPushButton;

namespace korvel::store {
class Store;
}
namespace korvel::ui {
class Dialogs;
}

namespace korvel::app::databaseChoicePageNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString saveButton = QStringLiteral("veritabani_kaydet");
inline const QString copyBackButton = QStringLiteral("dosyaya_aktar");
inline const QString copyButton = QStringLiteral("sunucuya_aktar");
inline const QString sampleNote = QStringLiteral("ornek_okul_notu");

} // namespace korvel::app::databaseChoicePageNames

namespace korvel::app {

class DatabaseChoiceForm;

// "Veritabanı" page of "Genel Bilgiler": the file on this computer or the
// school's server. The choice takes effect at the next start.
class DatabaseChoicePage : public QWidget
{
public:
    // `current` is the database in use: "Sunucuya Aktar" copies it, when it is
    // this computer's file, into the typed server database.
    DatabaseChoicePage(
        ui::Dialogs &dialogs, Keyring &keyring, store::Store &current, QString settingsFile, QWidget *parent = nullptr);

    // While the sample school is open the choice and both copies are closed, and the page says why.
    void closeForTheSampleSchool();

private:
    void followChoice();
    void saveChoice();
    void copyToServer();
    void copyToFile();

    ui::Dialogs &m_dialogs;
    store::Store &m_current;
    DatabaseChoiceForm *m_form;
    QPushButton *m_saveButton;
    QPushButton *m_copyButton;
    QPushButton *m_copyBackButton;
};

} // namespace korvel::app
