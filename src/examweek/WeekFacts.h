#pragma once

#include "distribution/WizardLists.h"

#include <QHash>
#include <QList>
#include <QString>

namespace korvel::store {
class Store;
}

namespace korvel::examweek {

// Students taking part (not exempt), by stored class name.
QHash<QString, qint64> studentsTakingPart(store::Store &store);

// The most exams a class sits in one day: the school's rule, 2 until set.
int mostExamsInADay(store::Store &store);
void setMostExamsInADay(store::Store &store, int most);

// Every hall with a seat, by hall number, as the wizard lists a hall chosen
// by its capacity.
QList<distribution::WizardHall> usableHalls(store::Store &store);

// The seats a run gives out in these halls: their open seats less the desks
// out of use, every other one with "Bir Boş Bir Dolu".
qint64 usableSeatCount(store::Store &store, const QList<distribution::WizardHall> &halls, bool everyOtherSeat);

} // namespace korvel::examweek
