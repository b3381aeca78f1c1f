#pragma once

#include "distribution/NeighbourAudit.h"

#include <optional>

namespace korvel::distribution {

// One chosen hall as the arrangement sees it.
struct HallSeats
{
    QString name; // Salon Yeri
    std::optional<rooms::DeskLayout> layout; // nothing: desks not known, its seats have no neighbours
    QList<int> seats; // the seats that may be taken, in the order the hall is filled
};

// The seats 1 to `openSeats`, as the run fills a hall.
QList<int> seatsUpTo(qint64 openSeats);

// Where a student sat at an earlier sitting.
struct EarlierPlace
{
    QString hall;
    int seat = 0;
};

// An earlier sitting of the run's students, by student index.
struct EarlierSitting
{
    QList<std::optional<EarlierPlace>> places; // nothing: not seated then
    QList<QList<int>> neighbours; // the students (by index) who were their neighbours, any kind
};

struct SeatPlace
{
    int hall = 0; // index into the halls given
    int seat = 0;
    bool operator==(const SeatPlace &) const = default;
};

struct DistributionArrangement
{
    QList<SeatPlace> placeOf; // by student
    std::array<int, neighbourKindCount> sameLevel{}; // same-level pairs of each kind left
    std::array<int, neighbourKindCount> lowerBound{}; // no seating of these levels on these seats has fewer
};

// Gives the run's students any usable seat of the halls. `levelOfStudent`
// is by student in the run's seating order, empty for a placeholder (an
// empty desk that has a row). What matters, in this order: no same-level
// desk-mates, then no front/back, then none across the aisle, then as few
// diagonals as possible, then the halls filled from the first, spare seats
// left at the end. Students of one level keep the run's order over the
// level's seats; with an earlier sitting, they change places among the
// level's seats instead so that, in this order, none keeps the same seat of
// the same hall, none the same hall, and no two former neighbours sit side
// by side again. A student with a pinned place (by student; nothing for the
// others) keeps it, and the levels are arranged around it. The same input
// always gives the same seating. There must be a seat for every student.
DistributionArrangement arrangeDistribution(const QList<HallSeats> &halls, const QStringList &levelOfStudent,
    const EarlierSitting *earlier = nullptr, const QList<std::optional<SeatPlace>> &pinned = {});

} // namespace korvel::distribution
