#pragma once

#include "app/WindowId.h"

#include <QList>
#include <QString>

namespace korvel::app::ribbonNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString hallsButton = QStringLiteral("dxBarLargeButton15");
inline const QString eokulImportButton = QStringLiteral("dxBarLargeButton16");
inline const QString plainImportButton = QStringLiteral("dxBarLargeButton20");
inline const QString schoolInfoButton = QStringLiteral("dxBarLargeButton13");
inline const QString guideButton = QStringLiteral("dxBarLargeButton45");

} // namespace korvel::app::ribbonNames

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
    School,
    Help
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
