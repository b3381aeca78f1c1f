#pragma once

#include <QStringList>

namespace korvel::rooms {

// The items of the floor and building drop-downs of the halls and classrooms
// windows, and the item each starts on.
QStringList floorItems();
QStringList buildingItems();
inline const QString defaultFloor = QStringLiteral("Zemin Kat");
inline const QString defaultBuilding = QStringLiteral("Ana Bina");

} // namespace korvel::rooms
