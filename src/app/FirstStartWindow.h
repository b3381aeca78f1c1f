#pragma once

#include "app/Keyring.h"

#include <QDialog>

namespace korvel::ui {
class Dialogs;
}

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
