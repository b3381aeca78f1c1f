#pragma once

#include "invigilation/Duties.h"

#include <QList>
#include <QString>

namespace korvel::store {
class Store;
}

namespace korvel::invigilation {

// The week a hand change is checked against.
struct Week
{
    QList<PlanSitting> sittings;
    QList<Teacher> teachers;
    QList<Duty> duties;
    PlanRules rules;
};

// The teacher of the week with `id`, or none.
const Teacher *teacherOf(const Week &week, int id);
// How many duties the week gives `teacher`.
int dutyCount(const Week &week, int teacher);

// Why duties `a` and `b` of the week cannot change teachers; empty when they can.
QString swapRefusal(const Week &week, const Duty &a, const Duty &b);
// Why `teacher` cannot take `duty` in place of its teacher; empty when it can.
QString replaceRefusal(const Week &week, const Duty &duty, int teacher);
// The teachers who may take the duty, the fewest duties first.
QList<int> replacementCandidates(const Week &week, const Duty &duty);

// Each in one transaction; a duty no longer stored (changed on another
// computer) stops it with nothing written.
void swapDuties(store::Store &store, const Duty &a, const Duty &b);
void replaceDuty(store::Store &store, const Duty &duty, int teacher);

} // namespace korvel::invigilation
