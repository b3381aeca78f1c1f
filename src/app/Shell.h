#pragma once

#include "app/TForm1.h"
#include "app/WindowSet.h"

namespace korvel::app {

// Start-up: the main window first (the store is already open), then every
// task window in its fixed order, then the wiring between them.
class Shell
{
public:
    explicit Shell(ui::Services &services);

    TForm1 &mainWindow() { return m_main; }
    WindowSet &windows() { return m_windows; }

private:
    WindowSet m_windows;
    TForm1 m_main;
};

} // namespace korvel::app
