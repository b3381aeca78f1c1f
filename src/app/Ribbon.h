#pragma once

#include "app/WindowId.h"

#include <QList>
#include <QString>

namespace korvel::app {

enum class Pictogram {
    Distribute,
    Wizard,
    Halls,
    Lists,
    Header,
    Control,
    Results,
    Delete,
    FilePapers,
    PrintPapers,
    Selective,
    Calendar,
    Classes,
    Students,
    Import,
    Pictures,
    Plan,
    Spreadsheet,
    School
};

struct RibbonEntry
{
    QString objectName;
    QString caption;
    WindowId window;
    Pictogram pictogram;
};

struct RibbonTab
{
    QString caption;
    QString group;
    QList<RibbonEntry> buttons;
};

// The main window's ribbon, tab by tab in display order.
QList<RibbonTab> ribbonTabs();

} // namespace korvel::app
