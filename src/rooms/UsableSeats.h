#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace korvel::store {
class Store;
}

namespace korvel::rooms {

// How a run spreads its students over a hall's seats.
enum class SeatSpacing {
    EverySeat,
    // "Bir Boş Bir Dolu": never two students on neighbouring seat numbers,
    // so nobody has a desk-mate, and at most half the hall is used.
    EveryOtherSeat,
};

// The seat numbers a run may give out in a hall of `seats` seats, in seat
// order: every seat but the desks out of use, spaced as asked.
QList<int> usableSeats(int seats, const QList<int> &outOfUse, SeatSpacing spacing);

// The desks of the hall marked "Kullanılmıyor", in seat order; none for a
// place that has no hall.
QList<int> desksOutOfUse(store::Store &store, const QString &place);
// The same for every hall at once, by place: one read for a whole run.
QHash<QString, QList<int>> desksOutOfUseByPlace(store::Store &store);

// Marks one desk of the hall out of use, or back in use.
void setDeskOutOfUse(store::Store &store, const QString &place, int seat, bool outOfUse);

// The usable seats of the hall stored under this place, up to `seats`.
QList<int> usableSeats(store::Store &store, const QString &place, int seats, SeatSpacing spacing);

} // namespace korvel::rooms
