// Whole-school benchmarks: each job against its floor, for schools of
// several sizes, every part in a process of its own.
//
//   korvel_bench [--students 300,3000,30000] [--runs 5] [--jobs wizard,import] [--data DIR] [--markdown]
//   korvel_bench --neighbour-table
//
// Schools over 10,000 students get at most three runs.

#include "Figures.h"
#include "Job.h"
#include "Measurement.h"
#include "NeighbourTable.h"
#include "SchoolData.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;
using namespace korvel::bench;

namespace {

// What the command line asks for. An empty child means the parent process that measures
// everything; otherwise this process runs only the named job, and part says whether the job itself
// or its floor.
struct Options
{
    QList<int> students;
    int runs = 5;
    QStringList jobs;
    QString data;
    bool markdown = false;
    bool neighbourTable = false;
    QString child;
    Part part = Part::Job;
};

Options parse(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"KORVEL whole-school benchmarks"_s);
    parser.addHelpOption();
    const QCommandLineOption students(
        u"students"_s, u"School sizes, comma-separated."_s, u"list"_s, u"300,3000,30000"_s);
    const QCommandLineOption runs(u"runs"_s, u"Runs per job; the median is reported."_s, u"n"_s, u"5"_s);
    const QCommandLineOption jobs(u"jobs"_s, u"Only these jobs, comma-separated."_s, u"list"_s);
    // The default folder is fixed when the program is built, through the KORVEL_BENCH_DATA_DIR
    // macro.
    const QCommandLineOption data(
        u"data"_s, u"Folder of the generated schools."_s, u"dir"_s, QStringLiteral(KORVEL_BENCH_DATA_DIR));
    const QCommandLineOption markdown(u"markdown"_s, u"Also print the figures as a Markdown table."_s);
    const QCommandLineOption neighbourTable(u"neighbour-table"_s,
        u"Only print the same-level neighbour pairs of whole schools without and with the neighbour rule."_s);
    const QCommandLineOption child(u"child"_s, u"(internal) Run one job in this process."_s, u"job"_s);
    const QCommandLineOption part(u"part"_s, u"(internal) job or floor."_s, u"part"_s, u"job"_s);
    parser.addOptions({students, runs, jobs, data, markdown, neighbourTable, child, part});
    // Prints the help or an error about an unknown option and ends the process by itself, so the
    // code below sees only a command line that could be parsed.
    parser.process(app);

    Options options;
    for (const QString &size : parser.value(students).split(u',', Qt::SkipEmptyParts))
        options.students.append(size.toInt());
    // At least one run: "--runs 0", a negative number or text that is no number all give 1.
    options.runs = std::max(1, parser.value(runs).toInt());
    options.jobs = parser.value(jobs).split(u',', Qt::SkipEmptyParts);
    options.data = parser.value(data);
    options.markdown = parser.isSet(markdown);
    options.neighbourTable = parser.isSet(neighbourTable);
    options.child = parser.value(child);
    // Only the exact word "floor" selects the floor; everything else is the job.
    options.part = parser.value(part) == u"floor"_s ? Part::Floor : Part::Job;
    return options;
}

// The side of a child process: finds the job by its key and serves its runs for one school size,
// the first in the list. An unknown key returns 2, which sets it apart from the 1 that main()
// returns for an exception.
int runChild(const Options &options)
{
    for (auto &job : allJobs())
        if (job->key() == options.child)
            return serveRuns(*job, options.part, SchoolData::at(options.data, options.students.value(0)));
    QTextStream(stderr) << "No job named " << options.child << Qt::endl;
    return 2;
}

// Big schools take minutes a run; three runs still give a median.
int runsFor(int students, int runs)
{
    // With 5 runs asked for, 30,000 students get 3 and 10,000 still get 5; with 2 asked for, both
    // get 2.
    return students > 10000 ? std::min(runs, 3) : runs;
}

// The first field of /proc/loadavg, the average over one minute, or "?" where the file cannot be
// opened. It is printed beside the figures to show how busy the machine was.
QString loadAverage()
{
    QFile file(u"/proc/loadavg"_s);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readLine()).section(u' ', 0, 0) : u"?"_s;
}

int runAll(const Options &options)
{
    QTextStream out(stdout);
    const int cores = QThread::idealThreadCount();
    out << u"KORVEL whole-school benchmarks on %1 cores; each job and each floor runs in a process of its own\n"_s.arg(
        cores);
    QList<SizeFigures> sizes;
    for (int students : options.students) {
        const SchoolData data = SchoolData::at(options.data, students);
        // A school is generated only when it is not ready in the data folder, so later runs use
        // the same one.
        if (!data.isReady()) {
            out << u"Generating the school of %1 students in %2 ...\n"_s.arg(students).arg(options.data);
            // Flushed at once, because generating can take long and the line should be seen before
            // it starts.
            out.flush();
            data.prepare();
        }
        // The load is taken before the first job here and again after the last one, giving text
        // such as "0.40 → 1.25".
        SizeFigures size{students, runsFor(students, options.runs), loadAverage(), {}};
        for (auto &job : allJobs()) {
            // An empty list of jobs means all of them.
            if (!options.jobs.isEmpty() && !options.jobs.contains(job->key()))
                continue;
            auto [measured, floor] = measureJobAndFloor(*job, options.data, students, size.runs);
            size.jobs.append({job->title(), job->floorTitle(), job->target(), measured, floor});
        }
        size.load += u" → "_s + loadAverage();
        printSize(out, size);
        sizes.append(size);
    }
    // Growth compares the school sizes with each other, so it waits until all of them are
    // measured.
    printGrowth(out, sizes);
    if (options.markdown)
        printMarkdown(out, sizes, cores);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts, PDF pages and the offscreen window jobs need a widgets application,
    // never a screen; the display's window jobs get xcb in their own process.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable has to be set before this line, as QApplication picks its platform
    // plugin while it is constructed. A value already in the environment is kept.
    QApplication app(argc, argv);
    const Options options = parse(app);
    try {
        // Comes before the other modes: with this option neither the jobs nor a child run are
        // looked at.
        if (options.neighbourTable) {
            QTextStream out(stdout);
            printNeighbourTable(out);
            return 0;
        }
        return options.child.isEmpty() ? runAll(options) : runChild(options);
    } catch (const std::exception &error) {
        // Whatever a job throws, a refused wizard run for example, ends here as one line on stderr
        // and exit code 1.
        QTextStream(stderr) << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
}
