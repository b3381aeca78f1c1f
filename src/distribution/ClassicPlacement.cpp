/*
 * Deals seats out one at a time, taking a student from each level in turn and, within a level,
 * from each class in turn. Levels are put in order at the start and at each change of room.
 */
#include "distribution/ClassicPlacement.h"

#include "distribution/ClassicChecks.h"

#include <stdexcept>

namespace korvel::distribution {

namespace {

// The level's next class that still has students, searching round from its pointer.
ClassicBranch &takeBranch(ClassicLevel &level)
{
    const qsizetype count = level.branches.size();
    for (qsizetype step = 0; step < count; ++step) {
        // With three classes and the pointer at 2, the search goes 2, 0, 1; a pointer of 3 wraps
        // to 0.
        const qsizetype i = (level.pointer + step) % count;
        ClassicBranch &branch = level.branches[i];
        if (branch.placed < branch.size) {
            level.pointer = int(i + 1);
            return branch;
        }
    }
    throw std::logic_error("level with students left has no class with students left");
}

} // namespace

QList<ClassicSeat> placeStudents(QList<ClassicLevel> levels, const QList<ClassicRoom> &rooms)
{
    int total = 0;
    for (const ClassicLevel &level : levels)
        total += level.left;
    // The last room's cumulative is the seat total of all rooms.
    if (total > 0 && (rooms.isEmpty() || rooms.last().cumulative < total))
        throw std::runtime_error(tooFewSeats().toStdString());

    orderLevels(levels);
    QList<ClassicSeat> seats;
    seats.reserve(total);
    qsizetype room = 0;
    int seat = 1;
    int n = 1;
    while (n <= total) {
        for (ClassicLevel &level : levels) {
            // Levels stand largest first, so those after an empty one are empty too.
            if (level.left == 0)
                break;
            // With a cumulative of 20, student 21 opens the next room. The break restarts the
            // round, since reordering has moved the levels under the loop.
            if (n > rooms[room].cumulative) {
                orderLevels(levels);
                ++room;
                seat = 1;
                break;
            }
            ClassicBranch &branch = takeBranch(level);
            --level.left;
            // runningNo goes on across rooms, while seat restarts at 1.
            seats.append({branch.className, ++branch.placed, n, rooms[room].name, rooms[room].seats[seat - 1]});
            ++seat;
            ++n;
        }
    }
    return seats;
}

} // namespace korvel::distribution
