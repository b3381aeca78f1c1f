#include "app/WindowSet.h"

#include "app/SchoolInfoWindow.h"
#include "app/StatusWindow.h"
#include "attendance/windows/AttendanceWindow.h"
#include "distribution/windows/ClassicDistributionWindow.h"
#include "distribution/windows/DeleteDistributionWindow.h"
#include "distribution/windows/DistributionWizard.h"
#include "prints/windows/ControlListsWindow.h"
#include "prints/windows/ExamHeaderWindow.h"
#include "prints/windows/HallEditWindow.h"
#include "prints/windows/HallExamPapersWindow.h"
#include "prints/windows/ListsWindow.h"
#include "prints/windows/PictureListWindow.h"
#include "prints/windows/QuestionFilingWindow.h"
#include "prints/windows/ResultListWindow.h"
#include "prints/windows/SelectiveExamPapersWindow.h"
#include "registry/windows/ClassRecordsWindow.h"
#include "registry/windows/EokulImportWindow.h"
#include "registry/windows/ExamCalendarWindow.h"
#include "registry/windows/PlainImportSampleWindow.h"
#include "registry/windows/PlainImportWindow.h"
#include "registry/windows/StudentRecordsWindow.h"
#include "rooms/windows/ClassroomsWindow.h"
#include "rooms/windows/HallsWindow.h"
#include "ui/WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QSet>

using namespace Qt::StringLiterals;

namespace korvel::app {

// Places a window of the set the first time it is shown, and again when it
// would no longer lie whole on its screen. The ribbon's windows are placed
// before they are shown (their sizes are surest then); a window that another
// window shows is placed in its show event, before it is mapped.
class FirstShowPlacement final : public QObject
{
public:
    explicit FirstShowPlacement(QWidget &owner)
        : QObject(&owner)
        , m_owner(owner)
        , m_workArea([&owner] { return owner.frameGeometry(); })
    {
    }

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
        if (event->type() == QEvent::Show && !event->spontaneous() && window)
            placeIfNeeded(*window);
        return QObject::eventFilter(watched, event);
    }

private:
    bool needsPlacing(const QWidget &window) const
    {
        if (!m_placed.contains(&window))
            return true;
        // A screen made smaller since (a projector, a lower resolution) must not hide it.
        const QScreen *screen = window.screen();
        return screen && !screen->availableGeometry().contains(window.frameGeometry());
    }

    QWidget &m_owner;
    std::function<QRect()> m_workArea;
    QSet<const QWidget *> m_placed;
};

WindowSet::WindowSet(ui::Services &services, QWidget &owner)
    : m_services(services)
    , m_owner(owner)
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
    add<distribution::ClassicDistributionWindow>(u"TForm2"_s);
    add<prints::ListsWindow>(u"TForm4"_s);
    add<prints::ExamHeaderWindow>(u"TForm5"_s);
    add<prints::ControlListsWindow>(u"TForm6"_s);
    add<prints::ResultListWindow>(u"TForm7"_s);
    add<distribution::DeleteDistributionWindow>(u"TForm8"_s);
    add<prints::HallExamPapersWindow>(u"TForm9"_s);
    add<prints::QuestionFilingWindow>(u"TForm10"_s);
    add<registry::StudentRecordsWindow>(u"TForm12"_s);
    add<registry::ClassRecordsWindow>(u"TForm11"_s);
    add<prints::SelectiveExamPapersWindow>(u"TForm13"_s);
    add<SchoolInfoWindow>(u"TForm14"_s);
    add<rooms::HallsWindow>(u"TForm16"_s);
    add<distribution::DistributionWizard>(u"TForm17"_s);
    add<registry::EokulImportWindow>(u"TForm18"_s);
    add<prints::PictureListWindow>(u"TForm20"_s);
    add<StatusWindow>(u"TForm21"_s);
    add<rooms::ClassroomsWindow>(u"TForm22"_s);
    add<registry::ExamCalendarWindow>(u"TForm23"_s);
    add<registry::PlainImportWindow>(u"TForm24"_s);
    add<registry::PlainImportSampleWindow>(u"TForm26"_s);
    add<prints::HallEditWindow>(u"TForm33"_s);
    add<attendance::AttendanceWindow>(u"TForm31"_s);

    auto *selective = qobject_cast<prints::SelectiveExamPapersWindow *>(window(u"TForm13"_s));
    selective->setProgressDisplay(qobject_cast<StatusWindow *>(window(u"TForm21"_s)));
    qobject_cast<prints::HallExamPapersWindow *>(window(u"TForm9"_s))
        ->setProgressDisplay(qobject_cast<StatusWindow *>(window(u"TForm21"_s)));
}

void WindowSet::adopt(const QString &className, std::unique_ptr<QWidget> window)
{
    window->setObjectName(className);
    window->setParent(&m_owner, ui::ownedWindowFlags(window->windowFlags()));
    window->installEventFilter(m_placement);
    m_windows.push_back({className, std::move(window)});
}

QList<QWidget *> WindowSet::all() const
{
    QList<QWidget *> out;
    for (const auto &entry : m_windows)
        out.append(entry.second.get());
    return out;
}

QWidget *WindowSet::window(const QString &className) const
{
    for (const auto &[name, window] : m_windows) {
        if (name == className)
            return window.get();
    }
    return nullptr;
}

void WindowSet::open(const QString &className)
{
    QWidget *w = window(className);
    if (!w)
        return;
    if (w->isMinimized())
        w->showNormal();
    if (!w->isVisible())
        m_placement->placeIfNeeded(*w);
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace korvel::app
