#include "report/windows/SystemPrinters.h"

#include <QPrinterInfo>

#include <cups/cups.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::report {

QList<PrinterInfo> SystemPrinters::installed() const
{
    const QString fallback = defaultPrinter();
    QList<PrinterInfo> out;
    for (const QPrinterInfo &info : QPrinterInfo::availablePrinters())
        out.append({info.printerName(), info.printerName() == fallback});
    return out;
}

QString SystemPrinters::defaultPrinter() const
{
    return QPrinterInfo::defaultPrinterName();
}

void SystemPrinters::printPdf(const QString &pdfPath, const QString &printer, const QString &jobTitle)
{
    const QString target = printer.isEmpty() ? defaultPrinter() : printer;
    if (target.isEmpty())
        throw std::runtime_error("Sistemde tanımlı bir yazıcı yok; yazdırma yapılamadı.");
    const int job = cupsPrintFile(target.toUtf8().constData(), pdfPath.toUtf8().constData(),
                                  jobTitle.toUtf8().constData(), 0, nullptr);
    if (job == 0) {
        throw std::runtime_error(u"\"%1\" yazıcısına gönderilemedi: %2"_s
                                     .arg(target, QString::fromUtf8(cupsLastErrorString()))
                                     .toStdString());
    }
}

} // namespace korvel::report
