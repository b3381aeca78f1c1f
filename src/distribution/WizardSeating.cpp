/*
 * Hands out seats one at a time, rotating through the levels and, within a level, through its
 * branches. seatStudents asks findCandidate for the next class with someone left, takes that
 * student from the pool and records the seat under a running number.
 */
#include "distribution/WizardSeating.h"

namespace korvel::distribution {

namespace {

struct Candidate
{
    // The index means something only when pool is set; a null pool says that nobody is left.
    qsizetype level = -1;
    QString className;
    ClassPool *pool = nullptr;
};

// From the current level on, each level tries all its branches (moving its
// pointer on) before its turn passes to the next level.
Candidate findCandidate(QList<RunLevel> &levels, qsizetype current, ClassPools &pools)
{
    for (qsizetype passed = 0; passed < levels.size(); ++passed) {
        RunLevel &level = levels[current];
        for (qsizetype tries = 0; tries < level.branches.size(); ++tries) {
            const QString className = level.className();
            // The pointer moves even if the branch turns out empty, so the next search starts at
            // the following branch.
            level.advance();
            const auto found = pools.find(className);
            if (found != pools.end() && found->hasCandidate())
                return {current, className, &*found};
        }
        current = (current + 1) % levels.size();
    }
    return {};
}

} // namespace

Seating seatStudents(QList<RunLevel> levels, ClassPools &pools, const QList<WizardHall> &halls, qint64 target,
    const std::function<void(qint64)> &seated)
{
    Seating seating;
    qint64 running = 0;
    for (const WizardHall &hall : halls) {
        if (running == target)
            break;
        // Sorting changes what an index stands for, so the turn restarts at 0.
        orderRunLevels(levels);
        qsizetype current = 0;
        for (qsizetype seat = 0; seat < hall.seats.size() && running < target; ++seat) {
            const Candidate candidate = findCandidate(levels, current, pools);
            if (!candidate.pool)
                return seating;
            // The turn goes to the level after the one that supplied the student. Levels 9 (A, B)
            // and 10 (A) give 9/A, 10/A, 9/B, 10/A.
            current = (candidate.level + 1) % levels.size();
            --levels[candidate.level].left;
            ++running;
            seating.seats.append({candidate.className, hall.place, hall.seats[seat], running, candidate.pool->take()});
            seated(running);
        }
    }
    // This is also false when the halls run out of seats before the target is reached.
    seating.complete = running == target;
    return seating;
}

} // namespace korvel::distribution
