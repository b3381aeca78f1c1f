/*
 * Asks at the first start where the school's data is to be kept, using the same form as the
 * settings page. The window closes as accepted only after the form has saved the choice, and for a
 * server only after a connection has worked. Cancelling closes it without saving anything.
 */
#include "app/FirstStartWindow.h"

#include "app/DatabaseChoiceForm.h"
#include "store/Store.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "ui/Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::app {

FirstStartWindow::FirstStartWindow(ui::Dialogs &dialogs, Keyring &keyring, const QString &settingsFile, QWidget *parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_form(new DatabaseChoiceForm(dialogs, keyring, settingsFile))
{
    setObjectName(firstStartNames::window);
    setWindowTitle(u"KORVEL - Veritabanı"_s);

    auto *intro = new QLabel(u"Bu bilgisayarda henüz KORVEL veritabanı yok. Okulun verileri nerede tutulsun?\n\n"
                             "Bu bilgisayarda: bu bilgisayardaki bir dosyada (okulda KORVEL tek bilgisayarda "
                             "kullanılıyorsa).\nOkul sunucusunda: okulun PostgreSQL sunucusunda; okulun bütün "
                             "bilgisayarları aynı veritabanını kullanır."_s);
    intro->setWordWrap(true);

    auto *goOnButton = ui::button(firstStartNames::goOnButton, u"Devam"_s);
    auto *cancelButton = ui::button(firstStartNames::cancelButton, u"İptal"_s);
    // Makes Enter go on with the choice rather than cancel.
    goOnButton->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(goOnButton);
    buttons->addWidget(cancelButton);

    auto *hint = new QLabel(u"Parola \"Parolanın yeri\" kutusunda seçilen yerde saklanır; parola gerektirmeyen "
                            "bir sunucu için parola kutusunu boş bırakın. İptal: veritabanı bu bilgisayarda kurulur. "
                            "Seçim sonra \"Genel Bilgiler\" penceresinin \"Veritabanı\" sayfasında "
                            "değiştirilebilir."_s);
    hint->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_form);
    layout->addWidget(hint);
    layout->addLayout(buttons);

    connect(goOnButton, &QPushButton::clicked, this, [this] { ui::runGuarded(m_dialogs, this, [this] { goOn(); }); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Whatever fails leaves the window open with the typed values in place, so the user can correct
// them and try again.
void FirstStartWindow::goOn()
{
    // The opened store is a temporary that is destroyed at the end of this condition; it only
    // proves that the server can be reached with what was typed. This must come before saveChoice,
    // which clears the password box.
    if (m_form->serverChosen() && !m_form->openTypedServer())
        return;
    if (m_form->saveChoice())
        accept();
}

} // namespace korvel::app
