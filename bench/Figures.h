#pragma once

#include "Job.h"
#include "Measurement.h"

#include <QList>
#include <QString>

class QTextStream;

namespace korvel::bench {

struct JobFigures
{
    QString title;
    QString floorTitle;
    Target target;
    Measurement job;
    Measurement floor;
};

struct SizeFigures
{
    int students = 0;
    int runs = 0;
    QString load; // the machine's load average before and after the runs
    QList<JobFigures> jobs;
};

// Peak memory every job must stay under, in MB.
inline constexpr double memoryLimitMb = 300;

// One table per school size: each job's median, its floor, the ratio, and
// PASS/MISS against the job's target and the memory limit.
void printSize(QTextStream &out, const SizeFigures &size);

// How each job's time grows from one size to the next, against the number of
// students; a job that grows clearly faster is named.
void printGrowth(QTextStream &out, const QList<SizeFigures> &sizes);

// The same figures as one Markdown table, for the README.
void printMarkdown(QTextStream &out, const QList<SizeFigures> &sizes, int cores);

} // namespace korvel::bench
