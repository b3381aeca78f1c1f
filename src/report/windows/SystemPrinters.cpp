/*
 * Lists the printers through Qt and hands finished PDFs to CUPS as print jobs. Printing settles on
 * a queue, asks it about two-sided paper only when that is wanted, then submits the file; each
 * failure it detects is thrown as a Turkish message. A normal return means that CUPS took the job,
 * not that the paper is out.
 */
#include "report/windows/SystemPrinters.h"

#include <QFile>
#include <QPrinterInfo>
#include <cups/cups.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::report {

namespace {

const char *sidesValue(Sides sides)
{
    switch (sides) {
    case Sides::TwoSidedLongEdge:
        return CUPS_SIDES_TWO_SIDED_PORTRAIT;
    case Sides::TwoSidedShortEdge:
        return CUPS_SIDES_TWO_SIDED_LANDSCAPE;
    case Sides::OneSided:
        break;
    }
    return CUPS_SIDES_ONE_SIDED;
}

// Whether the queue takes this `sides` value; a queue that cannot be asked
// counts as one-sided, which every printer prints.
bool offersSides(const QByteArray &printer, const char *value)
{
    // The destination and its info are copies owned here, so both must be freed on the way out.
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.constData(), nullptr);
    if (!dest)
        return false;
    bool offered = false;
    if (cups_dinfo_t *info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        offered = cupsCheckDestSupported(CUPS_HTTP_DEFAULT, dest, info, CUPS_SIDES, value) != 0;
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
    return offered;
}

} // namespace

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

void SystemPrinters::printPdf(const QString &pdfPath, const QString &printer, const QString &jobTitle, Sides sides)
{
    const QString target = printer.isEmpty() ? defaultPrinter() : printer;
    // The list of printers is consulted only when there is neither a chosen nor a default printer,
    // to tell the two messages apart. A chosen name is not checked here; CUPS refuses an unknown
    // one below.
    if (target.isEmpty() && installed().isEmpty())
        throw std::runtime_error("Sistemde tanımlı bir yazıcı yok; yazdırma yapılamadı.");
    if (target.isEmpty())
        throw std::runtime_error(
            "Sistemde varsayılan yazıcı tanımlı değil ve bir yazıcı seçilmedi; yazdırma yapılamadı.");
    const QByteArray name = target.toUtf8();
    int optionCount = 0;
    cups_option_t *options = nullptr;
    // If the queue does not offer the wanted two-sided value, the option is left out and the job
    // still goes.
    if (sides != Sides::OneSided && offersSides(name, sidesValue(sides)))
        optionCount = cupsAddOption(CUPS_SIDES, sidesValue(sides), optionCount, &options);
    const int job = cupsPrintFile(
        name.constData(), QFile::encodeName(pdfPath).constData(), jobTitle.toUtf8().constData(), optionCount, options);
    // Freed before the result is looked at, so the throw below leaks nothing.
    cupsFreeOptions(optionCount, options);
    if (job == 0) {
        throw std::runtime_error(
            u"\"%1\" yazıcısına gönderilemedi: %2"_s.arg(target, QString::fromUtf8(cupsLastErrorString()))
                .toStdString());
    }
}

} // namespace korvel::report
