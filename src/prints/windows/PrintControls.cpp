/*
 * Fills and reads drop-downs that start with "Hepsi", loads a logo, and sends a report to the
 * preview or the printer. deliver prepares the report first, and both of its paths end in
 * logDelivered: at once after printing, or from a callback when the preview delivers.
 */
#include "prints/windows/PrintControls.h"

#include "prints/Logo.h"
#include "report/PreviewService.h"
#include "report/Printers.h"
#include "report/Report.h"
#include "ui/Dialogs.h"
#include "ui/Services.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {
const QString hepsi = u"Hepsi"_s;
}

void fillWithHepsi(QComboBox *list, const QStringList &entries)
{
    list->clear();
    list->addItem(hepsi);
    list->addItems(entries);
    // Adding to an empty drop-down makes Qt choose the first entry; this undoes it.
    list->setCurrentIndex(-1);
}

bool isHepsi(const QComboBox *list)
{
    // Both are tested, so an entry that is itself called "Hepsi" but stands further down does not
    // count.
    return list->currentIndex() == 0 && list->currentText() == hepsi;
}

void pickLogo(ui::Dialogs &dialogs, QWidget *parent, QLineEdit *logo, QImage &picture)
{
    const QString path = dialogs.openPicture(parent, u"Logo"_s);
    if (path.isEmpty())
        return;
    picture = readLogo(path);
    logo->setText(path);
}

namespace {

// The entry is taken by value, so each delivery fills in its own target and time.
void logDelivered(store::Store &store, PrintEntry entry, const QString &target)
{
    entry.target = target;
    entry.when = QDateTime::currentDateTime();
    logPrint(store, entry);
}

} // namespace

void deliver(
    report::Report &report, ui::Services &services, Output output, const PrintEntry &entry, const QString &fileName)
{
    const QString &title = entry.description;
    report.prepare(report::Preparation::Afresh);
    if (output == Output::Preview) {
        // The lambda copies the entry because it can run after deliver has returned; the store is
        // held by reference and must outlive the preview.
        services.preview.show(report.prepared(), title, fileName,
            [&store = services.store, entry](const QString &target) { logDelivered(store, entry, target); });
        return;
    }
    report.print(services.printers, {}, title);
    logDelivered(services.store, entry, services.printers.defaultPrinter());
    // No preview shows them: a sheet that does not fit its paper is still said.
    if (const QStringList &problems = report.prepared().problems; !problems.isEmpty())
        services.dialogs.message(nullptr, title + u":\n"_s + problems.join(u'\n'));
}

} // namespace korvel::prints
