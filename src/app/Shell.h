#pragma once

#include "app/MainWindow.h"
#include "app/WindowSet.h"
#include "ui/StartUpDialogs.h"

namespace korvel::app {

// Start-up: the main window first (the store is already open), then every
// task window in its fixed order, then the wiring between them. Until the
// event loop first runs, a message the windows repeat is shown once.
class Shell
{
public:
    explicit Shell(ui::Services &services, SchoolKind kind = SchoolKind::Own);

    MainWindow &mainWindow() { return m_main; }
    WindowSet &windows() { return m_windows; }

private:
    ui::StartUpDialogs m_startUpDialogs;
    ui::Services m_services;
    MainWindow m_main;
    // Declared after the main window, so that the windows it holds go first.
    WindowSet m_windows;
};

} // namespace korvel::app
