#pragma once

#include "prints/PrintLog.h"

#include <QString>

class QComboBox;
class QImage;
class QLineEdit;
class QWidget;

namespace korvel::report {
class Report;
}
namespace korvel::ui {
class Dialogs;
struct Services;
} // namespace korvel::ui

namespace korvel::prints {

// Small parts shared by the list print windows.

// Empties a drop-down, fills it with "Hepsi" and the entries, and leaves
// nothing chosen, as a fresh list is.
void fillWithHepsi(QComboBox *list, const QStringList &entries);
bool isHepsi(const QComboBox *list);

// The "..." of a logo: on a chosen picture file its path goes into the box
// and the picture is kept; the box is not read again at print time.
void pickLogo(ui::Dialogs &dialogs, QWidget *parent, QLineEdit *logo, QImage &picture);

enum class Output {
    Preview, // one entry: the report preview
    Printer, // "Hepsi": one job per entry, default printer, no dialog
};

// Prepares the report afresh, so only this print's sheets are shown or sent. Sent
// straight to the printer, the problems of its sheets are said in a message.
// `entry` says what the print is; its description is the title. Every print and
// PDF save of it, here or from the preview, goes into the print log.
// `fileName` is what the preview suggests when saved as PDF; empty: the title.
void deliver(report::Report &report, ui::Services &services, Output output, const PrintEntry &entry,
    const QString &fileName = {});

} // namespace korvel::prints
