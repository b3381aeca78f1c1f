#pragma once

#include "exampapers/ExamPaperPrint.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::report {
class Report;
}

namespace korvel::exampapers {

// What is wrong with the papers of a run before any job is sent, one line
// each, by class and page: page 1 not filed, filed but since deleted, a
// document that does not convert, "Grupla" seats of a class without group-B
// pages, a document of several pages (only its first prints), header texts that do not fit their cells even at the
// smallest size; and once each the run-wide ones (LibreOffice missing, the blank document missing, as the batches
// noted). Converts every document the papers show (one LibreOffice call), so the run that follows converts nothing.
// Empty when nothing is wrong.
QStringList checkPapers(report::Report &work, const QString &templateFolder, const QList<ExamPaper> &papers,
    const QStringList &batchNotices);

// The question put to the user: the lines, then whether to go on.
QString checkQuestion(const QStringList &problems);

} // namespace korvel::exampapers
