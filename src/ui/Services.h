#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace korvel::store {
class Store;
}
namespace korvel::report {
class Printers;
class PreviewService;
}

namespace korvel::ui {

class Dialogs;

// What the windows get from the main window, through their constructors.
struct Services
{
    store::Store &store;
    Dialogs &dialogs;
    report::Printers &printers;
    // Shows prepared report sheets; tests record them instead.
    report::PreviewService &preview;
    // Today's local date; tests give a fixed one.
    std::function<QDate()> today;
    // A fresh seed for one distribution run; tests give a fixed one.
    std::function<quint32()> seed;
    // The folder report templates are read from: that of the executable, or the
    // installed templates folder (report::templateFolder).
    QString programFolder;
    // The folder of the database, which also holds the question-document tree.
    QString dataFolder;
};

} // namespace korvel::ui
