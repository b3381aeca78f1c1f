/*
 * Drives benchmark runs in child processes over a line protocol on standard input and output.
 * measureJobAndFloor holds two Child objects; each run() writes one "run" line and blocks for one
 * reply line, and finish() closes the input, which ends the loop in serveRuns, then collects the
 * totals printed after it. Both ends must agree on the words: what serveRuns prints before the
 * first space selects the Measurement field that Child::read fills. Once a problem is recorded,
 * further runs of that child do nothing and ok() is false.
 */
#include "Measurement.h"

#include "Job.h"
#include "SchoolData.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTextStream>
#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

// Linux gives ru_maxrss in kilobytes, so it needs no conversion. It is a high-water mark over the
// whole life of the process, start-up included.
qint64 peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QString partName(Part part)
{
    return part == Part::Job ? u"job"_s : u"floor"_s;
}

// One part of a job in a process of this program, asked for one run at a time.
class Child
{
public:
    Child(const QString &jobKey, Part part, const QString &dataRoot, int students, bool onDisplay)
    {
        if (onDisplay) {
            if (qEnvironmentVariableIsEmpty("DISPLAY")) {
                m_result.problem = u"no X display: run it inside scripts/desktop-session.sh"_s;
                return;
            }
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
            m_process.setProcessEnvironment(environment);
        }
        m_process.start(QCoreApplication::applicationFilePath(),
            {u"--child"_s, jobKey, u"--part"_s, partName(part), u"--data"_s, dataRoot, u"--students"_s,
                QString::number(students)});
    }

    void run()
    {
        if (!m_result.problem.isEmpty())
            return;
        m_process.write("run\n");
        // Data may arrive without a full line, hence the loop. The wait has no time limit; it
        // returns false once the child has ended, and the missing line is then taken as a failure.
        while (!m_process.canReadLine() && m_process.waitForReadyRead(-1)) { }
        if (!m_process.canReadLine()) {
            m_result.problem = failure();
            return;
        }
        read(QString::fromUtf8(m_process.readLine()).trimmed());
    }

    Measurement finish()
    {
        // This covers a child that was never started for want of a display, and one that has
        // already died with its problem recorded.
        if (m_process.state() == QProcess::NotRunning && !m_result.problem.isEmpty())
            return m_result;
        m_process.closeWriteChannel();
        m_process.waitForFinished(-1);
        for (const QString &line : QString::fromUtf8(m_process.readAllStandardOutput()).split(u'\n'))
            read(line);
        // A problem the child reported itself is kept: it comes with exit code 1, and failure()
        // would replace it with a vaguer text.
        if (m_result.problem.isEmpty() && (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode()))
            m_result.problem = failure();
        return m_result;
    }

private:
    void read(const QString &line)
    {
        const QString word = line.section(u' ', 0, 0);
        const QString rest = line.section(u' ', 1);
        if (word == u"seconds"_s)
            m_result.seconds.append(rest.toDouble());
        else if (word == u"peak-kb"_s)
            m_result.peakKb = rest.toLongLong();
        else if (word == u"output-bytes"_s)
            m_result.outputBytes = rest.toLongLong();
        else if (word == u"output-met"_s)
            m_result.outputMet = rest == u"1"_s;
        else if (word == u"output-target"_s)
            m_result.outputTarget = rest;
        else if (word == u"problem"_s)
            m_result.problem = rest;
    }

    QString failure()
    {
        // Trimming first keeps a final newline from making the last line empty.
        const QString errors = QString::fromUtf8(m_process.readAllStandardError()).trimmed();
        return u"failed: "_s + (errors.isEmpty() ? m_process.errorString() : errors.section(u'\n', -1));
    }

    QProcess m_process;
    Measurement m_result;
};

} // namespace

double Measurement::median() const
{
    QList<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    const qsizetype n = sorted.size();
    // Seconds of 3, 1, 2 sort to 1, 2, 3 and give sorted[1] = 2; 4, 1, 3, 2 give (2 + 3) / 2 =
    // 2.5. No runs give 0.
    return n == 0 ? 0 : n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

std::pair<Measurement, Measurement> measureJobAndFloor(const Job &job, const QString &dataRoot, int students, int runs)
{
    Child measured(job.key(), Part::Job, dataRoot, students, job.onDisplay());
    Child floor(job.key(), Part::Floor, dataRoot, students, false);
    for (int i = 0; i < runs; ++i) {
        measured.run();
        floor.run();
    }
    return {measured.finish(), floor.finish()};
}

int serveRuns(Job &job, Part part, const SchoolData &data)
{
    QTextStream out(stdout);
    try {
        for (std::string line; std::getline(std::cin, line);) {
            if (line != "run")
                continue;
            const double seconds = part == Part::Job ? job.runJob(data) : job.runFloor(data);
            // Qt::endl also flushes. Without that the line could stay in the buffer while the
            // parent waits for it and this loop waits for the next "run".
            out << "seconds " << QString::number(seconds, 'g', 6) << Qt::endl;
        }
    } catch (const std::exception &error) {
        out << "problem failed: " << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
    out << "peak-kb " << peakResidentKb() << Qt::endl;
    if (job.outputBytes() > 0) {
        out << "output-bytes " << job.outputBytes() << Qt::endl;
        out << "output-met " << (job.outputMet() ? 1 : 0) << Qt::endl;
        out << "output-target " << job.outputTarget() << Qt::endl;
    }
    return 0;
}

} // namespace korvel::bench
