/*
 * Times the program's windows by driving their controls and compares each with the work behind it.
 * A drive function opens a window on a fresh scratch copy, fills it in, times the last click and
 * throws when the run did not go through. WindowJob pairs such a drive with the engine job that
 * serves as its floor, while ScanWindowJob measures the reading of a scan, whose floor is the
 * reader alone. windowJobs() builds the whole set twice, offscreen and on the display.
 */
#include "EventGaps.h"
#include "Job.h"
#include "SchoolData.h"
#include "ScratchStore.h"
#include "SignedScan.h"
#include "Stopwatch.h"
#include "WindowBench.h"
#include "attendance/ScanReading.h"
#include "attendance/windows/AttendanceWindow.h"
#include "distribution/ClassList.h"
#include "distribution/windows/ClassicDistributionWindow.h"
#include "distribution/windows/DistributionWizard.h"
#include "prints/windows/ListsWindow.h"
#include "registry/ClassNames.h"
#include "registry/windows/EokulImportWindow.h"
#include "report/PreviewService.h"
#include "report/Printers.h"
#include "store/Backups.h"
#include "ui/ScriptedDialogs.h"
#include "ui/Services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

// Shown as a user sees it: on a real display, mapped and painted once.
void showAndWait(QWidget &window)
{
    window.show();
    QDeadlineTimer deadline(5000);
    // Waits at most 5 seconds for the window to be exposed, handling events in short slices. When
    // the time runs out, the run goes on without an error.
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // One more pass, so that the paint events that come with exposure are handled before any
    // timing starts.
    QCoreApplication::processEvents();
}

// From the click to its result on screen: the work and the window painted after it.
double secondsToResult(QWidget &window, const QString &button)
{
    // click() returns when the button's handlers have run, but repaints they asked for are still
    // queued. Handling the events inside the timed work counts the painting as well.
    return secondsOf([&] {
        click(window, button);
        QCoreApplication::processEvents();
    });
}

using Drive = std::function<double(const SchoolData &)>;

// A window job whose floor is another job: the time above the floor is what the window adds to the
// same work. It owns the engine job and asks it for its title and its runs.
class WindowJob : public Job
{
public:
    WindowJob(QString key, QString title, std::unique_ptr<Job> engine, Drive drive, bool onDisplay)
        : m_key(std::move(key))
        , m_title(std::move(title))
        , m_engine(std::move(engine))
        , m_drive(std::move(drive))
        , m_onDisplay(onDisplay)
    {
    }

    QString key() const override { return m_key; }
    QString title() const override { return m_title; }
    QString floorTitle() const override { return m_engine->title() + u" (engine)"_s; }
    Target target() const override { return {Target::Kind::FloorRatioPlusSeconds, 1.5, 0.2}; }

    double runJob(const SchoolData &data) override { return m_drive(data); }
    // This is the engine's own job, not the engine's floor: the window is held against the bare
    // work.
    double runFloor(const SchoolData &data) override { return m_engine->runJob(data); }
    bool onDisplay() const override { return m_onDisplay; }

private:
    QString m_key;
    QString m_title;
    std::unique_ptr<Job> m_engine;
    Drive m_drive;
    bool m_onDisplay;
};

// Goes through the wizard page by page: all classes, next, all halls, next, the name. Only the
// final click is timed; the scratch copy, the window and the choices before it are left out.
double wizardThroughWindow(const SchoolData &data)
{
    WindowBench bench(data.store, data.workFolder);
    distribution::DistributionWizard wizard(bench.services);
    showAndWait(wizard);
    click(wizard, u"hepsini_ekle"_s);
    click(wizard, u"ileri"_s);
    click(wizard, u"salon_hepsini_ekle"_s);
    click(wizard, u"ileri"_s);
    control<QLineEdit>(wizard, u"dagitim_adi"_s)->setText(u"Pencere Dağıtımı"_s);
    const double seconds = secondsToResult(wizard, u"dagitimi_yap"_s);
    requireNoErrors(bench.dialogs);
    return seconds;
}

