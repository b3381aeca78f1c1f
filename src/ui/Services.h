#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace korvel::store {
class Store;
class Backups;
} // namespace korvel::store
namespace korvel::report {
class Printers;
class PreviewService;
} // namespace korvel::report

namespace korvel::ui {

class Dialogs;

// What the windows get from the main window, through their constructors.
struct Services
{
    store::Store &store;
    // Every operation that deletes many rows calls backups.before(u"…"_s)
    // first, once the user has confirmed it, and commits what it returns last.
    store::Backups &backups;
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
    // The sample school is open: nothing of it may reach this computer's
    // database choice or the school's server.
    bool sampleSchool = false;
};

} // namespace korvel::ui
