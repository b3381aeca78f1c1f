#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::report {

// How a job's sheets use the paper. Two-sided jobs turn on the long edge
// (portrait papers) or on the short edge (landscape papers and booklets).
enum class Sides { OneSided, TwoSidedLongEdge, TwoSidedShortEdge };

struct PrinterInfo
{
    QString name;
    bool isDefault = false;
};

// The system's printers, and print jobs sent to them without a dialog.
class Printers
{
public:
    virtual ~Printers() = default;

    // Installed printers in the system's order.
    virtual QList<PrinterInfo> installed() const = 0;
    // Empty text when the system has no default printer.
    virtual QString defaultPrinter() const = 0;
    // Sends a finished PDF as one job; an empty printer name means the
    // default printer. Two sides are asked for only where the printer offers
    // them. Raises an error with a Turkish text when it fails.
    virtual void printPdf(
        const QString &pdfPath, const QString &printer, const QString &jobTitle, Sides sides = Sides::OneSided)
        = 0;
};

// For tests: a fixed printer list, and every job kept in order.
class RecordingPrinters final : public Printers
{
public:
    // What was sent: the PDF itself is gone once the call returns, so its
    // sheets are kept as their texts.
    struct Job
    {
        QString printer;
        QString title;
        int pageCount = 0;
        QStringList pageTexts;
        Sides sides = Sides::OneSided;
    };

    explicit RecordingPrinters(QList<PrinterInfo> printers = {});

    QList<PrinterInfo> installed() const override { return m_printers; }
    QString defaultPrinter() const override;
    void printPdf(const QString &pdfPath, const QString &printer, const QString &jobTitle,
        Sides sides = Sides::OneSided) override;

    const QList<Job> &jobs() const { return m_jobs; }

private:
    QList<PrinterInfo> m_printers;
    QList<Job> m_jobs;
};

} // namespace korvel::report