// The classic engine job's plan: every class in its own classroom, the
// capacity that of the largest class.
double classicThroughWindow(const SchoolData &data)
{
    WindowBench bench(data.store, data.workFolder);
    int largest = 0;
    // The capacity must hold the fullest class, counting only the students who are not exempt.
    // With classes of 35, 38 and 36 it becomes 38.
    for (const QString &className : registry::allClassNames(bench.scratch.store()))
        largest = std::max(largest, distribution::countNotExempt(bench.scratch.store(), className));
    distribution::ClassicDistributionWindow window(bench.services);
    showAndWait(window);
    auto *capacity = control<QSpinBox>(window, u"kapasite"_s);
    capacity->setValue(largest);
    // QSpinBox silently clamps a value to its range: 45 in a box that ends at 40 reads back as 40.
    // Reading it back stops a run that would otherwise be measured with too small a capacity.
    if (capacity->value() != largest)
        throw std::runtime_error(
            u"not measured: the largest class (%1) is over the capacity box's maximum (%2)"_s.arg(largest)
                .arg(capacity->maximum())
                .toStdString());
    click(window, u"hep_ekle"_s);
    control<QLineEdit>(window, u"dagitim_adi"_s)->setText(u"Pencere Dağıtımı"_s);
    const double seconds = secondsToResult(window, u"Button6"_s);
    requireNoErrors(bench.dialogs);
    // An empty error list is not enough here: the classic run counts as done only when its last
    // message is this exact text, so a change of the window's wording must be made here too.
    if (bench.dialogs.lastMessage() != u"İşlem Bitti"_s)
        throw std::runtime_error(u"The classic run ended with: %1"_s.arg(bench.dialogs.lastMessage()).toStdString());
    return seconds;
}

// Puts the two generated export files straight into the path boxes, so no file chooser is opened,
// and times the import click alone.
double importThroughWindow(const SchoolData &data)
{
    WindowBench bench(data.store, data.workFolder);
    registry::EokulImportWindow window(bench.services);
    showAndWait(window);
    control<QLineEdit>(window, u"sinif_listesi"_s)->setText(data.exports.classList);
    control<QLineEdit>(window, u"ogrenci_listesi"_s)->setText(data.exports.studentList);
    const double seconds = secondsToResult(window, u"aktar"_s);
    requireNoErrors(bench.dialogs);
    return seconds;
}

// Works on the store that already holds the bench distribution, since the lists are printed from
// one. choose() throws when the distribution or the "Hepsi" entry is not in its box.
double doorListsThroughWindow(const SchoolData &data)
{
    WindowBench bench(data.distributed, data.workFolder);
    prints::ListsWindow window(bench.services);
    showAndWait(window);
    choose(window, u"dagitim"_s, benchDistributionName());
    choose(window, u"salon"_s, u"Hepsi"_s);
    const double seconds = secondsToResult(window, u"yazdir"_s);
    requireNoErrors(bench.dialogs);
    return seconds;
}

// The signed scan read through "Yoklama Oku", click to the last page shown:
// seconds per page, and the longest the window's thread went without
// handling an event.
struct ScanThroughWindow
{
    double perPage = 0;
    double longestWait = 0;
};

