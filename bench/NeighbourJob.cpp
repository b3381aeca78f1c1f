#include "Job.h"
#include "SchoolData.h"
#include "ScratchStore.h"
#include "Stopwatch.h"
#include "WizardJob.h"

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

// What "Komşu Kuralına Göre Yerleştir" adds to a whole-school wizard run:
// the run with it against the same run without it.
class NeighbourJob : public Job
{
public:
    QString key() const override { return u"neighbour"_s; }
    QString title() const override { return u"wizard run, neighbour rule"_s; }
    QString floorTitle() const override { return u"wizard run"_s; }
    Target target() const override { return {Target::Kind::SecondsOverFloor, 1.0}; }

    double runJob(const SchoolData &data) override { return timedRun(data, true); }
    double runFloor(const SchoolData &data) override { return timedRun(data, false); }

private:
    static double timedRun(const SchoolData &data, bool neighbourRule)
    {
        ScratchStore scratch(data.store, data.workFolder);
        distribution::WizardRequest request = wholeSchoolRequest(scratch.store(), benchDistributionName());
        request.neighbourRule = neighbourRule;
        return secondsOf([&] { runWizardJob(scratch.store(), request); });
    }
};

} // namespace

std::unique_ptr<Job> neighbourJob()
{
    return std::make_unique<NeighbourJob>();
}

} // namespace korvel::bench
