/*
 * Prints the control list of each hall, signs it and gathers the pages in one grey PDF. For every
 * hall, make() builds and prepares the report, exports it, loads it back through Poppler, draws
 * the strokes on each rendered page and paints that page into the writer. sign() takes the cell
 * positions from the prepared page, so the report has to be prepared before its pages are signed.
 */
#include "SignedScan.h"

#include "SchoolData.h"
#include "ScratchStore.h"
#include "Stopwatch.h"
#include "attendance/ScanPages.h"
#include "attendance/ScanReading.h"
#include "attendance/SheetLayout.h"
#include "distribution/DistributionRows.h"
#include "prints/ControlLists.h"
#include "report/PageSetup.h"
#include "report/Report.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <memory>
#include <poppler-qt6.h>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

// A stroke across two cells of every three.
void sign(QImage &page, const report::PreparedPage &sheet)
{
    attendance::SheetLayout layout;
    if (!attendance::readSheetLayout(sheet, layout))
        return;
    QPainter painter(&page);
    // The boxes are in units of 96 to the inch, measured from inside the margins, while the image
    // has readingDpi pixels to the inch. At 200 dpi the factor is about 2.08. Scaling comes first,
    // so the margin shift below is given in layout units too.
    painter.scale(attendance::readingDpi / 96.0, attendance::readingDpi / 96.0);
    painter.translate(
        sheet.setup.marginsMm.left() * report::unitsPerMm, sheet.setup.marginsMm.top() * report::unitsPerMm);
    painter.setPen(QPen(Qt::black, 1.8));
    for (int c = 0; c < layout.cells.size(); ++c) {
        // Cells 0 and 1 are signed, 2 stays empty, 3 and 4 are signed, 5 stays empty.
        if (c % 3 == 2)
            continue;
        const QRectF box = layout.cells[c].box.adjusted(6, 6, -6, -6);
        painter.drawLine(box.bottomLeft(), box.topRight());
        painter.drawLine(box.topLeft() + QPointF(box.width() / 3, 0), box.bottomRight());
    }
}

} // namespace

void SignedScan::make(const SchoolData &data)
{
    // The page count doubles as the mark that the scan is already made.
    if (m_pages > 0)
        return;
    m_folder = std::make_unique<QTemporaryDir>(QDir(data.workFolder).filePath(u"tarama-XXXXXX"_s));
    ScratchStore scratch(data.distributed, data.workFolder);
    const QString templates = QCoreApplication::applicationDirPath();
    const QString distribution = benchDistributionName();
    m_layouts = attendance::distributionLayouts(scratch.store(), templates, distribution);
    m_scan = m_folder->filePath(u"tarama.pdf"_s);
    QPdfWriter writer(m_scan);
    writer.setResolution(attendance::readingDpi);
    writer.setPageMargins({});
    QPainter painter(&writer);
    const QStringList halls = prints::seatingOrderHalls(scratch.store(), distribution);
    report::Report report;
    for (int h = 0; h < halls.size(); ++h) {
        const prints::SheetCode code{prints::distributionCode(distribution), h + 1, 0, u"A4"_s};
        prints::buildControlList(report, templates, u"A4"_s,
            distribution::hallRows(scratch.store(), distribution, halls[h]), halls[h], {}, {}, code);
        report.prepare();
        const QString pdf = m_folder->filePath(u"liste.pdf"_s);
        report.exportPdf(pdf);
        const auto document = Poppler::Document::load(pdf);
        for (int s = 0; s < document->numPages(); ++s) {
            QImage page = document->page(s)->renderToImage(attendance::readingDpi, attendance::readingDpi);
            sign(page, report.prepared().pages[s]);
            // QPdfWriter opens with a first page, so a new one is needed only from the second page
            // on, counted across halls.
            if (m_pages > 0)
                writer.newPage();
            painter.drawImage(
                QRectF(0, 0, writer.width(), writer.height()), page.convertToFormat(QImage::Format_Grayscale8));
            ++m_pages;
        }
    }
}

} // namespace korvel::bench
