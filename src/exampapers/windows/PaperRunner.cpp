/*
 * Takes hall jobs from the check, through the user's decision, to the printers and the print log.
 * Checking and sending both run off the window's thread with the window disabled, while questions,
 * log entries and the closing message are handled between or after them. The problems found by the
 * check are kept in a member, because the closing summary is given them too.
 */
#include "exampapers/windows/PaperRunner.h"

#include "exampapers/PaperCheck.h"
#include "prints/PrintLog.h"
#include "report/Printers.h"
#include "ui/Dialogs.h"
#include "ui/ProgressDisplay.h"
#include "ui/Services.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

DisabledWhileRunning::DisabledWhileRunning(QWidget *window)
    : m_window(window)
{
    if (m_window)
        m_window->setEnabled(false);
}

DisabledWhileRunning::~DisabledWhileRunning()
{
    // The QPointer turns null if the window is destroyed during the work, so a deleted window is
    // not touched.
    if (m_window)
        m_window->setEnabled(true);
}

PaperRunner::PaperRunner(ui::Services &services, report::Report &work, QWidget *window, QString title)
    : m_services(services)
    , m_work(work)
    , m_window(window)
    , m_title(std::move(title))
{
}

// Blocks the caller until the window's thread has run `call`, which lets callers capture locals by
// reference. Calling it on the window's own thread would deadlock, and that thread has to keep
// handling events meanwhile.
void PaperRunner::onWindowThread(const std::function<void()> &call)
{
    QMetaObject::invokeMethod(m_window, call, Qt::BlockingQueuedConnection);
}

bool PaperRunner::checked(const QList<ExamPaper> &papers, const QStringList &batchNotices)
{
    if (m_progress) {
        m_progress->start(0);
        m_progress->setCancellable(false);
        m_progress->setStep(u"Soru sayfaları dönüştürülüyor ve denetleniyor…"_s);
    }
    QStringList problems;
    const QString templates = m_services.programFolder;
    {
        // Only while the work runs: a box over a disabled window could not be answered.
        const DisabledWhileRunning disabled(m_window);
        runOffThread([&] { problems = checkPapers(m_work, templates, papers, batchNotices); });
    }
    // Stored before the question, so the summary has the list when the user goes on. The next
    // check replaces it.
    m_told = problems;
    if (problems.isEmpty())
        return true;
    return m_services.dialogs.proceed(m_window, ui::Title(m_title), checkQuestion(problems));
}

void PaperRunner::run(const QList<HallJob> &jobs, const QString &distribution)
{
    if (jobs.isEmpty())
        return;
    QStringList notices;
    for (const HallJob &job : jobs)
        notices.append(job.batch.notices);
    if (!checked(papersOf(jobs), notices))
        return;

    if (m_progress) {
        m_progress->start(int(jobs.size()));
        m_progress->setCancellable(true);
    }
    RunControl control;
    control.starting = [&](int index, const QString &hall, int papers) {
        if (!m_progress)
            return;
        onWindowThread([&] {
            m_progress->advance(index);
            m_progress->setStep(u"%1: %2 kağıt"_s.arg(hall).arg(papers));
        });
    };
    // `stop` is set on the window's thread and read after the blocking call returns. Without a
    // progress display nothing can cancel the run.
    control.cancelled = [&] {
        bool stop = false;
        if (m_progress)
            onWindowThread([&] { stop = m_progress->cancelRequested(); });
        return stop;
    };
    RunSummary summary;
    const QString templates = m_services.programFolder;
    {
        const DisabledWhileRunning disabled(m_window);
        runOffThread([&] { summary = sendHallJobs(m_work, templates, jobs, m_services.printers, m_title, control); });
    }
    const QString defaultPrinter = m_services.printers.defaultPrinter();
    // sentJobs holds indexes into `jobs`: with {0, 2} of three jobs, two entries are logged. A job
    // with an empty printer name is logged under the default printer's name.
    for (int index : summary.sentJobs) {
        const HallJob &job = jobs[index];
        prints::logPrint(m_services.store,
            {prints::PrintKind::ExamPapers, distribution, {job.hall},
                job.printer.isEmpty() ? defaultPrinter : job.printer, m_title + u" - "_s + job.hall, {}});
    }
    if (m_progress) {
        // Of five jobs, a cancelled run that sent two ends at 2; a run that was not cancelled ends
        // at 5.
        m_progress->advance(summary.cancelled ? summary.hallsSent : int(jobs.size()));
        m_progress->setCancellable(false);
        m_progress->setStep(summary.cancelled ? u"İptal edildi."_s : u"Bitti."_s);
    }
    m_services.dialogs.message(
        m_window, ui::Title(m_title), runSummaryText(summary, m_services.printers.defaultPrinter(), m_told));
}

} // namespace korvel::exampapers
