#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace korvel::bench {

struct SchoolData;

// What a job is held to: a time in seconds, a multiple of its floor, or
// seconds on top of its floor (an option's cost over the run without it).
struct Target
{
    // FloorRatioPlusSeconds: limit × floor + extra (a window over its engine job).
    enum class Kind { Seconds, FloorRatio, SecondsOverFloor, FloorRatioPlusSeconds };
    Kind kind = Kind::Seconds;
    double limit = 0;
    double extra = 0;

    QString text() const;
    bool met(double seconds, double floorSeconds) const;
};

// One whole-school job and its floor: the same work done with nothing but the
// layer underneath. Each run starts from fresh state; only the work is timed.
class Job
{
public:
    virtual ~Job() = default;

    virtual QString key() const = 0; // its name on the command line
    virtual QString title() const = 0;
    virtual QString floorTitle() const = 0;
    virtual Target target() const = 0;

    // Seconds of one run.
    virtual double runJob(const SchoolData &data) = 0;
    virtual double runFloor(const SchoolData &data) = 0;

    // A job that writes a file: its size after the last run, and what it is
    // held to; 0 bytes for the others.
    virtual qint64 outputBytes() const { return 0; }
    virtual QString outputTarget() const { return {}; }
    virtual bool outputMet() const { return true; }

    // A job that must run on the X display of the session (DISPLAY), as a
    // user sees it; its floor still runs offscreen.
    virtual bool onDisplay() const { return false; }
};

// Every job, in the order they are reported.
std::vector<std::unique_ptr<Job>> allJobs();

std::unique_ptr<Job> wizardJob();
std::unique_ptr<Job> arrangedWizardJob();
std::unique_ptr<Job> neighbourJob();
std::unique_ptr<Job> classicJob();
std::unique_ptr<Job> importJob();
std::unique_ptr<Job> backupJob();
std::unique_ptr<Job> pictureListJob();
std::unique_ptr<Job> invigilationJob();
std::vector<std::unique_ptr<Job>> listJobs();
std::vector<std::unique_ptr<Job>> examPaperJobs();
std::vector<std::unique_ptr<Job>> selectiveJobs();
std::vector<std::unique_ptr<Job>> paperRunJobs();
std::unique_ptr<Job> scanJob();
// A week of sittings distributed at once, by the engine and through its window.
std::vector<std::unique_ptr<Job>> examWeekJobs();
// The long jobs through their real windows, click to end message and the
// window painted, each against its engine job: offscreen, and on the real X
// display (scripts/bench.sh runs inside scripts/desktop-session.sh).
std::vector<std::unique_ptr<Job>> windowJobs();

} // namespace korvel::bench
