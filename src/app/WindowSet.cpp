/*
 * Creates the task windows, owns them, and shows them on request. Windows enter through adopt(),
 * which names them, ties them to the owner and installs two event filters: one for placement,
 * shared by the whole set, and one for F1, made for that window. createAll() fills the set and
 * then wires windows to each other, so it has to run before open() or showGuide(). Lookups go
 * through window(), which throws rather than return nothing.
 */
#include "app/WindowSet.h"

#include "app/GuidePages.h"
#include "app/GuideWindow.h"
#include "app/SchoolInfoWindow.h"
#include "app/StatusWindow.h"
#include "attendance/windows/AttendanceWindow.h"
#include "distribution/windows/ClassicDistributionWindow.h"
#include "distribution/windows/DeleteDistributionWindow.h"
#include "distribution/windows/DistributionWizard.h"
#include "distribution/windows/HallEditWindow.h"
#include "exampapers/windows/ExamHeaderWindow.h"
#include "exampapers/windows/HallExamPapersWindow.h"
#include "exampapers/windows/QuestionFilingWindow.h"
#include "exampapers/windows/SelectiveExamPapersWindow.h"
#include "examweek/windows/ExamCalendarWindow.h"
#include "examweek/windows/ExamWeekWindow.h"
#include "invigilation/windows/InvigilationWindow.h"
#include "invigilation/windows/TeachersWindow.h"
#include "prints/windows/ControlListsWindow.h"
#include "prints/windows/ListsWindow.h"
#include "prints/windows/PictureListWindow.h"
#include "prints/windows/ResultListWindow.h"
#include "registry/windows/ArrangedStudentsWindow.h"
#include "registry/windows/ClassRecordsWindow.h"
#include "registry/windows/EokulImportWindow.h"
#include "registry/windows/PlainImportSampleWindow.h"
#include "registry/windows/PlainImportWindow.h"
#include "registry/windows/StudentRecordsWindow.h"
#include "rooms/windows/ClassroomsWindow.h"
#include "rooms/windows/HallsWindow.h"
#include "ui/WindowPlacement.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QSet>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::app {

// Places a window of the set the first time it is shown, and again when it
// would no longer lie whole on its screen. The ribbon's windows are placed
// before they are shown (their sizes are surest then); a window that another
// window shows is placed in its show event, before it is mapped.
class FirstShowPlacement final : public QObject
{
public:
    // Being a child of the owner, the filter is deleted by Qt together with it. Until
    // setWorkArea() is called, windows are placed over the owner's whole frame.
    explicit FirstShowPlacement(QWidget &owner)
        : QObject(&owner)
        , m_owner(owner)
        , m_workArea([&owner] { return owner.frameGeometry(); })
    {
    }

    // The function is kept, not its result, so each placement uses the area as it is at that
    // moment, after the owner was moved or resized.
    void setWorkArea(std::function<QRect()> workArea) { m_workArea = std::move(workArea); }

    void placeIfNeeded(QWidget &window)
    {
        if (!needsPlacing(window))
            return;
        ui::placeWindow(window, m_workArea(), ui::frameMargins(m_owner));
        m_placed.insert(&window);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWidget *>(watched);
        // Spontaneous show events come from the window system, for instance when a minimised
        // window is restored; only shows made by the program lead to placing.
        if (event->type() == QEvent::Show && !event->spontaneous() && window)
            placeIfNeeded(*window);
        // The base class returns false, so the window still receives its own show event.
        return QObject::eventFilter(watched, event);
    }

private:
    bool needsPlacing(const QWidget &window) const
    {
        if (!m_placed.contains(&window))
            return true;
        // A screen made smaller since (a projector, a lower resolution) must not hide it.
        const QScreen *screen = window.screen();
        // The whole frame must fit. On a screen with 1920 usable pixels, a 600 wide window at x =
        // 1400 reaches 2000 and is placed again; at x = 1300 it ends at 1900 and, if its height
        // fits too, stays. A window that the user left partly over the edge is therefore moved
        // back at its next showing.
        return screen && !screen->availableGeometry().contains(window.frameGeometry());
    }

    QWidget &m_owner;
    std::function<QRect()> m_workArea;
    // The pointers serve as keys only and are not followed.
    QSet<const QWidget *> m_placed;
};

// F1 in a window, not taken by the control that has the focus, opens the
// guide at the page `help` names.
class HelpKey final : public QObject
{
public:
    HelpKey(QObject *parent, std::function<void()> help)
        : QObject(parent)
        , m_help(std::move(help))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt hands a key press that the focused control ignores on to its parents, so a filter on
        // the window sees F1 only after the controls inside have passed it up.
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // F1 together with Shift, Ctrl or another modifier is let through to the window.
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
                m_help();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_help;
};

void addHelpKey(QWidget &window, std::function<void()> help)
{
    // The window is the filter's parent, so the filter goes when the window does.
    window.installEventFilter(new HelpKey(&window, std::move(help)));
}

// No window exists yet after this. The services and the owner are held by reference and have to
// outlive the set.
WindowSet::WindowSet(ui::Services &services, QWidget &owner)
    : m_services(services)
    , m_owner(owner)
    , m_handChangeSheets(services.store, services.today)
    , m_hallInvigilators(services.store)
    , m_placement(new FirstShowPlacement(owner))
{
}

void WindowSet::setWorkArea(std::function<QRect()> workArea)
{
    m_placement->setWorkArea(std::move(workArea));
}

WindowSet::~WindowSet() = default;

