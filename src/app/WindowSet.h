#pragma once

#include "app/WindowId.h"
#include "invigilation/HallNames.h"
#include "prints/HandChangeSheets.h"
#include "ui/Services.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace korvel::app {

class FirstShowPlacement;

// Every task window, created once at start-up in a fixed order and kept for
// the whole run. Opening shows the existing instance and brings it forward.
// The windows belong to the main window (`owner`), so that window managers
// keep them above it; the first showing centres each over the owner's work
// area, later ones keep the place the user left it at.
class WindowSet
{
public:
    WindowSet(ui::Services &services, QWidget &owner);
    ~WindowSet();

    // Ends with every id holding its window; throws std::logic_error naming one that does not.
    void createAll();

    // Takes a window into the set under its id, named by the id's objectName.
    void adopt(WindowId id, std::unique_ptr<QWidget> window);

    // Every window, in start-up order.
    QList<QWidget *> all() const;

    // Throws std::logic_error naming the id when the set holds no such window.
    QWidget &window(WindowId id) const;
    void open(WindowId id);

    // Where task windows go: the owner's area below its ribbon, in screen coordinates.
    void setWorkArea(std::function<QRect()> workArea);

private:
    template <class Window> void add(WindowId id) { adopt(id, std::make_unique<Window>(m_services)); }

    ui::Services &m_services;
    QWidget &m_owner;
    prints::HandChangeSheets m_handChangeSheets;
    invigilation::StoredHallInvigilators m_hallInvigilators;
    // Also places the windows that other windows open (the plain import's sample, the status window).
    FirstShowPlacement *m_placement;
    std::vector<std::pair<WindowId, std::unique_ptr<QWidget>>> m_windows;
};

} // namespace korvel::app
