#include "Job.h"

using namespace Qt::StringLiterals;

namespace korvel::bench {

QString Target::text() const
{
    return kind == Kind::Seconds ? u"≤ %1 s"_s.arg(limit) : u"≤ %1× floor"_s.arg(limit);
}

bool Target::met(double seconds, double floorSeconds) const
{
    return kind == Kind::Seconds ? seconds <= limit : seconds <= limit * floorSeconds;
}

std::vector<std::unique_ptr<Job>> allJobs()
{
    std::vector<std::unique_ptr<Job>> jobs;
    jobs.push_back(wizardJob());
    jobs.push_back(classicJob());
    jobs.push_back(importJob());
    jobs.push_back(backupJob());
    for (auto &job : listJobs())
        jobs.push_back(std::move(job));
    for (auto &job : examPaperJobs())
        jobs.push_back(std::move(job));
    return jobs;
}

} // namespace korvel::bench
