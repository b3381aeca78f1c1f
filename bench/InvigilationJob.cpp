/*
 * Times the planning of invigilators for a made-up week and the writing of the plan, against
 * inserting as many plain rows. The input is generated in memory and the scratch store only
 * receives the duties. runJob notes how many duties it wrote and runFloor inserts that number, so
 * the floor belongs to the job run before it.
 */
#include "Job.h"
#include "SchoolData.h"
#include "ScratchStore.h"
#include "Stopwatch.h"
#include "invigilation/Duties.h"
#include "invigilation/DutyRecords.h"
#include "store/RowBatch.h"

#include <random>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

// 150 teachers (some unavailable, some limited, a few exempt) for 20 sittings
// of 100 halls, the crowded halls needing two.
invigilation::PlanInput weekOfInvigilators()
{
    // The seed is fixed and mt19937's sequence is set by the C++ standard, so each call builds the
    // same input. Halls draw first, then teachers; a draw added or moved changes everything after
    // it.
    std::mt19937 draw(2027);
    invigilation::PlanInput input;
    const QStringList lessons = {u"Matematik"_s, u"Fizik"_s, u"Kimya"_s, u"Biyoloji"_s, u"Tarih"_s};
    for (int s = 0; s < 20; ++s) {
        // Four sittings a day over five days, at hours 1, 3, 5 and 7. For s = 6 the date is
        // 12.01.2027, the hour "5. Ders" and the lesson Fizik.
        invigilation::PlanSitting sitting{
            u"%1.01.2027"_s.arg(11 + s / 4), u"%1. Ders"_s.arg(1 + s % 4 * 2), {lessons[s % lessons.size()]}, {}, {}};
        for (int h = 0; h < 100; ++h) {
            // Between 20 and 49 students.
            const int seated = 20 + int(draw() % 30);
            sitting.halls.append({u"Salon %1"_s.arg(h + 1), seated, invigilation::invigilatorsNeeded(seated, 40, 0)});
        }
        input.sittings.append(sitting);
    }
    for (int t = 0; t < 150; ++t) {
        invigilation::Teacher teacher{
            t + 1, u"Öğretmen %1"_s.arg(t + 1), lessons[t % lessons.size()], t % 10 == 0 ? 12 : 0, t < 3, {}};
        for (const invigilation::PlanSitting &s : input.sittings) {
            // One chance in ten per sitting, so about two of the 20 for a teacher.
            if (draw() % 100 < 10)
                teacher.unavailable.append({s.date, s.hour});
        }
        input.teachers.append(teacher);
    }
    return input;
}

// "Gözetmenleri Ata" for the week: the plan and its rows written, against
// writing as many rows with nothing but the store.
class InvigilationJob : public Job
{
public:
    QString key() const override { return u"invigilators"_s; }
    QString title() const override { return u"invigilators, 150 teachers, 20 sittings of 100 halls"_s; }
    QString floorTitle() const override { return u"the same duty rows written"_s; }
    Target target() const override { return {Target::Kind::Seconds, 1.0}; }

    double runJob(const SchoolData &data) override
    {
        ScratchStore scratch(data.store, data.workFolder);
        const invigilation::PlanInput input = weekOfInvigilators();
        return secondsOf([&] {
            const invigilation::PlanResult plan = invigilation::planDuties(input);
            invigilation::replaceDuties(scratch.store(), plan.duties, input.sittings);
            // Sets the row count for the next floor run.
            m_rows = plan.duties.size();
        });
    }

    double runFloor(const SchoolData &data) override
    {
        ScratchStore scratch(data.store, data.workFolder);
        return secondsOf([&] {
            store::Transaction transaction(scratch.store());
            store::RowBatch batch = store::RowBatch::insertInto(
                scratch.store(), u"gozetmen_gorevi"_s, {u"oturum"_s, u"salon"_s, u"ogretmen_no"_s});
            for (qsizetype r = 0; r < m_rows; ++r)
                batch.add({u"11.01.2027 1. Ders"_s, u"Salon %1"_s.arg(r % 100), int(r % 150)});
            // Rows still held in the batch have to be written before the commit to be part of the
            // transaction.
            batch.flush();
            transaction.commit();
        });
    }

private:
    // One row for each of the 20 × 100 halls, used when the floor runs before any job run.
    qsizetype m_rows = 2000;
};

} // namespace

std::unique_ptr<Job> invigilationJob()
{
    return std::make_unique<InvigilationJob>();
}

} // namespace korvel::bench
