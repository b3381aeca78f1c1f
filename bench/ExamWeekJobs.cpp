/*
 * Distributes a synthetic exam week twice over, straight through the engine and by a click in the
 * exam week window, and reports both the total time and the longest stretch without a timer tick.
 * writeWeek fills a fresh scratch store first, then engineWeek or windowWeek does the timed run
 * and returns both figures. The two jobs differ only in which figure they pick. A week that isn't
 * distributed in full throws, so a partial run never counts as a fast one.
 */
#include "EventGaps.h"
#include "Job.h"
#include "SchoolData.h"
#include "ScratchStore.h"
#include "Stopwatch.h"
#include "WindowBench.h"
#include "distribution/RankDraw.h"
#include "examweek/ExamTakers.h"
#include "examweek/WeekDistribution.h"
#include "examweek/WeekFacts.h"
#include "examweek/windows/ExamWeekWindow.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

constexpr int days = 5;
constexpr int hoursADay = 4;

// A week of 20 sittings: five days of four lesson hours, the 9th and 10th
// grades at hours 1 and 3, the 11th and 12th at hours 2 and 4, so that every
// class sits two exams a day, ten in the week, and half the school a sitting.
void writeWeek(store::Store &store)
{
    const QStringList subjects{u"Matematik"_s, u"Fizik"_s, u"Kimya"_s, u"Biyoloji"_s, u"Tarih"_s, u"Coğrafya"_s,
        u"Edebiyat"_s, u"İngilizce"_s, u"Felsefe"_s, u"Din Kültürü"_s};
    for (int day = 0; day < days; ++day) {
        for (int hour = 1; hour <= hoursADay; ++hour) {
            const bool lower = hour % 2 == 1;
            const QStringList levels = lower ? QStringList{u"9"_s, u"10"_s} : QStringList{u"11"_s, u"12"_s};
            for (qsizetype l = 0; l < levels.size(); ++l) {
                // Two exams a day move the index on by two, so a grade gets ten different subjects
                // in the week. Grade 9 on day 0 has index 0 at hour 1 and 1 at hour 3, on day 1
                // index 2 and 3. Grade 12 on day 4 at hour 4 reaches 8 + 1 + 1 = 10, which the
                // remainder brings back to 0.
                const QString subject = subjects[(day * 2 + (hour - 1) / 2 + int(l)) % subjects.size()];
                examweek::addExamWithTakers(store,
                    {subject, registry::examDate(QDate(2027, 1, 11).addDays(day)), u"%1. Ders"_s.arg(hour),
                        u"1. Dönem"_s, u"1. Yazılı"_s},
                    {{levels[l]}, {}});
            }
        }
    }
}

struct WeekFigures
{
    double seconds = 0;
    double longestGap = 0;
};

// All 5 × 4 = 20 sittings must have come out as Made; otherwise the result's own message becomes
// the error.
void requireWholeWeek(const examweek::WeekResult &result)
{
    if (result.count(examweek::SittingOutcome::Made) != days * hoursADay)
        throw std::runtime_error(result.message(days * hoursADay).toStdString());
}

WeekFigures engineWeek(const SchoolData &data)
{
    ScratchStore scratch(data.store, data.workFolder);
    writeWeek(scratch.store());
    examweek::WeekRequest request;
    // The sittings are read back from the store, so writeWeek has to come first. Each one is
    // offered all usable halls.
    for (const examweek::Sitting &sitting : examweek::loadSittings(scratch.store()))
        request.sittings.append({sitting, examweek::usableHalls(scratch.store())});
    // A constant seed, so that repeated runs start from the same draw.
    distribution::RankDraw ranks(20270111u);
    EventGaps gaps;
    WeekFigures figures;
    figures.seconds = secondsOf([&] {
        requireWholeWeek(examweek::distributeWeek(scratch.store(), request, [&ranks] { return ranks.next(); }));
    });
    // Read right after the run: the time since the last tick counts as a gap, and with no events
    // handled during the run that gap spans all of it.
    figures.longestGap = gaps.longestSeconds();
    return figures;
}

WeekFigures windowWeek(const SchoolData &data)
{
    WindowBench bench(data.store, data.workFolder);
    writeWeek(bench.scratch.store());
    examweek::ExamWeekWindow window(bench.services);
    window.show();
    // Started after the window is shown, so building and first showing it don't count as a wait.
    EventGaps gaps;
    WeekFigures figures;
    figures.seconds = secondsOf([&] { click(window, examweek::examWeekNames::distributeButton); });
    figures.longestGap = gaps.longestSeconds();
    requireNoErrors(bench.dialogs);
    const QString told = bench.dialogs.lastMessage();
    // The window reports its result only as text, so the check depends on its exact wording and on
    // the 20 sittings of writeWeek. Changing days or hoursADay means changing this sentence too.
    if (!told.startsWith(u"20 oturumdan 20 tanesi dağıtıldı."_s))
        throw std::runtime_error(told.toStdString());
    return figures;
}

class WeekWindowGap : public Job
{
public:
    QString key() const override { return u"exam-week-window-gap"_s; }
    QString title() const override { return u"exam week window: longest wait between events"_s; }
    QString floorTitle() const override { return u"the engine's run, no events handled"_s; }
    Target target() const override { return {Target::Kind::Seconds, 0.2}; }
    double runJob(const SchoolData &data) override { return windowWeek(data).longestGap; }
    double runFloor(const SchoolData &data) override { return engineWeek(data).longestGap; }
};

class WeekWindow : public Job
{
public:
    QString key() const override { return u"exam-week"_s; }
    QString title() const override { return u"exam week window: 20 sittings"_s; }
    QString floorTitle() const override { return u"exam week (engine)"_s; }
    Target target() const override { return {Target::Kind::Seconds, 5.0}; }
    double runJob(const SchoolData &data) override { return windowWeek(data).seconds; }
    double runFloor(const SchoolData &data) override { return engineWeek(data).seconds; }
};

} // namespace

// Each job runs a week of its own, so the time and the gap reported come from separate runs.
std::vector<std::unique_ptr<Job>> examWeekJobs()
{
    std::vector<std::unique_ptr<Job>> jobs;
    jobs.push_back(std::make_unique<WeekWindow>());
    jobs.push_back(std::make_unique<WeekWindowGap>());
    return jobs;
}

} // namespace korvel::bench
