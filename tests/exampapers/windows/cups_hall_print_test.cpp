/*
 * Prints exam papers through a real CUPS queue and reads the resulting PDF back with command line
 * tools. A helper class makes a private cups-pdf queue, starting the scheduler if needed, and
 * undoes it all in its destructor. The single test prints one hall on that queue, then hands the
 * same queue to two helpers: one cancels a run of ten halls, the other prints from the selective
 * window on a second queue. The parts share the queue and its job history, so their order matters
 * and jobs are counted as differences.
 */
#include "Placements.h"
#include "TempStore.h"
#include "documents/Library.h"
#include "exampapers/HallPapers.h"
#include "exampapers/PaperJob.h"
#include "exampapers/PaperRun.h"
#include "exampapers/windows/SelectiveExamPapersNames.h"
#include "exampapers/windows/SelectiveExamPapersWindow.h"
#include "report/PreviewService.h"
#include "report/Report.h"
#include "report/windows/SystemPrinters.h"
#include "store/Backups.h"
#include "ui/ScriptedDialogs.h"
#include "ui/Services.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace korvel;

namespace {

// Runs a tool to its end, for at most 60 seconds, and returns what it printed. Standard error is
// merged in, so a refusal by lpadmin ends up in the text that setUp reports. A crashed tool gives
// the exit code -1.
QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(60'000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

// lpstat ends with 0 either way; only its words tell.
bool schedulerRunning()
{
    return run(u"lpstat"_s, {u"-r"_s}).trimmed() == u"scheduler is running"_s;
}

// A cups-pdf queue of the test's own on the local CUPS, which it starts when
// none runs; everything it made is removed again.
class PdfQueue
{
public:
    // Empty when usable; otherwise why not. A second queue of the same test
    // gets a suffix of its own.
    QString setUp(const QString &suffix = {})
    {
        // The checks run from the cheapest to those that change the system: tools, backend, root
        // rights, and only then the scheduler and the queue. A machine that lacks something is
        // therefore left as it was.
        for (const QString &tool : {u"cupsd"_s, u"lpadmin"_s, u"lpstat"_s, u"pdfinfo"_s, u"pdftotext"_s}) {
            if (QStandardPaths::findExecutable(tool, {u"/usr/sbin"_s, u"/usr/bin"_s, u"/sbin"_s}).isEmpty()
                && QStandardPaths::findExecutable(tool).isEmpty())
                return tool
                    + u" is not installed (scripts/install-deps.sh installs cups and printer-driver-cups-pdf)"_s;
        }
        if (!QFileInfo::exists(u"/usr/lib/cups/backend/cups-pdf"_s) || !QFileInfo::exists(ppd))
            return u"the cups-pdf backend is not installed (printer-driver-cups-pdf)"_s;
        if (geteuid() != 0)
            return u"making a print queue needs root"_s;
        if (!schedulerRunning()) {
            m_scheduler.setStandardOutputFile(QProcess::nullDevice());
            m_scheduler.setStandardErrorFile(QProcess::nullDevice());
            // With -f cupsd stays in the foreground and remains the child of this process. Without
            // it the daemon would detach, and the destructor would have nothing left to terminate.
            m_scheduler.start(QStandardPaths::findExecutable(u"cupsd"_s, {u"/usr/sbin"_s}), {u"-f"_s});
            if (!m_scheduler.waitForStarted())
                return u"the CUPS scheduler could not be started: "_s + m_scheduler.errorString();
            // A started process does not yet answer requests, and lpadmin needs a scheduler that
            // does. It is asked every 200 ms for up to 15 seconds.
            const QDeadlineTimer deadline(15'000);
            while (!schedulerRunning() && !deadline.hasExpired())
                QThread::msleep(200);
            if (!schedulerRunning())
                return u"the CUPS scheduler started but does not answer"_s;
        }
        if (!m_output.isValid())
            return u"no temporary folder for the queue's output"_s;
        // QTemporaryDir makes a folder that only its owner may enter. Others get access too, so
        // that a print process running as another user can write the PDF there.
        QFile::setPermissions(m_output.path(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                | QFileDevice::WriteOther | QFileDevice::ExeOther);
        // The process id keeps parallel test runs apart and the suffix keeps two queues of one run
        // apart. With process id 4321 and suffix "b" the instance is korveltest4321b and the queue
        // korvel-test-4321b. The instance name has to be the same in the file name below and in
        // the cups-pdf:/ address, because the backend finds its settings, here the output folder,
        // through it.
        const QString instance = u"korveltest%1%2"_s.arg(QCoreApplication::applicationPid()).arg(suffix);
        name = u"korvel-test-%1%2"_s.arg(QCoreApplication::applicationPid()).arg(suffix);
        m_config = u"/etc/cups/cups-pdf-%1.conf"_s.arg(instance);
        QFile config(m_config);
        if (!config.open(QIODevice::WriteOnly))
            return u"cannot write "_s + m_config;
        config.write("Out " + QFile::encodeName(m_output.path()) + "\n");
        config.close();
        int code = 0;
        // The place of -E matters: after -p it enables the queue and lets it accept jobs, while
        // before -p it would ask for an encrypted connection.
        const QString said = run(u"lpadmin"_s,
            {u"-p"_s, name, u"-E"_s, u"-v"_s, u"cups-pdf:/"_s + instance, u"-P"_s, ppd, u"-o"_s,
                u"pdftops-renderer-default=pdftocairo"_s},
            &code);
        if (code != 0)
            return u"lpadmin could not make the queue: "_s + said;
        // Set only once lpadmin has succeeded, so the destructor does not try to remove a queue
        // that was never made.
        m_made = true;
        return {};
    }

    // The queue goes first, because lpadmin needs a running scheduler to remove it. Only an object
    // that started the scheduler itself stops it: a second queue finds one running, never starts
    // its own process and leaves the first one's alone.
    ~PdfQueue()
    {
        if (m_made)
            run(u"lpadmin"_s, {u"-x"_s, name});
        if (!m_config.isEmpty())
            QFile::remove(m_config);
        if (m_scheduler.state() != QProcess::NotRunning) {
            m_scheduler.terminate();
            m_scheduler.waitForFinished(10'000);
        }
    }

    // The PDF the queue wrote, once it is complete; empty after the timeout.
    QString producedPdf(int timeoutMs) const
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            const QStringList pdfs = QDir(m_output.path()).entryList({u"*.pdf"_s}, QDir::Files);
            if (!pdfs.isEmpty()) {
                const QString path = QDir(m_output.path()).filePath(pdfs.first());
                int code = 0;
                // The file can show up in the folder while it is still being written. An exit code
                // of 0 from pdfinfo is taken as the sign that it can be read; until then the loop
                // tries again every 300 ms.
                run(u"pdfinfo"_s, {path}, &code);
                if (code == 0)
                    return path;
            }
            QThread::msleep(300);
        }
        return {};
    }

    // The jobs the queue was given, finished or not.
    int jobCount() const
    {
        // "-W all" lists finished jobs as well; without it a job would drop out of the count as
        // soon as it was printed. Job names are the queue name, a dash and a number, such as
        // korvel-test-4321-7, and the dash in the comparison keeps korvel-test-4321b-1 from
        // matching the first queue.
        const QStringList lines = run(u"lpstat"_s, {u"-W"_s, u"all"_s, u"-o"_s, name}).split(u'\n', Qt::SkipEmptyParts);
        return int(std::count_if(
            lines.cbegin(), lines.cend(), [&](const QString &line) { return line.startsWith(name + u'-'); }));
    }

    QString name;

private:
    const QString ppd = u"/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd"_s;
    QProcess m_scheduler;
    QTemporaryDir m_output;
    QString m_config;
    bool m_made = false;
};

} // namespace

namespace {

// Ten halls, "İptal" pressed while hall 2 is built: hall 2 still goes whole,
// hall 3 never starts, and the queue was given exactly two more jobs.
void cancelledRunLeavesTwoJobs(const PdfQueue &queue)
{
    korvel::testing::TempStore db;
    korvel::testing::Placements tablo{db.store()};
    exampapers::HallPrintChoices choices;
    choices.distribution = tablo.distribution;
    choices.exam = {u"I. DÖNEM"_s, u"I.  YAZILI"_s, u"1"_s};
    choices.lessons = {u"MATEMATİK"_s, u"FİZİK"_s, u"KİMYA"_s, u"TARİH"_s};
    QTemporaryDir dir;
    const exampapers::QuestionTree tree(dir.path());
    QList<exampapers::HallJob> jobs;
    for (int hall = 1; hall <= 10; ++hall) {
        const QString name = u"Salon %1"_s.arg(hall);
        // School numbers are built from hall and seat, so none occurs twice: hall 2 has 201 to 203
        // and hall 10 has 1001 to 1003.
        for (int seat = 1; seat <= 3; ++seat)
            tablo.seat(name, u"9/A"_s, 100 * hall + seat, u"OGRENCI %1"_s.arg(100 * hall + seat), seat);
        jobs.append({name, queue.name, exampapers::hallPapers(db.store(), tree, choices, name)});
    }

    report::Report work(std::make_shared<documents::Library>(documents::Converter(dir.filePath(u"onbellek"_s))));
    report::SystemPrinters printers;
    bool pressed = false;
    exampapers::RunControl control;
    // The index counts from 0, so 1 is the second hall. The flag is assigned anew at each start:
    // if a third hall began, it would fall back to false, the run would go on and the counts below
    // would fail.
    control.starting = [&](int index, const QString &, int) { pressed = index == 1; };
    control.cancelled = [&] { return pressed; };
    // The queue already holds the job of the single hall printed before, so only the difference
    // tells what this run sent.
    const int before = queue.jobCount();
    const exampapers::RunSummary summary = exampapers::sendHallJobs(
        work, QString::fromUtf8(KORVEL_TEMPLATES_DIR), jobs, printers, u"Yazılı Kağıdı Yazdır"_s, control);
    EXPECT_TRUE(summary.cancelled);
    EXPECT_EQ(summary.hallsSent, 2);
    EXPECT_EQ(summary.hallsLeft, 8);
    EXPECT_EQ(queue.jobCount() - before, 2);
}

// Two queues, neither the default: the selective window sends the hall on
// screen to the queue ticked in its printer list, and nothing to the other.
void selectiveWindowPrintsOnTheTickedQueue(const PdfQueue &first)
{
    report::SystemPrinters printers;
    // The case needs a system without a default printer. Where there is one, this part ends early
    // and the rest of the test still counts.
    if (!printers.defaultPrinter().isEmpty()) {
        std::cout << "this system has a default printer (" << printers.defaultPrinter().toStdString()
                  << "): the part without one is skipped" << std::endl;
        return;
    }
    PdfQueue second;
    // A failure here and not a skip: the first queue was set up on the same machine, so what CUPS
    // needs is known to be there.
    if (const QString why = second.setUp(u"b"_s); !why.isEmpty()) {
        ADD_FAILURE() << "the second queue: " << why.toStdString();
        return;
    }
    korvel::testing::TempStore db;
    korvel::testing::Placements tablo{db.store()};
    tablo.seat(u"Salon 1"_s, u"9/A"_s, 101, u"AHMET YILMAZ"_s, 1);
    tablo.seat(u"Salon 1"_s, u"9/A"_s, 102, u"ZEYNEP KAYA"_s, 2);
    ui::ScriptedDialogs dialogs;
    dialogs.answerQuestion(true); // the check: no question pages filed
    report::RecordingPreview preview;
    store::Backups backups{db.store()};
    ui::Services services{db.store(), backups, dialogs, printers, preview, [] { return QDate(2026, 12, 21); },
        [] { return 7u; }, QString::fromUtf8(KORVEL_TEMPLATES_DIR), db.folder()};
    exampapers::SelectiveExamPapersWindow window(services);
    window.show();
    namespace names = exampapers::selectiveExamPapersNames;
    for (const auto &[list, entry] :
        {std::pair{names::distribution, tablo.distribution}, {names::hall, u"Salon 1"_s}}) {
        auto *box = window.findChild<QComboBox *>(list);
        box->setCurrentIndex(box->findText(entry));
        // Changing the index from code does not make QComboBox emit activated, which it does only
        // for a choice by the user. The test emits it by hand so that the window reacts as it
        // would to a real choice.
        emit box->activated(box->currentIndex());
    }
    window.findChild<QAbstractButton *>(names::tickAllButton)->click();
    auto *lines = window.findChild<QListWidget *>(names::printers);
    const QList<QListWidgetItem *> found = lines->findItems(second.name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << "the queue is not in the list";
    found.first()->setCheckState(Qt::Checked);
    // Taken just before printing, since the first queue has jobs from the earlier parts. The wait
    // for the PDF below comes before the counts are compared, so the print has gone through by
    // then.
    const int firstJobs = first.jobCount();
    window.findChild<QAbstractButton *>(names::printTickedButton)->click();

    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'\n').toStdString();
    const QString pdf = second.producedPdf(120'000);
    ASSERT_FALSE(pdf.isEmpty()) << "the ticked queue wrote no PDF; " << dialogs.lastMessage().toStdString();
    const QString text = run(u"pdftotext"_s, {pdf, u"-"_s});
    EXPECT_TRUE(text.contains(u"AHMET YILMAZ"_s) && text.contains(u"ZEYNEP KAYA"_s)) << text.toStdString();
    EXPECT_EQ(first.jobCount(), firstJobs);
    EXPECT_EQ(second.jobCount(), 1);
}

} // namespace

// One test, so that no second scheduler of a test alongside gets in the way.
TEST(CupsHallPrint, OneHallAsOneJobInSeatOrderACancelledTenHallRunAsTwoJobsAndTheTickedQueueWithoutADefault)
{
    PdfQueue queue;
    if (const QString why = queue.setUp(); !why.isEmpty()) {
        std::cout << "CUPS is not usable here, the real-printer test is skipped: " << why.toStdString() << std::endl;
        GTEST_SKIP() << "CUPS is not usable: " << why.toStdString();
    }

    korvel::testing::TempStore db;
    korvel::testing::Placements tablo{db.store()};
    // The cups-pdf chain keeps the text of Latin-1 letters only (ğ, ı, İ, ş come
    // back unreadable), so the names read back avoid them.
    const QStringList names{u"AHMET YILMAZ"_s, u"ZEYNEP KAYA"_s, u"MERVE ÇAKAR"_s, u"AYSU GÜLER"_s, u"CAN ÖZTÜRK"_s};
    // Odd seats go to 9/A and even seats to 10/B. Papers sorted by class would put seat 3, MERVE
    // ÇAKAR, ahead of seat 2, ZEYNEP KAYA, and the order check below would notice.
    for (int seat = 1; seat <= names.size(); ++seat)
        tablo.seat(u"Salon 1"_s, seat % 2 ? u"9/A"_s : u"10/B"_s, 100 + seat, names[seat - 1], seat);
    exampapers::HallPrintChoices choices;
    choices.distribution = tablo.distribution;
    choices.exam = {u"I. DÖNEM"_s, u"I.  YAZILI"_s, u"1"_s};
    choices.lessons = {u"MATEMATİK"_s, u"FİZİK"_s, u"KİMYA"_s, u"TARİH"_s};
    choices.header.yearLine = u"2026 - 2027 EĞİTİM ÖĞRETİM YILI"_s;

    QTemporaryDir dir;
    report::Report work(std::make_shared<documents::Library>(documents::Converter(dir.filePath(u"onbellek"_s))));
    const exampapers::PaperBatch batch
        = exampapers::hallPapers(db.store(), exampapers::QuestionTree(dir.path()), choices, u"Salon 1"_s);
    const exampapers::PaperSheets sheets
        = exampapers::preparePapers(work, QString::fromUtf8(KORVEL_TEMPLATES_DIR), batch.papers);
    report::SystemPrinters printers;
    exampapers::printPapers(sheets.prepared, printers, queue.name, u"Yazılı Kağıdı Yazdır - Salon 1"_s);

    const QString pdf = queue.producedPdf(120'000);
    ASSERT_FALSE(pdf.isEmpty()) << "the queue wrote no PDF";
    // Five students are expected to give ten pages in one PDF. The white space before and the line
    // end after the number keep 110 or 100 from passing as 10.
    EXPECT_TRUE(run(u"pdfinfo"_s, {pdf}).contains(QRegularExpression(u"Pages:\\s+10\\n"_s)))
        << run(u"pdfinfo"_s, {pdf}).toStdString();
    const QString text = run(u"pdftotext"_s, {pdf, u"-"_s});
    // Starting at -1 lets the first name stand at position 0. A name that is missing also gives
    // -1, which is never greater than the position before it, so it fails the same check.
    qsizetype at = -1;
    for (const QString &name : names) {
        const qsizetype next = text.indexOf(name);
        EXPECT_GT(next, at) << name.toStdString() << " is not after the one before";
        at = next;
    }

    // Both helpers come after the PDF has been read, because producedPdf takes the first file in
    // the folder and the cancelled run adds more. The queue outlives them, so the scheduler it may
    // have started is still there when the second queue is removed.
    cancelledRunLeavesTwoJobs(queue);
    selectiveWindowPrintsOnTheTickedQueue(queue);
}
