#pragma once

#include "exampapers/HallPapers.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

namespace korvel::report {
class Printers;
class Report;
} // namespace korvel::report

namespace korvel::exampapers {

// One print job of a run: a hall's papers for one printer (empty: the default).
struct HallJob
{
    QString hall;
    QString printer;
    PaperBatch batch;
};

// Every paper of the jobs, in order.
QList<ExamPaper> papersOf(const QList<HallJob> &jobs);

// What a run tells the window while it goes; called on the run's own thread.
struct RunControl
{
    // Before hall `index` (from 0) is built.
    std::function<void(int index, const QString &hall, int papers)> starting;
    // Asked before each hall: true stops the run there, so no hall is half sent.
    std::function<bool()> cancelled;
};

struct RunSummary
{
    QList<QPair<QString, int>> papersPerPrinter; // printer (empty: the default), papers, in first-use order
    int hallsSent = 0;
    QList<int> sentJobs; // the jobs sent, by their index
    int hallsLeft = 0; // not sent because of a cancel
    bool cancelled = false;
    QStringList notices; // after the run, each once
};

// Builds and sends the jobs in order, each hall's job to CUPS as soon as it is
// built. The documents should have been converted (by the check) first.
RunSummary sendHallJobs(report::Report &work, const QString &templateFolder, const QList<HallJob> &jobs,
    report::Printers &printers, const QString &titlePrefix, const RunControl &control);

// "2 salonun 60 kağıdı gönderildi: HP 40 kağıt, Canon 20 kağıt." and, after
// a cancel, the halls left out; then the notices not already told.
QString runSummaryText(const RunSummary &summary, const QString &defaultPrinter, const QStringList &alreadyTold);

} // namespace korvel::exampapers
