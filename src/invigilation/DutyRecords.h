#pragma once

#include "invigilation/Duties.h"

#include <QHash>
#include <QList>
#include <QString>

namespace korvel::store {
class Store;
}

namespace korvel::invigilation {

// The school's rules of how many invigilators sit in a hall.
struct InvigilationSettings
{
    int twoAbove = 40; // more students than this: two invigilators
    bool avoidOwnBranch = false;
    QHash<QString, int> perHall; // hall -> its own number
};

InvigilationSettings loadSettings(store::Store &store);
void saveSettings(store::Store &store, const InvigilationSettings &settings);

// Every stored duty, sittings in the order stored, halls as planned.
QList<Duty> loadDuties(store::Store &store);

// Puts the plan's duties in place of every stored one, and keeps the exams of
// each of the sittings; one transaction.
void replaceDuties(store::Store &store, const QList<Duty> &duties, const QList<PlanSitting> &sittings);

// The exams of each sitting the stored duties were planned for, by its name.
QHash<QString, QString> plannedSittingExams(store::Store &store);

} // namespace korvel::invigilation
