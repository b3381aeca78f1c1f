#pragma once

#include "exampapers/ExamPaperPrint.h"
#include "exampapers/HeaderLayout.h"
#include "report/Prepared.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::report {
class Printers;
class Report;
} // namespace korvel::report

namespace korvel::exampapers {

// The sheets of many papers as one print, and what to tell the user after it.
struct PaperSheets
{
    report::PreparedReport prepared;
    QStringList notices;
};

// Every paper's sheets in order. The documents of all papers are converted
// first, in one call; a paper with an odd number of pages gets a blank page
// after it, so that on a two-sided printer no paper shares a sheet with the
// next one. Conversion problems become notices. The header block is laid
// out for the longest texts of these papers, or of the run when its layout
// is given (every hall of a run alike).
PaperSheets preparePapers(report::Report &report, const QString &templateFolder, const QList<ExamPaper> &papers,
    const HeaderLayout *runHeaders = nullptr);

// The documents the papers show, each once.
QStringList documentsOf(const QList<ExamPaper> &papers);

// The header layout of a run: every paper's header over its student.
HeaderLayout runLayout(const QList<ExamPaper> &papers);

// Sends the sheets as one job, two-sided where the printer offers it: on the
// long edge for portrait sheets, on the short edge for landscape ones.
void printPapers(const report::PreparedReport &prepared, report::Printers &printers, const QString &printer,
    const QString &jobTitle);

} // namespace korvel::exampapers
