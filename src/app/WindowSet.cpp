#include "app/WindowSet.h"

#include "app/TForm14.h"
#include "app/TForm21.h"
#include "distribution/windows/TForm17.h"
#include "distribution/windows/TForm2.h"
#include "distribution/windows/TForm8.h"
#include "prints/windows/ControlListsWindow.h"
#include "prints/windows/ListsWindow.h"
#include "registry/windows/TForm11.h"
#include "registry/windows/TForm12.h"
#include "registry/windows/TForm18.h"
#include "registry/windows/TForm23.h"
#include "registry/windows/TForm24.h"
#include "registry/windows/TForm26.h"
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
    add<distribution::TForm2>(u"TForm2"_s);
    add<prints::ListsWindow>(u"TForm4"_s);
    add<prints::ControlListsWindow>(u"TForm6"_s);
    add<distribution::TForm8>(u"TForm8"_s);
    add<registry::TForm12>(u"TForm12"_s);
    add<registry::TForm11>(u"TForm11"_s);
    add<TForm14>(u"TForm14"_s);
    add<rooms::HallsWindow>(u"TForm16"_s);
    add<distribution::TForm17>(u"TForm17"_s);
    add<registry::TForm18>(u"TForm18"_s);
    add<TForm21>(u"TForm21"_s);
    add<registry::TForm23>(u"TForm23"_s);
    add<registry::TForm24>(u"TForm24"_s);
    add<registry::TForm26>(u"TForm26"_s);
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
