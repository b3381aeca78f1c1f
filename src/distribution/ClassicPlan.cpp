/*
 * Works out how many students a plan has and which seats its checked rooms give out. roomList()
 * does the seat work and capacity() reads its last running total, so both depend on
 * loadDesksOutOfUse() having filled desksOutOfUse for the rooms now in the plan.
 */
#include "distribution/ClassicPlan.h"

#include "rooms/UsableSeats.h"

namespace korvel::distribution {

namespace {

int roomCapacity(const QList<ChosenClass> &classes, const QString &room)
{
    for (const ChosenClass &chosen : classes) {
        if (chosen.className == room)
            return chosen.capacity;
    }
    return 0;
}

} // namespace

int ClassicPlan::students() const
{
    int total = 0;
    for (const ChosenClass &chosen : classes)
        total += chosen.size;
    return total;
}

int ClassicPlan::capacity() const
{
    const QList<ClassicRoom> list = roomList();
    return list.isEmpty() ? 0 : list.last().cumulative;
}

QList<ClassicRoom> ClassicPlan::roomList() const
{
    QList<ClassicRoom> list;
    int cumulative = 0;
    for (const QString &room : rooms) {
        QList<int> seats = rooms::usableSeats(roomCapacity(classes, room), desksOutOfUse.value(room), spacing);
        // Running total: rooms giving 20 and 15 seats get 20 and 35. It is taken before the seat
        // list is moved away below.
        cumulative += int(seats.size());
        list.append({room, cumulative, std::move(seats)});
    }
    return list;
}

void loadDesksOutOfUse(store::Store &store, ClassicPlan &plan)
{
    plan.desksOutOfUse.clear();
    for (const QString &room : std::as_const(plan.rooms))
        plan.desksOutOfUse.insert(room, rooms::desksOutOfUse(store, room));
}

} // namespace korvel::distribution
