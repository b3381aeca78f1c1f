#pragma once

// The invigilators of an exam week, on plain values: who may sit where, and
// the duties a plan gives.
//
//   PlanInput input{sittings, teachers, storedDuties, rules};
//   const PlanResult plan = planDuties(input);          // the whole week
//   plan.shortfalls;                                    // halls left short, and why

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::invigilation {

// A hall a sitting seats students in, and how many invigilators it needs.
struct PlanHall
{
    QString name;
    int seated = 0;
    int needed = 1;
};

// The exams of one date and hour.
struct PlanSitting
{
    QString date; // as the calendar stores it
    QString hour; // "3. Ders"
    QStringList lessons; // the lessons examined, "Matematik"
    QList<PlanHall> halls; // in seating order
    QString title; // "12.01.2027 3. Ders - 9 Matematik, 10 Fizik", for prints

    // "12.01.2027 3. Ders": what duties name it by.
    QString key() const { return date + u' ' + hour; }
    // Its exams by level, "9 Matematik, 10 Fizik" (the lessons when it has no title).
    QString exams() const;
};

// A sitting a teacher cannot take; an empty hour is the whole day.
struct Unavailable
{
    QString date;
    QString hour;
    bool operator==(const Unavailable &) const = default;
};

struct Teacher
{
    int id = 0;
    QString name;
    QString branch; // the lesson the teacher teaches
    int dutyLimit = 0; // 0: no limit
    bool exempt = false; // "görevden muaf"
    QList<Unavailable> unavailable;

    bool isUnavailable(const PlanSitting &sitting) const;
};

struct Duty
{
    QString sitting; // PlanSitting::key()
    QString hall;
    int teacher = 0;
    bool operator==(const Duty &) const = default;
};

struct PlanRules
{
    // Never in a sitting where the teacher's own lesson is examined.
    bool avoidOwnBranch = false;
};

// Why a teacher cannot take any hall of a sitting.
enum class Bar { None, Exempt, Unavailable, OwnBranch };
Bar barFrom(const Teacher &teacher, const PlanSitting &sitting, const PlanRules &rules);

// Lesson names compare without case and surrounding blanks, Turkish letters kept.
bool sameLesson(const QString &a, const QString &b);

// How many invigilators a hall needs: the school's number for that hall, or
// two when more students sit in it than `twoAbove`, else one.
int invigilatorsNeeded(int seated, int twoAbove, int setForHall);

struct Shortfall
{
    QString sitting;
    QString hall;
    int missing = 0;
    QString reason;
};

struct PlanInput
{
    QList<PlanSitting> sittings; // in time order
    QList<Teacher> teachers;
    QList<Duty> stored; // the duties kept where they still hold
    PlanRules rules;
    // The sitting to plan; empty: every sitting. The others keep their duties as stored.
    QString only;
};

struct PlanResult
{
    QList<Duty> duties; // every duty of the week after the plan
    QList<Shortfall> shortfalls;
    int kept = 0; // stored duties of the planned sittings left as they were
    int added = 0;
    int dropped = 0; // stored duties of the planned sittings that no longer held

    bool isComplete() const { return shortfalls.isEmpty(); }
};

// Fills every hall of the planned sittings: never one teacher twice in a
// sitting, never a barred teacher, never past a limit; the stored duties that
// still hold stay; the counts as even as the teachers' sittings allow (least
// sum of squares among the fullest plans); a teacher's next hall differs from
// the one before where another of the sitting's teachers can swap.
PlanResult planDuties(const PlanInput &input);

// "12.01.2027 3. Ders, A Salonu: 1 gözetmen eksik (...)".
QString shortfallText(const Shortfall &shortfall);

} // namespace korvel::invigilation
