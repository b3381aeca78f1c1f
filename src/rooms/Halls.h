#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace korvel::store {
class Store;
}

namespace korvel::rooms {

// One row of `salon`.
struct Hall
{
    qint64 number = 0; // salon_no
    QString place; // salon_yeri, the name halls are found and deleted by
    QString floor; // salon_kati
    QString building; // bina
    qint64 capacity = 0; // kapasitesi
    QString type; // tipi as stored, "A" or "B" (see DeskLayout.h)
    qint64 desksPerRow = 0; // ilk_sira_sayisi
};

// One more than the largest stored hall number; counting the rows would hand
// out a number still in use once a hall has been deleted.
qint64 nextHallNumber(store::Store &store);

// The first hall stored under this place name, compared exactly.
std::optional<Hall> findHall(store::Store &store, const QString &place);
// The same for every place at once: one read for a whole run.
QHash<QString, Hall> hallsByPlace(store::Store &store);

// Why this hall cannot be stored (an empty place name, a place that already
// has a hall), or empty text when it can.
QString refusalToStore(store::Store &store, const Hall &hall);

void insertHall(store::Store &store, const Hall &hall);

// Stores a hall for every place that has none yet, in list order, each with
// the floor, building, capacity, type and desks per row of `settings` and
// the next hall number in turn; places refused by refusalToStore are passed
// over. All or nothing. Returns how many were stored.
int storeEveryPlace(store::Store &store, const QStringList &places, const Hall &settings);

// Every hall, by hall number.
QList<Hall> allHalls(store::Store &store);

// Deletes every hall stored under one of these place names, with its desks
// out of use. All or nothing.
void deleteHalls(store::Store &store, const QStringList &places);

} // namespace korvel::rooms