ScanThroughWindow scanThroughWindow(const SchoolData &data, SignedScan &scan)
{
    // Made before the clock starts, so building the scan never counts as reading time.
    scan.make(data);
    WindowBench bench(data.distributed, data.workFolder);
    attendance::AttendanceWindow window(bench.services);
    showAndWait(window);
    choose(window, attendance::attendanceNames::distribution, benchDistributionName());
    // The answer has to be in place before the click, which makes the window ask for the file.
    bench.dialogs.answerChooser(scan.path());
    QElapsedTimer clock;
    clock.start();
    EventGaps gaps;
    // Posted instead of called, so that the click runs as an event, after the clock and the gap
    // watch have started.
    QTimer::singleShot(0, [&] { click(window, attendance::attendanceNames::scanButton); });
    // The posted click runs in this pass. Without it the loop below would test isReading() before
    // the reading had begun and end at once.
    QCoreApplication::processEvents();
    while (window.isReading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    const double seconds = clock.elapsed() / 1000.0;
    const double longestWait = gaps.longestSeconds();
    requireNoErrors(bench.dialogs);
    // Any message at all counts as a failure here, not only errors; the last one becomes the
    // exception's text.
    if (!bench.dialogs.messages().isEmpty())
        throw std::runtime_error(bench.dialogs.messages().last().toStdString());
    return {seconds / scan.pages(), longestWait};
}

// One run yields both figures, the time per page and the longest wait; m_wait picks the one this
// job reports. Both kinds share the same floor, the reader's time per page.
class ScanWindowJob : public Job
{
public:
    ScanWindowJob(bool wait, bool onDisplay)
        : m_wait(wait)
        , m_onDisplay(onDisplay)
    {
    }
    QString key() const override
    {
        // Gives keys such as "window-scan-reading" and "display-scan-wait", the names by which a
        // job is chosen on the command line.
        return (m_onDisplay ? u"display-"_s : u"window-"_s) + (m_wait ? u"scan-wait"_s : u"scan-reading"_s);
    }
    QString title() const override
    {
        return (m_wait ? u"\"Yoklama Oku\" longest wait between events while reading"_s
                       : u"\"Yoklama Oku\" scan read through the window, per page"_s)
            + (m_onDisplay ? u" on X"_s : QString());
    }
    bool onDisplay() const override { return m_onDisplay; }
    QString floorTitle() const override { return u"reader program alone, per page"_s; }
    Target target() const override { return {Target::Kind::Seconds, m_wait ? 0.2 : 0.5}; }

    double runJob(const SchoolData &data) override
    {
        const ScanThroughWindow run = scanThroughWindow(data, m_scan);
        return m_wait ? run.longestWait : run.perPage;
    }
    double runFloor(const SchoolData &data) override
    {
        // Whichever of runJob() and runFloor() comes first makes the scan; later calls find it
        // made. It stays outside secondsOf(), so only the reading is timed.
        m_scan.make(data);
        return secondsOf([&] { attendance::readPagesInReader(m_scan.path(), m_scan.layouts()); }) / m_scan.pages();
    }

private:
    bool m_wait;
    bool m_onDisplay;
    // Kept for the life of the job: its runs share one scan, and the temporary folder with the PDF
    // goes when the job does.
    SignedScan m_scan;
};

// Takes the one job with this key out of the list; the others are destroyed with the list. The
// move is written out because job is a reference into the list, and a unique_ptr cannot be copied.
std::unique_ptr<Job> doorListJob()
{
    for (auto &job : listJobs())
        if (job->key() == u"door-lists"_s)
            return std::move(job);
    throw std::logic_error("no door-list job");
}

} // namespace

// Six jobs for each pass, twelve in all. Every WindowJob gets an engine job of its own, so no two
// share state.
std::vector<std::unique_ptr<Job>> windowJobs()
{
    std::vector<std::unique_ptr<Job>> jobs;
    // Offscreen, then the same windows on the session's X server.
    for (const bool onDisplay : {false, true}) {
        const QString key = onDisplay ? u"display-"_s : u"window-"_s;
        const QString where = onDisplay ? u" on X"_s : QString();
        jobs.push_back(std::make_unique<WindowJob>(
            key + u"wizard"_s, u"wizard window"_s + where, wizardJob(), wizardThroughWindow, onDisplay));
        jobs.push_back(std::make_unique<WindowJob>(
            key + u"classic"_s, u"classic window"_s + where, classicJob(), classicThroughWindow, onDisplay));
        jobs.push_back(std::make_unique<WindowJob>(
            key + u"import"_s, u"E-Okul import window"_s + where, importJob(), importThroughWindow, onDisplay));
        jobs.push_back(std::make_unique<WindowJob>(key + u"door-lists"_s, u"lists window \"Hepsi\""_s + where,
            doorListJob(), doorListsThroughWindow, onDisplay));
        jobs.push_back(std::make_unique<ScanWindowJob>(false, onDisplay));
        jobs.push_back(std::make_unique<ScanWindowJob>(true, onDisplay));
    }
    return jobs;
}

} // namespace korvel::bench
