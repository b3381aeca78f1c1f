/*
 * Sends the print jobs of a run hall by hall and words the result for the user. sendHallJobs
 * measures one header layout over all jobs, then prepares and prints each hall before it touches
 * the next, filling a RunSummary on the way. runSummaryText turns that summary into lines of text.
 */
#include "exampapers/PaperRun.h"

#include "exampapers/PaperJob.h"

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

QList<ExamPaper> papersOf(const QList<HallJob> &jobs)
{
    QList<ExamPaper> out;
    for (const HallJob &job : jobs)
        out.append(job.batch.papers);
    return out;
}

RunSummary sendHallJobs(report::Report &work, const QString &templateFolder, const QList<HallJob> &jobs,
    report::Printers &printers, const QString &titlePrefix, const RunControl &control)
{
    RunSummary summary;
    // Halls can report the same problem; only its first appearance is kept, in the order met.
    const auto addNotice = [&](const QString &notice) {
        if (!summary.notices.contains(notice))
            summary.notices.append(notice);
    };
    // Measured before the loop over all jobs, so the header does not change from hall to hall,
    // even if a later cancel leaves some out.
    const HeaderLayout headers = runLayout(papersOf(jobs));
    for (int index = 0; index < jobs.size(); ++index) {
        if (control.cancelled && control.cancelled()) {
            summary.cancelled = true;
            // The current hall counts as left: a cancel before index 2 of 5 jobs gives 3.
            summary.hallsLeft = int(jobs.size()) - index;
            break;
        }
        const HallJob &job = jobs[index];
        if (control.starting)
            control.starting(index, job.hall, int(job.batch.papers.size()));
        for (const QString &notice : job.batch.notices)
            addNotice(notice);
        // Comes after the batch notices, so a hall without papers can still tell why.
        if (job.batch.papers.isEmpty())
            continue;
        const PaperSheets sheets = preparePapers(work, templateFolder, job.batch.papers, &headers);
        for (const QString &notice : sheets.notices)
            addNotice(notice);
        // Reached when every paper of the hall failed with a notice; no empty job is sent and the
        // hall is not counted.
        if (sheets.prepared.pages.isEmpty())
            continue;
        printPapers(sheets.prepared, printers, job.printer, titlePrefix + u" - "_s + job.hall);
        ++summary.hallsSent;
        summary.sentJobs.append(index);
        auto it = std::find_if(summary.papersPerPrinter.begin(), summary.papersPerPrinter.end(),
            [&](const auto &entry) { return entry.first == job.printer; });
        // append may move the list's storage, so the iterator is taken anew from the end.
        if (it == summary.papersPerPrinter.end())
            summary.papersPerPrinter.append({job.printer, 0}), it = summary.papersPerPrinter.end() - 1;
        it->second += int(job.batch.papers.size());
    }
    return summary;
}

QString runSummaryText(const RunSummary &summary, const QString &defaultPrinter, const QStringList &alreadyTold)
{
    int papers = 0;
    QStringList perPrinter;
    for (const auto &[printer, count] : summary.papersPerPrinter) {
        papers += count;
        // An empty printer stands for the default: its name is shown if known, else a general
        // wording.
        const QString name
            = printer.isEmpty() ? (defaultPrinter.isEmpty() ? u"varsayılan yazıcı"_s : defaultPrinter) : printer;
        perPrinter.append(u"%1: %2 kağıt"_s.arg(name).arg(count));
    }
    QStringList lines;
    if (papers == 0)
        lines.append(u"Hiçbir kağıt yazıcıya gönderilmedi."_s);
    else
        lines.append(u"%1 salonun %2 kağıdı yazıcıya gönderildi (%3)."_s.arg(summary.hallsSent)
                         .arg(papers)
                         .arg(perPrinter.join(u", "_s)));
    if (summary.cancelled) {
        lines.append(u"İptal edildi: kalan %1 salonun kağıtları gönderilmedi."_s.arg(summary.hallsLeft));
    }
    for (const QString &notice : summary.notices) {
        // Compares whole texts, so a notice is dropped only when it was told word for word.
        if (!alreadyTold.contains(notice))
            lines.append(notice);
    }
    return lines.join(u'\n');
}

} // namespace korvel::exampapers
