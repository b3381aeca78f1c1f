#pragma once

#include "report/Printers.h"

namespace korvel::report {

// The printers CUPS knows; a job is the finished PDF handed to CUPS.
class SystemPrinters final : public Printers
{
public:
    QList<PrinterInfo> installed() const override;
    QString defaultPrinter() const override;
    void printPdf(const QString &pdfPath, const QString &printer, const QString &jobTitle,
        Sides sides = Sides::OneSided) override;
};

} // namespace korvel::report
