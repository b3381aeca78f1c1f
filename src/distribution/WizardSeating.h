#pragma once

#include "distribution/WizardLevels.h"
#include "distribution/WizardPools.h"

#include <functional>

namespace korvel::distribution {

struct Seat
{
    QString className;
    QString hall; // the hall's Salon Yeri
    qint64 seatNo = 0; // within the hall, from 1
    qint64 runningNo = 0; // over the whole distribution, from 1
    PoolStudent student;
    bool pinned = false; // an arranged student's seat, given before the run's own
};

struct Seating
{
    QList<Seat> seats;
    bool complete = false; // false when every class ran out before the target
};

// Fills the halls in list order, seat by seat over each hall's `seats`. Every hall starts with the
// level that has most students left; the levels then take the seats in
// turn, each level's branches in turn, passing over a branch or a level
// with nobody left. Stops at `target` seats, or as soon as no class has
// anyone left.
Seating seatStudents(QList<RunLevel> levels, ClassPools &pools, const QList<WizardHall> &halls, qint64 target,
    const std::function<void(qint64 runningNo)> &seated);

} // namespace korvel::distribution
