/*
 * Measures the wizard's distribution of a whole school without its window, and offers the same run
 * to other benchmarks. wholeSchoolRequest() gathers the classes and halls, runWizardJob() runs the
 * request with ranks from a fixed seed, and both jobs time only that call. Each timed run gets a
 * new scratch copy, because a run writes its distribution into the store. The plain job's floor
 * inserts the rows of a finished distribution directly.
 */
#include "WizardJob.h"

#include "DistributionFloor.h"
#include "Job.h"
#include "SchoolData.h"
#include "ScratchStore.h"
#include "Stopwatch.h"
#include "distribution/RankDraw.h"
#include "distribution/WizardCounts.h"
#include "distribution/WizardRun.h"
#include "registry/ClassName.h"
#include "registry/ClassNames.h"
#include "registry/StudentArrangements.h"
#include "rooms/Halls.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

// Fixed, so that every run draws the same ranks and the times can be compared.
constexpr quint32 rankSeed = 20261221u;

class WizardJob : public Job
{
public:
    QString key() const override { return u"wizard"_s; }
    QString title() const override { return u"wizard run"_s; }
    QString floorTitle() const override { return u"tablo inserts"_s; }
    Target target() const override { return {Target::Kind::Seconds, 0.3}; }

    double runJob(const SchoolData &data) override
    {
        ScratchStore scratch(data.store, data.workFolder);
        // Built before the timing starts: counting the students of each class is not part of the
        // measured run.
        const distribution::WizardRequest request = wholeSchoolRequest(scratch.store(), benchDistributionName());
        return secondsOf([&] { runWizardJob(scratch.store(), request); });
    }

    double runFloor(const SchoolData &data) override
    {
        // The rows are read once from the distributed store and kept for the later floor runs. The
        // temporary scratch store lives until the end of the statement, long enough to read them
        // out.
        if (m_rows.isEmpty())
            m_rows = distributionRows(ScratchStore(data.distributed, data.workFolder).store());
        ScratchStore scratch(data.store, data.workFolder);
        return secondsOf([&] { insertDistributionRows(scratch.store(), m_rows); });
    }

private:
    QList<QVariantList> m_rows;
};

// The same run with one student in a hundred arranged: the front row, the
// first hall, or kept from the next student; the floor is the plain run.
class ArrangedWizardJob : public Job
{
public:
    QString key() const override { return u"wizard-arranged"_s; }
    QString title() const override { return u"wizard run, 1 % arranged"_s; }
    QString floorTitle() const override { return u"wizard run"_s; }
    Target target() const override { return {Target::Kind::SecondsOverFloor, 0.1}; }

    double runJob(const SchoolData &data) override
    {
        ScratchStore scratch(data.store, data.workFolder);
        // The arrangements are saved before the request is built and outside the timing, so the
        // difference to the floor is what they cost the wizard itself.
        arrangeOneInAHundred(scratch.store());
        const distribution::WizardRequest request = wholeSchoolRequest(scratch.store(), benchDistributionName());
        return secondsOf([&] { runWizardJob(scratch.store(), request); });
    }

    double runFloor(const SchoolData &data) override
    {
        ScratchStore scratch(data.store, data.workFolder);
        const distribution::WizardRequest request = wholeSchoolRequest(scratch.store(), benchDistributionName());
        return secondsOf([&] { runWizardJob(scratch.store(), request); });
    }

private:
    static void arrangeOneInAHundred(store::Store &store)
    {
        const QList<rooms::Hall> halls = rooms::allHalls(store);
        const store::Rows students = store.query(u"select ogr_no from ogrenciler where muaf = false order by rowid"_s);
        // Takes every hundredth student who is not exempt. The bound i + 1 keeps a next student
        // available for the last case. With 3,000 such students i runs from 0 to 2900: 30
        // arrangements, ten of each kind.
        for (int i = 0; i + 1 < students.recordCount(); i += 100) {
            registry::StudentArrangement arrangement;
            arrangement.studentNumber = students.at(i, 0).toLongLong();
            switch ((i / 100) % 3) {
            case 0:
                arrangement.frontRow = true;
                break;
            case 1:
                // The hall changes from one such student to the next: with 100 halls, i = 100
                // takes index 1 and i = 400 takes index 4. The remainder wraps the index when
                // there are fewer halls.
                arrangement.hall = halls[(i / 100) % halls.size()].place;
                break;
            default:
                arrangement.apartFrom = {students.at(i + 1, 0).toLongLong()};
            }
            registry::saveArrangement(store, arrangement);
        }
    }
};

} // namespace

distribution::WizardRequest wholeSchoolRequest(store::Store &store, const QString &name)
{
    distribution::WizardRequest request;
    for (const QString &className : registry::classNamesWithoutEmptyName(store))
        request.classes.append(
            distribution::countedClass(store, registry::levelOf(className), registry::branchOf(className)));
    // The hall's capacity is given twice, so the request uses each hall in full.
    for (const rooms::Hall &hall : rooms::allHalls(store))
        request.halls.append({QString::number(hall.number), hall.place, hall.capacity, hall.capacity});
    request.name = name;
    return request;
}

QString runWizardJob(store::Store &store, const distribution::WizardRequest &request)
{
    // Made anew in each call, so every run starts the sequence of ranks from its beginning.
    distribution::RankDraw ranks(rankSeed);
    QString told;
    distribution::WizardHooks hooks;
    // Each message replaces the one before it. After a refusal the last one goes into the
    // exception, after a success it is returned. The hook refers to a local variable, so it must
    // not outlive this call.
    hooks.message = [&told](const QString &text) { told = text; };
    if (!distribution::runWizard(
            store, request, [&ranks] { return ranks.next(); }, hooks))
        throw std::runtime_error(u"The wizard refused the run: %1"_s.arg(told).toStdString());
    return told;
}

// For callers that need the distribution and not the closing message; a refusal still throws.
void distributeWholeSchool(store::Store &store, const QString &name)
{
    runWizardJob(store, wholeSchoolRequest(store, name));
}

std::unique_ptr<Job> wizardJob()
{
    return std::make_unique<WizardJob>();
}

std::unique_ptr<Job> arrangedWizardJob()
{
    return std::make_unique<ArrangedWizardJob>();
}

} // namespace korvel::bench
