/*
 * Paints the chosen sheets with one painter, a printer page for each. A sheet's paper layout is
 * set before its page begins, because Qt applies a layout change from the next page on, not to the
 * page being painted.
 */
#include "report/windows/PrinterOutput.h"

#include "report/Output.h"

#include <QPainter>
#include <QPrinter>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::report {

void printOn(QPrinter &printer, const PreparedReport &prepared)
{
    if (prepared.pages.isEmpty())
        return;
    const bool range = printer.printRange() == QPrinter::PageRange;
    // Printer pages count from 1, indexes from 0: a range of 2 to 9 in a report of 5 sheets gives
    // indexes 1 to 4.
    const int first = range ? std::max(1, printer.fromPage()) - 1 : 0;
    const int last = range ? std::min(printer.toPage(), prepared.pageCount()) - 1 : prepared.pageCount() - 1;
    printer.setFullPage(true);
    printer.setPageLayout(prepared.pages.at(first).setup.paperLayout());
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("Yazıcı başlatılamadı; yazdırma yapılamadı.");
    for (int i = first; i <= last; ++i) {
        if (i > first) {
            printer.setPageLayout(prepared.pages.at(i).setup.paperLayout());
            printer.newPage();
        }
        beginSheet(painter);
        paintPage(painter, prepared, i);
    }
    painter.end();
}

} // namespace korvel::report
