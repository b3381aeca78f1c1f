#pragma once

#include "distribution/ClassicLevels.h"
#include "distribution/ClassicPlan.h"

#include <QList>
#include <QString>

namespace korvel::distribution {

// One seat handed out: the k-th student of a class in rank order goes to seat
// yerNo of a room, as placement number dagitimNo of the distribution.
struct ClassicSeat {
    QString sinif;
    int k = 0;
    int dagitimNo = 0;
    QString salon;
    int yerNo = 0;
};

// Seats every student of the levels: each room's seats cycle through the
// levels that still have students, each level's seats through its classes.
// Throws a Turkish message when the rooms cannot hold the students.
QList<ClassicSeat> placeStudents(QList<ClassicLevel> levels, const QList<ClassicRoom> &rooms);

} // namespace korvel::distribution