void WindowSet::createAll()
{
    // Start-up order. Keep it: some windows read the store while they are created.
    add<distribution::ClassicDistributionWindow>(WindowId::ClassicDistribution);
    add<prints::ListsWindow>(WindowId::Lists);
    add<exampapers::ExamHeaderWindow>(WindowId::ExamHeader);
    add<prints::ControlListsWindow>(WindowId::ControlLists);
    add<prints::ResultListWindow>(WindowId::ResultList);
    add<distribution::DeleteDistributionWindow>(WindowId::DeleteDistribution);
    add<exampapers::HallExamPapersWindow>(WindowId::HallExamPapers);
    add<exampapers::QuestionFilingWindow>(WindowId::QuestionFiling);
    add<registry::StudentRecordsWindow>(WindowId::StudentRecords);
    add<registry::ClassRecordsWindow>(WindowId::ClassRecords);
    add<exampapers::SelectiveExamPapersWindow>(WindowId::SelectiveExamPapers);
    add<SchoolInfoWindow>(WindowId::SchoolInfo);
    add<rooms::HallsWindow>(WindowId::Halls);
    add<distribution::DistributionWizard>(WindowId::DistributionWizard);
    add<registry::EokulImportWindow>(WindowId::EokulImport);
    add<prints::PictureListWindow>(WindowId::PictureList);
    add<StatusWindow>(WindowId::Status);
    add<rooms::ClassroomsWindow>(WindowId::Classrooms);
    add<examweek::ExamCalendarWindow>(WindowId::ExamCalendar);
    add<registry::PlainImportWindow>(WindowId::PlainImport);
    add<registry::PlainImportSampleWindow>(WindowId::PlainImportSample);
    // This window needs the set's hand-change sheets besides the services, so it cannot go through
    // add(), which passes the services alone.
    adopt(WindowId::HallEdit, std::make_unique<distribution::HallEditWindow>(m_services, m_handChangeSheets));
    add<attendance::AttendanceWindow>(WindowId::Attendance);
    add<examweek::ExamWeekWindow>(WindowId::ExamWeek);
    add<invigilation::TeachersWindow>(WindowId::Teachers);
    add<invigilation::InvigilationWindow>(WindowId::Invigilation);
    add<registry::ArrangedStudentsWindow>(WindowId::ArrangedStudents);
    adopt(WindowId::Guide, std::make_unique<GuideWindow>(m_services, guideFolder(m_services.programFolder)));

    // An id left without its window stops the start rather than leaving a button dead.
    for (WindowId id : allWindowIds())
        window(id);

    // The casts below rely on the class created for each id above; when the class behind an id
    // changes, its cast has to change with it.
    auto *status = qobject_cast<StatusWindow *>(&window(WindowId::Status));
    qobject_cast<exampapers::SelectiveExamPapersWindow *>(&window(WindowId::SelectiveExamPapers))
        ->setProgressDisplay(status);
    qobject_cast<prints::ListsWindow *>(&window(WindowId::Lists))->setHallInvigilators(&m_hallInvigilators);
    qobject_cast<prints::ControlListsWindow *>(&window(WindowId::ControlLists))
        ->setHallInvigilators(&m_hallInvigilators);
    qobject_cast<exampapers::HallExamPapersWindow *>(&window(WindowId::HallExamPapers))->setProgressDisplay(status);
    QObject::connect(qobject_cast<registry::StudentRecordsWindow *>(&window(WindowId::StudentRecords)),
        &registry::StudentRecordsWindow::arrangedStudentsAsked, &m_owner, [this] { open(WindowId::ArrangedStudents); });
}

void WindowSet::adopt(WindowId id, std::unique_ptr<QWidget> window)
{
    window->setObjectName(objectName(id));
    // The flags have to be passed along: QWidget's one-argument setParent() resets them and would
    // embed the window inside the owner instead of leaving it a window of its own.
    window->setParent(&m_owner, ui::ownedWindowFlags(window->windowFlags()));
    window->installEventFilter(m_placement);
    addHelpKey(*window, [this, id] { showGuide(guidePage(id)); });
    // The window now has a Qt parent and a unique_ptr. The set must be destroyed before the owner:
    // a deleted window leaves its parent's list, whereas an owner going first would delete the
    // windows and the unique_ptr would delete them again.
    m_windows.push_back({id, std::move(window)});
}

QList<QWidget *> WindowSet::all() const
{
    QList<QWidget *> out;
    for (const auto &entry : m_windows)
        out.append(entry.second.get());
    return out;
}

QWidget &WindowSet::window(WindowId id) const
{
    // Should an id be adopted twice, the window adopted first is the one found.
    for (const auto &[held, window] : m_windows) {
        if (held == id)
            return *window;
    }
    throw std::logic_error(u"Açılacak pencere yok: WindowId::%1 (%2)"_s.arg(idName(id), objectName(id)).toStdString());
}

void WindowSet::showGuide(const QString &page)
{
    // The page is chosen before the window is opened, so a hidden guide does not come up with the
    // page it showed last.
    qobject_cast<GuideWindow *>(&window(WindowId::Guide))->showPage(page);
    open(WindowId::Guide);
}

void WindowSet::open(WindowId id)
{
    QWidget &w = window(id);
    // Qt counts a minimised window as visible, so show() alone would not bring it back.
    if (w.isMinimized())
        w.showNormal();
    // A window already on view is left where the user has it. For a hidden one the show event asks
    // again, and normally finds it placed.
    if (!w.isVisible())
        m_placement->placeIfNeeded(w);
    w.show();
    w.raise();
    w.activateWindow();
}

} // namespace korvel::app
