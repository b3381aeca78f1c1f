/*
 * Words and checks the target of a job, and gathers the jobs of the benchmark into one list. text
 * and met switch over the same kinds, so a new kind needs a case in both.
 */
#include "Job.h"

using namespace Qt::StringLiterals;

namespace korvel::bench {

QString Target::text() const
{
    // There is no default label, so a compiler that checks enum switches can point out a missing
    // kind.
    switch (kind) {
    case Kind::Seconds:
        return u"≤ %1 s"_s.arg(limit);
    case Kind::FloorRatio:
        return u"≤ %1× floor"_s.arg(limit);
    case Kind::SecondsOverFloor:
        return u"≤ floor + %1 s"_s.arg(limit);
    case Kind::FloorRatioPlusSeconds:
        return u"≤ %1× engine + %2 s"_s.arg(limit).arg(extra);
    }
    return {};
}

// The limit itself still passes. With limit 1.5 and a floor of 2 s, FloorRatio allows 3 s;
// FloorRatioPlusSeconds with extra 0.5 allows 3.5 s. Seconds ignores the floor.
bool Target::met(double seconds, double floorSeconds) const
{
    switch (kind) {
    case Kind::Seconds:
        return seconds <= limit;
    case Kind::FloorRatio:
        return seconds <= limit * floorSeconds;
    case Kind::SecondsOverFloor:
        return seconds <= floorSeconds + limit;
    case Kind::FloorRatioPlusSeconds:
        return seconds <= limit * floorSeconds + extra;
    }
    return false;
}

// The order here is the order of the report. Jobs are moved because unique_ptr can't be copied.
std::vector<std::unique_ptr<Job>> allJobs()
{
    std::vector<std::unique_ptr<Job>> jobs;
    jobs.push_back(wizardJob());
    jobs.push_back(arrangedWizardJob());
    jobs.push_back(neighbourJob());
    jobs.push_back(classicJob());
    jobs.push_back(importJob());
    jobs.push_back(backupJob());
    jobs.push_back(pictureListJob());
    for (auto &job : listJobs())
        jobs.push_back(std::move(job));
    for (auto &job : examPaperJobs())
        jobs.push_back(std::move(job));
    for (auto &job : selectiveJobs())
        jobs.push_back(std::move(job));
    for (auto &job : paperRunJobs())
        jobs.push_back(std::move(job));
    jobs.push_back(scanJob());
    for (auto &job : examWeekJobs())
        jobs.push_back(std::move(job));
    jobs.push_back(invigilationJob());
    for (auto &job : windowJobs())
        jobs.push_back(std::move(job));
    return jobs;
}

} // namespace korvel::bench
