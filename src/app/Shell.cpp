#include "app/Shell.h"

#include "app/SchoolInfoWindow.h"
#include "store/Store.h"
#include "ui/Dialogs.h"

#include <QEvent>

using namespace Qt::StringLiterals;

namespace korvel::app {

namespace {

// Gives the focus back to the main window when a task window is closed.
class FocusReturn final : public QObject
{
public:
    FocusReturn(QWidget &main, QObject *parent)
        : QObject(parent)
        , m_main(main)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && m_main.isVisible()) {
            m_main.raise();
            m_main.activateWindow();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &m_main;
};

} // namespace

Shell::Shell(ui::Services &services)
    : m_windows(services)
    , m_main(services, m_windows)
{
    if (!services.store.isOpen())
        services.dialogs.error(&m_main, services.store.openError());
    m_windows.createAll();
    m_main.updateRibbon();
    auto *focusReturn = new FocusReturn(m_main, &m_main);
    for (QWidget *window : m_windows.all())
        window->installEventFilter(focusReturn);
    if (auto *school = qobject_cast<SchoolInfoWindow *>(m_windows.window(u"TForm14"_s))) {
        QObject::connect(school, &SchoolInfoWindow::schoolNameSaved, &m_main, &MainWindow::showSchoolNameInTitle);
        QObject::connect(school, &SchoolInfoWindow::backupRestored, &m_main, &MainWindow::showSchoolNameInTitle);
    }
}

} // namespace korvel::app
