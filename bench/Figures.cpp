/*
 * Formats measured jobs as text: a padded table for one school size, a line of per-student times
 * for each job, and a Markdown table over all sizes. Small helpers each turn a measurement into
 * one cell, and both tables use them, so their figures and verdicts agree. A failed measurement
 * becomes its problem text or a dash, so its job still gets a row. Nothing is kept between calls,
 * and each function flushes the stream after writing.
 */
#include "Figures.h"

#include "SyntheticSchool.h"

#include <QLocale>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

// Per-student time may rise this much from one size to the next before the
// growth counts as faster than the number of students.
constexpr double fasterThanLinear = 1.5;

QString seconds(const Measurement &m)
{
    return m.ok() ? u"%1 s"_s.arg(m.median(), 0, 'f', 3) : m.problem;
}

QString ratio(const JobFigures &f)
{
    // Also guards the division: a floor of zero gives a dash. A job of 1.2 s over a floor of 0.5 s
    // gives 2.4×.
    return f.job.ok() && f.floor.ok() && f.floor.median() > 0
        ? u"%1×"_s.arg(f.job.median() / f.floor.median(), 0, 'f', 1)
        : u"–"_s;
}

double peakMb(const Measurement &m)
{
    // 307200 KB is exactly 300 MB, which still passes in memoryVerdict because the limit is
    // inclusive.
    return double(m.peakKb) / 1024.0;
}

QString timeVerdict(const JobFigures &f)
{
    // A target in plain seconds is judged even when the floor failed, because met() ignores the
    // floor for that kind. The other kinds are computed from the floor and get a dash.
    if (!f.job.ok() || (f.target.kind != Target::Kind::Seconds && !f.floor.ok()))
        return u"–"_s;
    return f.target.met(f.job.median(), f.floor.median()) ? u"PASS"_s : u"MISS"_s;
}

QString memoryVerdict(const Measurement &m)
{
    return !m.ok() ? u"–"_s : peakMb(m) <= memoryLimitMb ? u"PASS"_s : u"MISS"_s;
}

QString peak(const Measurement &m)
{
    return m.ok() ? QString::number(peakMb(m), 'f', 0) : u"–"_s;
}

QString thousands(int n)
{
    // Fixed to English, so 1200 reads 1,200 whatever the locale of the machine.
    QLocale english(QLocale::English);
    return english.toString(n);
}

} // namespace

void printSize(QTextStream &out, const SizeFigures &size)
{
    // The class and hall counts are not part of SizeFigures and are worked out from the number of
    // students.
    const SchoolShape shape = shapeOf(size.students);
    out << u"\nSchool of %1 students in %2 classes, %3 halls of 30 seats; median of %4 runs; load %5\n"_s
               .arg(thousands(size.students))
               .arg(shape.classes)
               .arg(shape.halls)
               .arg(size.runs)
               .arg(size.load);
    const auto row = [&out](const QStringList &cells) {
        // Eight widths for nine cells: the last cell is written without padding and never looks up
        // a width. Another column needs another width here. Longer text is not cut but pushes the
        // rest of its row to the right.
        static const int widths[] = {16, 16, 16, 18, 8, 13, 7, 8};
        for (qsizetype i = 0; i < cells.size(); ++i)
            out << (i + 1 < cells.size() ? cells[i].leftJustified(widths[i]) : cells[i]) << ' ';
        out << '\n';
    };
    row({u"job"_s, u"time (median)"_s, u"floor"_s, u"floor is"_s, u"ratio"_s, u"target"_s, u"result"_s, u"peak MB"_s,
        u"≤ 300 MB"_s});
    for (const JobFigures &f : size.jobs)
        row({f.title, seconds(f.job), seconds(f.floor), f.floorTitle, ratio(f), f.target.text(), timeVerdict(f),
            peak(f.job), memoryVerdict(f.job)});
    for (const JobFigures &f : size.jobs) {
        // Zero bytes marks a job that writes no file, so it gets no output line.
        if (f.job.ok() && f.job.outputBytes > 0) {
            out << u"%1: output %2 MB (floor %3 MB), target %4: %5\n"_s.arg(f.title)
                       .arg(double(f.job.outputBytes) / (1024.0 * 1024.0), 0, 'f', 2)
                       .arg(double(f.floor.outputBytes) / (1024.0 * 1024.0), 0, 'f', 2)
                       .arg(f.job.outputTarget, f.job.outputMet ? u"PASS"_s : u"MISS"_s);
        }
    }
    out.flush();
}

void printGrowth(QTextStream &out, const QList<SizeFigures> &sizes)
{
    if (sizes.size() < 2)
        return;
    out << u"\nGrowth with the number of students (time per student, µs):\n"_s;
    // Jobs are matched by position, so each size must list the same jobs in the same order as the
    // first.
    for (qsizetype j = 0; j < sizes.first().jobs.size(); ++j) {
        QStringList steps;
        bool faster = false;
        for (qsizetype s = 0; s < sizes.size(); ++s) {
            const Measurement &m = sizes[s].jobs[j].job;
            if (!m.ok())
                continue;
            const double perStudent = m.median() / sizes[s].students;
            steps.append(u"%1: %2"_s.arg(thousands(sizes[s].students)).arg(perStudent * 1e6, 0, 'f', 1));
            // Compares with the size directly before, and only if that one was measured. From 1000
            // students in 1.0 s to 2000 in 3.2 s, the time per student goes from 1000 to 1600 µs,
            // above 1.5 × 1000, so the job is marked.
            if (s > 0 && sizes[s - 1].jobs[j].job.ok()
                && perStudent > fasterThanLinear * sizes[s - 1].jobs[j].job.median() / sizes[s - 1].students)
                faster = true;
        }
        out << "  " << sizes.first().jobs[j].title.leftJustified(16) << ' '
            << (steps.isEmpty() ? u"not measured"_s : steps.join(u", "_s))
            << (faster ? u"  <- grows faster than the number of students"_s : QString()) << '\n';
    }
    out.flush();
}

void printMarkdown(QTextStream &out, const QList<SizeFigures> &sizes, int cores)
{
    out << u"\nOn %1 cores (nproc):\n\n"_s.arg(cores);
    out << u"| students (runs) | job | time | floor | ratio | target | result | peak MB | ≤ 300 MB |\n"_s;
    // One entry for each of the nine columns; a colon after the dashes aligns a column to the
    // right.
    out << "|---:|---|---:|---:|---:|---|---|---:|---|\n";
    for (const SizeFigures &size : sizes)
        for (const JobFigures &f : size.jobs) {
            const QStringList cells{u"%1 (%2)"_s.arg(thousands(size.students)).arg(size.runs), f.title, seconds(f.job),
                seconds(f.floor) + u" ("_s + f.floorTitle + u')', ratio(f), f.target.text(), timeVerdict(f),
                peak(f.job), memoryVerdict(f.job)};
            out << "| " << cells.join(u" | "_s) << " |\n";
        }
    out.flush();
}

} // namespace korvel::bench
