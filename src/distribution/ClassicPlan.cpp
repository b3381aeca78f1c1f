#include "distribution/ClassicPlan.h"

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
        cumulative += roomCapacity(classes, room);
        list.append({room, cumulative});
    }
    return list;
}

} // namespace korvel::distribution
