/*
 * Times the classic distribution of the whole school against bare inserts of the rows it yields.
 * The job builds its plan before the clock starts and then times the run, from the draw to the
 * write, on a scratch store. The floor makes one untimed run to obtain the rows, keeps them in the
 * job object, and times their insertion into a new scratch store on each call.
 */
#include "DistributionFloor.h"
#include "Job.h"
#include "SchoolData.h"
#include "ScratchStore.h"
#include "Stopwatch.h"
#include "distribution/ClassList.h"
#include "distribution/ClassicRun.h"
#include "distribution/RankDraw.h"
#include "registry/ClassNames.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

// Constant, so the timed run and the floor's untimed run start their draws from the same seed.
constexpr quint32 rankSeed = 20261221u;

// Every class, each in its own classroom, the capacity box set to the
// largest class so that every room can hold its own class.
distribution::ClassicPlan wholeSchoolPlan(store::Store &store)
{
    distribution::ClassicPlan plan;
    plan.name = benchDistributionName();
    const QStringList classes = registry::allClassNames(store);
    QList<int> sizes;
    for (const QString &className : classes)
        sizes.append(distribution::countNotExempt(store, className));
    // Needs at least one class, as max_element of an empty list has no element to read. Classes of
    // 28, 34 and 31 students all get capacity 34.
    const int capacity = *std::max_element(sizes.begin(), sizes.end());
    for (qsizetype i = 0; i < classes.size(); ++i)
        plan.classes.append({classes[i], sizes[i], capacity});
    plan.rooms = classes;
    return plan;
}

void run(store::Store &store, const distribution::ClassicPlan &plan)
{
    // The lambda below holds this by reference, so it is declared first and outlives the run.
    distribution::RankDraw ranks(rankSeed);
    const distribution::ClassicRun classic(store, plan, [&ranks] { return ranks.next(); });
    if (!classic.refusal().isEmpty())
        throw std::runtime_error(u"The classic run refused: %1"_s.arg(classic.refusal()).toStdString());
    classic.write(store);
}

class ClassicJob : public Job
{
public:
    QString key() const override { return u"classic"_s; }
    QString title() const override { return u"classic run"_s; }
    QString floorTitle() const override { return u"tablo inserts"_s; }
    Target target() const override { return {Target::Kind::Seconds, 0.3}; }

    double runJob(const SchoolData &data) override
    {
        ScratchStore scratch(data.store, data.workFolder);
        const distribution::ClassicPlan plan = wholeSchoolPlan(scratch.store());
        return secondsOf([&] { run(scratch.store(), plan); });
    }

    double runFloor(const SchoolData &data) override
    {
        // Filled once and not compared with data afterwards, so one job object has to stay with
        // one school.
        if (m_rows.isEmpty()) {
            ScratchStore distributed(data.store, data.workFolder);
            run(distributed.store(), wholeSchoolPlan(distributed.store()));
            m_rows = distributionRows(distributed.store());
        }
        ScratchStore scratch(data.store, data.workFolder);
        return secondsOf([&] { insertDistributionRows(scratch.store(), m_rows); });
    }

private:
    QList<QVariantList> m_rows;
};

} // namespace

std::unique_ptr<Job> classicJob()
{
    return std::make_unique<ClassicJob>();
}

} // namespace korvel::bench
