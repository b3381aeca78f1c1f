#pragma once

#include "store/Store.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::distribution {

// What a screen reader says of each desk of a hall (index 0 = seat 1):
// "Sıra 12: AYŞE KAYA, 9/A", "Sıra 13: boş" (no student, or the placeholder),
// "Sıra 14: kullanılmıyor" (out of use). `byDesk` as seatsByDesk gives it.
QStringList deskReadings(const store::Rows &byDesk, const QList<int> &outOfUse);

} // namespace korvel::distribution
