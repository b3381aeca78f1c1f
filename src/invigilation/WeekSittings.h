#pragma once

#include "invigilation/DutyRecords.h"
#include "invigilation/HandDuties.h"

#include <QStringList>

namespace korvel::store {
class Store;
}

namespace korvel::invigilation {

// The exam week as the invigilators see it: the sittings whose distribution
// is made, each with the halls it seats students in.
struct WeekOnRecord
{
    Week week;
    QStringList undistributed; // sittings of the calendar without their distribution yet
};

WeekOnRecord loadWeek(store::Store &store, const InvigilationSettings &settings);

struct Assignment
{
    PlanResult plan;
    QStringList undistributed;
    // Short while keeping the stored duties, but full when planned afresh.
    bool fillsAfresh = false;
};

// Plans the week (or the one sitting) on what is stored, keeping the stored
// duties that still hold unless `afresh`; writes the plan only when every
// hall is filled, in one transaction.
Assignment assignInvigilators(store::Store &store, const QString &only, bool afresh);

} // namespace korvel::invigilation
