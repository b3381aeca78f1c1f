#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace korvel::bench {

class Job;
struct SchoolData;

enum class Part { Job, Floor };

// The runs of one part of one job, measured in a process of its own.
struct Measurement
{
    QList<double> seconds;
    qint64 peakKb = 0; // the process's peak resident memory
    qint64 outputBytes = 0; // the file the last run wrote, for jobs that say
    QString outputTarget;
    bool outputMet = true;
    QString problem; // why the runs failed

    bool ok() const { return problem.isEmpty() && !seconds.isEmpty(); }
    double median() const;
};

// Runs the job and its floor in two processes of this program, taking turns
// run by run so that both meet the same load on the machine; each process's
// peak memory is its own. A job on the display runs through the xcb platform
// of the session's X server, its floor offscreen.
std::pair<Measurement, Measurement> measureJobAndFloor(const Job &job, const QString &dataRoot, int students, int runs);

// The other side: one run for every "run" line on standard input, until it
// closes; reports on standard output. Returns the process's exit code.
int serveRuns(Job &job, Part part, const SchoolData &data);

} // namespace korvel::bench
