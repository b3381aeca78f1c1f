#include "app/WindowSet.h"

#include "app/SchoolInfoWindow.h"
#include "app/StatusWindow.h"
#include "distribution/windows/ClassicDistributionWindow.h"
#include "distribution/windows/DeleteDistributionWindow.h"
#include "distribution/windows/DistributionWizard.h"
#include "prints/windows/ListsWindow.h"
#include "prints/windows/ControlListsWindow.h"
#include "prints/windows/PictureListWindow.h"
#include "prints/windows/ResultListWindow.h"
#include "registry/windows/ClassRecordsWindow.h"
#include "registry/windows/StudentRecordsWindow.h"
#include "registry/windows/EokulImportWindow.h"
#include "registry/windows/ExamCalendarWindow.h"
#include "registry/windows/PlainImportWindow.h"
#include "registry/windows/PlainImportSampleWindow.h"
#include "rooms/windows/ClassroomsWindow.h"
#include "rooms/windows/HallsWindow.h"

using namespace Qt::StringLiterals;

namespace korvel::app {

WindowSet::WindowSet(ui::Services &services)
    : m_services(services)
{
}

WindowSet::~WindowSet() = default;

void WindowSet::createAll()
{
    // Start-up order. Keep it: some windows read the store while they are created.
    add<distribution::ClassicDistributionWindow>(u"TForm2"_s);
    add<prints::ListsWindow>(u"TForm4"_s);
    add<prints::ControlListsWindow>(u"TForm6"_s);
    add<prints::ResultListWindow>(u"TForm7"_s);
    add<distribution::DeleteDistributionWindow>(u"TForm8"_s);
    add<registry::StudentRecordsWindow>(u"TForm12"_s);
    add<registry::ClassRecordsWindow>(u"TForm11"_s);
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
}

void WindowSet::adopt(const QString &className, std::unique_ptr<QWidget> window)
{
    window->setObjectName(className);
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

void WindowSet::open(const QString &className) const
{
    QWidget *w = window(className);
    if (!w)
        return;
    if (w->isMinimized())
        w->showNormal();
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace korvel::app
