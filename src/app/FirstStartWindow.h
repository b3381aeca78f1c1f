#pragma once

#include "app/Keyring.h"

#include <QDialog>
#include <QString>

namespace korvel::ui {
class Dialogs;
}

namespace korvel::app::firstStartNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString window = QStringLiteral("ilk_acilis");
inline const QString goOnButton = QStringLiteral("devam");
inline const QString cancelButton = QStringLiteral("iptal");

} // namespace korvel::app::firstStartNames

namespace korvel::app {

class DatabaseChoiceForm;

// Asked at the first start, when this computer has no database and no choice
// yet: the file here (the default) or the school's server. "Devam" keeps the
// choice, a server only once it answers; "İptal" keeps nothing, and the file
// is made as always.
class FirstStartWindow : public QDialog
{
public:
    FirstStartWindow(ui::Dialogs &dialogs, Keyring &keyring, const QString &settingsFile, QWidget *parent = nullptr);

private:
    void goOn();

    ui::Dialogs &m_dialogs;
    DatabaseChoiceForm *m_form;
};

} // namespace korvel::app
