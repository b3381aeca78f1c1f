#include "invigilation/WeekSittings.h"

#include "examweek/Sittings.h"
#include "invigilation/TeacherRecords.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::invigilation {

WeekOnRecord loadWeek(store::Store &store, const InvigilationSettings &settings)
{
    WeekOnRecord record;
    record.week.rules.avoidOwnBranch = settings.avoidOwnBranch;
    for (const examweek::Sitting &sitting : examweek::loadSittings(store)) {
        const store::Rows halls = store.query(u"select salon, count(*), min(dagitim_no) from tablo "
                                              "where dagitim_adi = ? group by salon order by 3"_s,
            {sitting.distributionName()});
        if (halls.isEmpty()) {
            record.undistributed << sitting.when();
            continue;
        }
        PlanSitting plan{sitting.date, sitting.hour, {}, {}, sitting.distributionName()};
        for (const examweek::SittingExam &exam : sitting.exams) {
            if (!plan.lessons.contains(exam.exam.subject))
                plan.lessons << exam.exam.subject;
        }
        for (int r = 0; r < halls.recordCount(); ++r) {
            const QString hall = halls.textAt(r, 0);
            const int seated = halls.at(r, 1).toInt();
            plan.halls.append(
                {hall, seated, invigilatorsNeeded(seated, settings.twoAbove, settings.perHall.value(hall))});
        }
        record.week.sittings.append(plan);
    }
    record.week.teachers = loadTeachers(store);
    record.week.duties = loadDuties(store);
    return record;
}

namespace {

PlanInput planInput(const WeekOnRecord &record, const QString &only, bool afresh)
{
    PlanInput input{record.week.sittings, record.week.teachers, {}, record.week.rules, only};
    for (const Duty &duty : record.week.duties) {
        if (!afresh || (!only.isEmpty() && duty.sitting != only))
            input.stored.append(duty);
    }
    return input;
}

} // namespace

Assignment assignInvigilators(store::Store &store, const QString &only, bool afresh)
{
    const WeekOnRecord record = loadWeek(store, loadSettings(store));
    Assignment assignment{planDuties(planInput(record, only, afresh)), record.undistributed, false};
    if (assignment.plan.isComplete())
        replaceDuties(store, assignment.plan.duties);
    else if (!afresh)
        assignment.fillsAfresh = planDuties(planInput(record, only, true)).isComplete();
    return assignment;
}

} // namespace korvel::invigilation
