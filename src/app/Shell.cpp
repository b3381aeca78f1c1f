#include "app/Shell.h"

#include "app/TForm14.h"
#include "store/Store.h"
#include "ui/Dialogs.h"

using namespace Qt::StringLiterals;

namespace korvel::app {

Shell::Shell(ui::Services &services)
    : m_windows(services)
    , m_main(services, m_windows)
{
    if (!services.store.isOpen())
        services.dialogs.error(&m_main, services.store.openError());
    m_windows.createAll();
    m_main.updateRibbon();
    if (auto *school = qobject_cast<TForm14 *>(m_windows.window(u"TForm14"_s)))
        QObject::connect(school, &TForm14::schoolNameSaved, &m_main, &TForm1::okul_adini_bul);
}

} // namespace korvel::app
