#include "app/WindowSet.h"

#include "app/SchoolInfoWindow.h"
#include "app/StatusWindow.h"
#include "distribution/windows/ClassicDistributionWindow.h"
#include "distribution/windows/DeleteDistributionWindow.h"
#include "distribution/windows/DistributionWizard.h"
#include "prints/windows/ListsWindow.h"
#include "prints/windows/ControlListsWindow.h"
#include "registry/windows/ClassRecordsWindow.h"
#include "registry/windows/StudentRecordsWindow.h"
#include "registry/windows/EokulImportWindow.h"
#include "registry/windows/ExamCalendarWindow.h"
#include "registry/windows/PlainImportWindow.h"
#include "registry/windows/PlainImportSampleWindow.h"
#include "rooms/windows/HallsWindow.h"
#include "ui/WindowPlacement.h"

#include <QScreen>

using namespace Qt::StringLiterals;

namespace korvel::app {

WindowSet::WindowSet(ui::Services &services, QWidget &owner)
    : m_services(services)
    , m_owner(owner)
    , m_workArea([&owner] { return owner.frameGeometry(); })
{
}

WindowSet::~WindowSet() = default;

void WindowSet::createAll()
{
    // Start-up order. Keep it: some windows read the store while they are created.
    add<distribution::ClassicDistributionWindow>(u"TForm2"_s);
    add<prints::ListsWindow>(u"TForm4"_s);
    add<prints::ControlListsWindow>(u"TForm6"_s);
    add<distribution::DeleteDistributionWindow>(u"TForm8"_s);
    add<registry::StudentRecordsWindow>(u"TForm12"_s);
    add<registry::ClassRecordsWindow>(u"TForm11"_s);
    add<SchoolInfoWindow>(u"TForm14"_s);
    add<rooms::HallsWindow>(u"TForm16"_s);
    add<distribution::DistributionWizard>(u"TForm17"_s);
    add<registry::EokulImportWindow>(u"TForm18"_s);
    add<StatusWindow>(u"TForm21"_s);
    add<registry::ExamCalendarWindow>(u"TForm23"_s);
    add<registry::PlainImportWindow>(u"TForm24"_s);
    add<registry::PlainImportSampleWindow>(u"TForm26"_s);
}

void WindowSet::adopt(const QString &className, std::unique_ptr<QWidget> window)
{
    window->setObjectName(className);
    window->setParent(&m_owner, ui::ownedWindowFlags(window->windowFlags()));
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

bool WindowSet::needsPlacing(QWidget &window) const
{
    if (!m_placed.contains(&window))
        return true;
    // A screen made smaller since (a projector, a lower resolution) must not hide it.
    const QScreen *screen = window.screen();
    return screen && !screen->availableGeometry().contains(window.frameGeometry());
}

void WindowSet::open(const QString &className)
{
    QWidget *w = window(className);
    if (!w)
        return;
    if (w->isMinimized())
        w->showNormal();
    if (!w->isVisible() && needsPlacing(*w)) {
        ui::placeWindow(*w, m_workArea(), ui::frameMargins(m_owner));
        m_placed.insert(w);
    }
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace korvel::app
