/*
 * Builds the week from the calendar, the seating and the stored records, and runs the planner on
 * it. loadWeek gathers sittings, halls, teachers and duties; assignInvigilators then carries
 * duties over to moved sittings, chooses which of them the planner should keep, and stores the
 * result if it is complete. An incomplete plan leaves the store as it was.
 */
#include "invigilation/WeekSittings.h"

#include "examweek/Sittings.h"
#include "invigilation/TeacherRecords.h"
#include "store/Store.h"

#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::invigilation {

WeekOnRecord loadWeek(store::Store &store, const InvigilationSettings &settings)
{
    WeekOnRecord record;
    record.week.rules.avoidOwnBranch = settings.avoidOwnBranch;
    for (const examweek::Sitting &sitting : examweek::loadSittings(store)) {
        // Counts the students of each hall; halls come in the order of their lowest dagitim_no.
        const store::Rows halls = store.query(u"select salon, count(*), min(dagitim_no) from tablo "
                                              "where dagitim_adi = ? group by salon order by 3"_s,
            {sitting.distributionName()});
        // No seated students under the sitting's distribution name means that there is nothing to
        // staff yet; the sitting is reported and stays out of the week.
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
            // A hall without its own number passes 0 here, the value QHash gives for a missing
            // key.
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

// Duties of a sitting no longer in the week go with it to the one sitting of
// the same exams that has none: it was moved to another date or hour.
QList<Duty> followMovedSittings(const Week &week, const QList<Duty> &duties, const QHash<QString, QString> &planned)
{
    QSet<QString> withDuties;
    for (const Duty &d : duties)
        withDuties.insert(d.sitting);
    QHash<QString, QString> movedTo;
    for (const QString &old : withDuties) {
        const auto here = std::find_if(
            week.sittings.begin(), week.sittings.end(), [&](const PlanSitting &s) { return s.key() == old; });
        // Only a sitting missing from the week can have moved, and without its recorded exams
        // there is nothing to recognise it by.
        if (here != week.sittings.end() || !planned.contains(old))
            continue;
        QStringList candidates;
        for (const PlanSitting &s : week.sittings) {
            if (!withDuties.contains(s.key()) && s.exams() == planned.value(old))
                candidates << s.key();
        }
        // With two sittings of the same exams free, the right one cannot be told, so the duties
        // keep their old key. With exactly one, duties of a sitting moved from 09:00 to 11:00
        // follow it to 11:00.
        if (candidates.size() == 1)
            movedTo.insert(old, candidates.first());
    }
    QList<Duty> followed = duties;
    for (Duty &d : followed)
        d.sitting = movedTo.value(d.sitting, d.sitting);
    return followed;
}

PlanInput planInput(const WeekOnRecord &record, const QString &only, bool afresh)
{
    PlanInput input{record.week.sittings, record.week.teachers, {}, record.week.rules, only};
    for (const Duty &duty : record.week.duties) {
        // Without `afresh` each stored duty is passed on. With it, a single sitting drops just its
        // own duties, so the others still count for the teachers, and the whole week drops them
        // all.
        if (!afresh || (!only.isEmpty() && duty.sitting != only))
            input.stored.append(duty);
    }
    return input;
}

} // namespace

Assignment assignInvigilators(store::Store &store, const QString &only, bool afresh)
{
    WeekOnRecord record = loadWeek(store, loadSettings(store));
    // Done before planning, so that the planner sees the moved duties under sittings that exist in
    // the week.
    record.week.duties = followMovedSittings(record.week, record.week.duties, plannedSittingExams(store));
    Assignment assignment{planDuties(planInput(record, only, afresh)), record.undistributed, false};
    if (assignment.plan.isComplete())
        replaceDuties(store, assignment.plan.duties, record.week.sittings);
    else if (!afresh)
        assignment.fillsAfresh = planDuties(planInput(record, only, true)).isComplete();
    return assignment;
}

} // namespace korvel::invigilation
