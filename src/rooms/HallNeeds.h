#pragma once

#include "rooms/DeskLayout.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::store {
class Store;
}

namespace korvel::rooms {

// What a hall records for students with special arrangements, beside its
// `salon` row: where its door is, and whether it is kept for arranged
// students, with the note its lists print (such as "ek süre").
struct HallNeeds
{
    QString doorSide; // one of doorSides(), empty when not recorded
    bool forArranged = false;
    QString note;
    bool operator==(const HallNeeds &) const = default;
};

// "Ön Sol", "Ön Sağ", "Arka Sol", "Arka Sağ": the corner the door is at, as
// one faces the front of the hall.
const QStringList &doorSides();

// By Salon Yeri; halls that recorded nothing are not in it.
QHash<QString, HallNeeds> hallNeedsByPlace(store::Store &store);
HallNeeds hallNeedsOf(store::Store &store, const QString &place);

// Replaces what the hall records. A door side not among doorSides() is
// refused with a Turkish std::runtime_error.
void saveHallNeeds(store::Store &store, const QString &place, const HallNeeds &needs);

// The stored floor is the ground floor: "Zemin Kat", in any letter case,
// blanks around it ignored.
bool isGroundFloor(const QString &floor);

// The seats of the front row.
QList<int> frontRowSeats(const DeskLayout &layout);

// The seats of the desk pair on the door's side, in the half of the rows
// nearer the door, nearest first; none for a door side not recorded.
QList<int> nearDoorSeats(const DeskLayout &layout, const QString &doorSide);

// How far a seat is from the door, in desks (rows and columns); for the
// nearest seat when none near the door is free.
int distanceFromDoor(const DeskLayout &layout, const QString &doorSide, int seat);

} // namespace korvel::rooms
