#pragma once

#include "rooms/UsableSeats.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::distribution {

// A class chosen in the classic window. Its count and its room capacity are
// frozen when it is added: later changes to the box or the database do not
// follow it.
struct ChosenClass
{
    QString className;
    int size = 0;
    int capacity = 0;
};

// A checked classroom with the seats of every room up to and including it.
struct ClassicRoom
{
    QString name;
    int cumulative = 0;
    QList<int> seats; // the seat numbers it gives out, in order
};

// What the classic window holds when a run starts.
struct ClassicPlan
{
    QList<ChosenClass> classes;
    // The checked rooms, in list order; each is the name of a chosen class.
    QStringList rooms;
    QString name;
    rooms::SeatSpacing spacing = rooms::SeatSpacing::EverySeat;
    // By room: the desks marked out of use in the hall of the same place name.
    QHash<QString, QList<int>> desksOutOfUse = {};

    int students() const;
    // The seats the rooms give out: their capacities less the desks out of
    // use, spaced as asked.
    int capacity() const;
    QList<ClassicRoom> roomList() const;
};

} // namespace korvel::distribution

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// Reads the desks out of use of every checked room into the plan.
void loadDesksOutOfUse(store::Store &store, ClassicPlan &plan);

} // namespace korvel::distribution
