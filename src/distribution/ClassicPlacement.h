#pragma once

#include "distribution/ClassicLevels.h"
#include "distribution/ClassicPlan.h"

#include <QList>
#include <QString>

namespace korvel::distribution {

// One seat handed out: the k-th student of a class in rank order goes to seat
// seatNo of a room, as placement number runningNo of the distribution.
struct ClassicSeat
{
    QString className;
    int k = 0;
    int runningNo = 0;
    QString room;
    int seatNo = 0;
};

// Seats every student of the levels: each room's seats cycle through the
// levels that still have students, each level's seats through its classes.
// Throws a Turkish message when the rooms cannot hold the students.
QList<ClassicSeat> placeStudents(QList<ClassicLevel> levels, const QList<ClassicRoom> &rooms);

} // namespace korvel::distribution
