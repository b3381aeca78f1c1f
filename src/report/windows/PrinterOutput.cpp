#include "report/windows/PrinterOutput.h"

#include "report/Output.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::report {

namespace {

QPageLayout layoutOf(const PreparedPage &page)
{
    return QPageLayout(page.setup.pageSize(),
                       page.setup.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

} // namespace

void printOn(QPrinter &printer, const PreparedReport &prepared)
{
    if (prepared.pages.isEmpty())
        return;
    const bool range = printer.printRange() == QPrinter::PageRange;
    const int first = range ? std::max(1, printer.fromPage()) - 1 : 0;
    const int last = range ? std::min(printer.toPage(), prepared.pageCount()) - 1 : prepared.pageCount() - 1;
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(prepared.pages.at(first)));
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("Yazıcı başlatılamadı; yazdırma yapılamadı.");
    for (int i = first; i <= last; ++i) {
        if (i > first) {
            printer.setPageLayout(layoutOf(prepared.pages.at(i)));
            printer.newPage();
        }
        beginSheet(painter);
        paintPage(painter, prepared, i);
    }
    painter.end();
}

} // namespace korvel::report
