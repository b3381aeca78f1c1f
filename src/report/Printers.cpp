#include "report/Printers.h"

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

void RecordingPrinters::printPdf(const QString &pdfPath, const QString &printer, const QString &jobTitle)
{
    m_jobs.append({printer.isEmpty() ? defaultPrinter() : printer, jobTitle, pdfPath});
}

} // namespace korvel::report
