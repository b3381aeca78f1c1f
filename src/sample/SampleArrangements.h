#pragma once

#include "rooms/Halls.h"

#include <QList>

namespace korvel::store {
class Store;
}

namespace korvel::sample {

// Some students of the sample school need a seat of a kind: a front row on
// the ground floor, a seat near the door, the conference hall, and twins
// kept apart; the classrooms record their door's side. Stored before any
// run, which places these students first. Returns how many students.
int storeArrangements(store::Store &store, const QList<rooms::Hall> &halls);

} // namespace korvel::sample
