/*
 * Stands in for real printing by reading each PDF back with Poppler and storing its page count and
 * texts as a job.
 */
#include "report/Printers.h"

#include <poppler-qt6.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::report {

RecordingPrinters::RecordingPrinters(QList<PrinterInfo> printers)
    : m_printers(std::move(printers))
{
}

QString RecordingPrinters::defaultPrinter() const
{
    for (const PrinterInfo &p : m_printers) {
        if (p.isDefault)
            return p.name;
    }
    return {};
}

void RecordingPrinters::printPdf(const QString &pdfPath, const QString &printer, const QString &jobTitle, Sides sides)
{
    const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(pdfPath);
    if (!pdf)
        throw std::runtime_error(u"Yazdırılacak PDF okunamadı: %1"_s.arg(pdfPath).toStdString());
    // An empty printer name is resolved now, and stays empty if no printer is marked default.
    // Other names are not checked against the list.
    Job job{printer.isEmpty() ? defaultPrinter() : printer, jobTitle, pdf->numPages(), {}, sides};
    // An empty rectangle asks Poppler for the text of the whole page.
    for (int i = 0; i < job.pageCount; ++i)
        job.pageTexts.append(pdf->page(i)->text(QRectF()));
    m_jobs.append(std::move(job));
}

} // namespace korvel::report
