#include "EventGaps.h"
#include "Job.h"
#include "QuestionDocumentSet.h"
#include "SchoolData.h"
#include "ScratchStore.h"
#include "Stopwatch.h"
#include "distribution/DistributionRows.h"
#include "documents/Converter.h"
#include "documents/Library.h"
#include "exampapers/HallPapers.h"
#include "exampapers/OffThread.h"
#include "exampapers/PaperCheck.h"
#include "exampapers/PaperJob.h"
#include "exampapers/PaperRun.h"
#include "prints/SchoolYear.h"
#include "report/Printers.h"
#include "report/Report.h"
#include "store/SchoolName.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <atomic>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

// A printer that only notes when its first job arrived.
class StopwatchPrinter final : public report::Printers
{
public:
    explicit StopwatchPrinter(const QElapsedTimer &clock)
        : m_clock(clock)
    {
    }
    QList<report::PrinterInfo> installed() const override { return {{u"Kayıt"_s, true}}; }
    QString defaultPrinter() const override { return u"Kayıt"_s; }
    void printPdf(const QString &, const QString &, const QString &, report::Sides) override
    {
        qint64 none = -1;
        m_firstJobMs.compare_exchange_strong(none, m_clock.elapsed());
    }
    double firstJobSeconds() const { return double(m_firstJobMs.load()) / 1000; }

private:
    const QElapsedTimer &m_clock;
    std::atomic<qint64> m_firstJobMs{-1};
};

struct RunFigures
{
    double firstJob = 0;
    double whole = 0;
    double longestGap = 0;
};

// The hall print of the whole school as the window runs it after a click:
// rows read on this thread, the check and the jobs on a thread of their own,
// each hall's start told back to this thread as the status window is. With
// `offThread` false, everything runs on this thread, as a window that
// freezes would. The documents are converted before the click.
RunFigures paperRun(const SchoolData &data, bool offThread)
{
    const QuestionDocumentSet set = QuestionDocumentSet::prepare(
        data.workFolder,
        [&] {
            ScratchStore scratch(data.distributed, data.workFolder);
            return distribution::classesOf(scratch.store(), benchDistributionName());
        }(),
        80);
    ScratchStore scratch(data.distributed, data.workFolder);
    report::Report work(std::make_shared<documents::Library>(documents::Converter(set.cacheFolder)));
    const QString templates = QCoreApplication::applicationDirPath();
    const exampapers::QuestionTree tree(set.dataFolder);
    exampapers::HallPrintChoices choices;
    choices.distribution = benchDistributionName();
    choices.exam = {u"I. DÖNEM"_s, u"I.  YAZILI"_s, u"1"_s};
    choices.lessons = {u"MATEMATİK"_s, u"FİZİK"_s, u"KİMYA"_s, u"TARİH"_s};
    choices.header.yearLine = prints::yearLine(prints::schoolYearLabel(QDate(2026, 12, 21)));
    choices.header.schoolName = store::schoolName(scratch.store());
    choices.header.examLine = exampapers::examLine(u"I.  YAZILI"_s);
    // Converted before the click, as filing does it.
    {
        QList<exampapers::ExamPaper> all;
        for (const QString &hall :
            distribution::hallsOf(scratch.store(), choices.distribution, distribution::ListOrder::AsStored))
            all.append(exampapers::hallPapers(scratch.store(), tree, choices, hall).papers);
        work.documents()->prepare(exampapers::documentsOf(all));
    }

    QElapsedTimer clock;
    StopwatchPrinter printer(clock);
    EventGaps gaps;
    QObject window;
    clock.start();
    QList<exampapers::HallJob> jobs;
    for (const QString &hall :
        distribution::hallsOf(scratch.store(), choices.distribution, distribution::ListOrder::AsStored))
        jobs.append({hall, {}, exampapers::hallPapers(scratch.store(), tree, choices, hall)});
    exampapers::RunControl control;
    int shown = 0;
    control.starting = [&](int index, const QString &, int) {
        if (offThread)
            QMetaObject::invokeMethod(
                &window, [&] { shown = index; }, Qt::BlockingQueuedConnection);
    };
    const auto check = [&] {
        QStringList notices;
        for (const exampapers::HallJob &job : jobs)
            notices.append(job.batch.notices);
        exampapers::checkPapers(work, templates, exampapers::papersOf(jobs), notices);
    };
    const auto send = [&] { exampapers::sendHallJobs(work, templates, jobs, printer, u"Yazılı"_s, control); };
    if (offThread) {
        exampapers::runOffThread(check);
        exampapers::runOffThread(send);
    } else {
        check();
        send();
    }
    return {printer.firstJobSeconds(), double(clock.elapsed()) / 1000, gaps.longestSeconds()};
}

// The click to the first hall's job at the printer, against the whole run.
class FirstHallJob : public Job
{
public:
    QString key() const override { return u"paper-run-first-job"_s; }
    QString title() const override { return u"hall print: click to hall 1's job"_s; }
    QString floorTitle() const override { return u"the whole run"_s; }
    Target target() const override { return {Target::Kind::Seconds, 1.0}; }
    double runJob(const SchoolData &data) override { return paperRun(data, true).firstJob; }
    double runFloor(const SchoolData &data) override { return paperRun(data, true).whole; }
};

// The longest the window's thread waits between events during the run,
// against the same run kept on that thread.
class RunEventGap : public Job
{
public:
    QString key() const override { return u"paper-run-event-gap"_s; }
    QString title() const override { return u"hall print: longest wait between events"_s; }
    QString floorTitle() const override { return u"the run on the window's thread"_s; }
    Target target() const override { return {Target::Kind::Seconds, 0.2}; }
    double runJob(const SchoolData &data) override { return paperRun(data, true).longestGap; }
    double runFloor(const SchoolData &data) override { return paperRun(data, false).longestGap; }
};

} // namespace

std::vector<std::unique_ptr<Job>> paperRunJobs()
{
    std::vector<std::unique_ptr<Job>> jobs;
    jobs.push_back(std::make_unique<FirstHallJob>());
    jobs.push_back(std::make_unique<RunEventGap>());
    return jobs;
}

} // namespace korvel::bench
