/*
 * Joins one main window to its task windows over a single set of services. The constructor makes
 * the windows, then connects them: ribbon requests open a window, closing one refreshes the home
 * page, and a saved name or restored backup updates the title. The windows must exist before the
 * filter and the signals can be attached.
 */
#include "app/Shell.h"

#include "app/GuidePages.h"
#include "app/SchoolInfoWindow.h"
#include "store/Store.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"

#include <QEvent>
#include <QTimer>

namespace korvel::app {

namespace {

// When a task window is closed, the main window gets the focus back and its
// home page shows what the window changed.
class TaskWindowClosed final : public QObject
{
public:
    // The main window is the parent and so deletes this filter.
    TaskWindowClosed(MainWindow &main, ui::Dialogs &dialogs)
        : QObject(&main)
        , m_main(main)
        , m_dialogs(dialogs)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Close arrives while the task window is still showing, Hide once it goes. Both steps are
        // skipped while the main window is hidden.
        if (event->type() == QEvent::Close && m_main.isVisible()) {
            m_main.raise();
            m_main.activateWindow();
        }
        if (event->type() == QEvent::Hide && m_main.isVisible())
            ui::runGuarded(m_dialogs, &m_main, [this] { m_main.refreshHomePage(); });
        return QObject::eventFilter(watched, event);
    }

private:
    MainWindow &m_main;
    ui::Dialogs &m_dialogs;
};

} // namespace

// m_services repeats the given services except for the dialogs, which go through m_startUpDialogs.
Shell::Shell(ui::Services &given, SchoolKind kind)
    : m_startUpDialogs(given.dialogs)
    , m_services{given.store, given.backups, m_startUpDialogs, given.printers, given.preview, given.today, given.seed,
          given.programFolder, given.dataFolder, given.sampleSchool}
    , m_main(m_services, kind)
    , m_windows(m_services, m_main)
{
    ui::Services &services = m_services;
    // A zero timer fires once the event loop runs, so everything below still counts as start-up.
    // With m_main as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, &m_main, [this] { m_startUpDialogs.endStartUp(); });
    if (!services.store.isOpen())
        services.dialogs.error(&m_main, services.store.openError());
    m_windows.setWorkArea([this] { return m_main.workArea(); });
    m_windows.createAll();
    QObject::connect(&m_main, &MainWindow::windowRequested, &m_main, [this](WindowId id) { m_windows.open(id); });
    addHelpKey(m_main, [this] { m_windows.showGuide(guidePages::mainWindow); });
    auto *closed = new TaskWindowClosed(m_main, services.dialogs);
    for (QWidget *window : m_windows.all())
        window->installEventFilter(closed);
    if (auto *school = qobject_cast<SchoolInfoWindow *>(&m_windows.window(WindowId::SchoolInfo))) {
        QObject::connect(school, &SchoolInfoWindow::schoolNameSaved, &m_main, &MainWindow::showSchoolNameInTitle);
        QObject::connect(school, &SchoolInfoWindow::schoolNameSaved, &m_main, &MainWindow::refreshHomePage);
        // A restored database can hold another school name, so the title is read again as after a
        // save.
        QObject::connect(school, &SchoolInfoWindow::backupRestored, &m_main, &MainWindow::showSchoolNameInTitle);
        QObject::connect(school, &SchoolInfoWindow::backupRestored, &m_main, &MainWindow::refreshHomePage);
    }
}

} // namespace korvel::app
