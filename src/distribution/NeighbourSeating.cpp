/*
 * Turns a run's seat list into audited figures, first reseating the students when asked. The
 * chosen halls become desk layouts with the seats to fill; the students' levels, pinned places and
 * earlier neighbours go to the arrangement, and its answer is written back as halls, seat numbers
 * and running numbers. Students are matched between two distributions by a text key, and halls by
 * name. The caller's keep-apart step runs on the new seats before anything is measured, so the
 * figures describe the seating it leaves behind.
 */
#include "distribution/NeighbourSeating.h"

#include "distribution/DistributionAudit.h"
#include "rooms/HallLayout.h"
#include "rooms/Halls.h"

#include <QHash>
#include <memory>
#include <numeric>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

// `earlierSitting` looks up the stored distribution's student texts by this key, so its form must
// stay equal to theirs or no student is found again.
QString studentKey(const Seat &seat)
{
    return seat.className + u' ' + seat.student.studentNumber.toString();
}

QList<SeatedStudent> seatedOf(const QList<Seat> &seats)
{
    QList<SeatedStudent> seated;
    for (const Seat &s : seats) {
        if (!auditedLevel(s.className, s.student.name).isEmpty())
            seated.append({studentKey(s), s.hall, int(s.seatNo)});
    }
    return seated;
}

// The neighbours in the run's halls from the layouts already read; other
// halls (an earlier distribution's) from the store.
HallPairs runHallPairs(store::Store &store, const QList<HallSeats> &halls)
{
    // Shared ownership lets copies of the returned function use one table after this call has
    // ended.
    auto known = std::make_shared<QHash<QString, QList<NeighbourPair>>>();
    for (const HallSeats &hall : halls) {
        // The first hall of a name wins. One without a layout is entered with no pairs, which
        // keeps the lookup below from falling back to the store for it.
        if (!known->contains(hall.name))
            known->insert(hall.name, hall.layout ? neighbourPairs(*hall.layout) : QList<NeighbourPair>());
    }
    return [known, stored = storedHallPairs(store)](const QString &hall) {
        const auto found = known->constFind(hall);
        return found != known->cend() ? *found : stored(hall);
    };
}

// Where each of the run's students sat in the earlier distribution, and
// who sat beside them there.
EarlierSitting earlierSitting(const QList<Seat> &seats, const QList<SeatedStudent> &earlier, const HallPairs &pairsOf)
{
    QHash<QString, int> indexOf;
    for (int i = 0; i < seats.size(); ++i)
        indexOf.insert(studentKey(seats[i]), i);
    EarlierSitting sitting;
    sitting.places.resize(seats.size());
    sitting.neighbours.resize(seats.size());
    QHash<QString, QHash<int, int>> byHall; // hall -> seat -> student of this run
    for (const SeatedStudent &s : earlier) {
        const auto found = indexOf.constFind(s.student);
        // Students who sat then but are not in this run are dropped, so they count as nobody's
        // earlier neighbour.
        if (found == indexOf.cend())
            continue;
        sitting.places[*found] = EarlierPlace{s.hall, s.seat};
        byHall[s.hall].insert(s.seat, *found);
    }
    for (auto hall = byHall.cbegin(); hall != byHall.cend(); ++hall) {
        for (const NeighbourPair &pair : pairsOf(hall.key())) {
            const int a = hall->value(pair.first, -1);
            const int b = hall->value(pair.second, -1);
            // -1 marks a seat that held none of this run's students; index 0 is a real student.
            if (a < 0 || b < 0)
                continue;
            sitting.neighbours[a].append(b);
            sitting.neighbours[b].append(a);
        }
    }
    return sitting;
}

QList<Seat> rearranged(
    const QList<Seat> &seats, const QList<HallSeats> &halls, const DistributionArrangement &arrangement)
{
    // Sorts indices rather than seats, because `placeOf` is indexed by the seats' incoming order.
    QList<int> order(seats.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&arrangement](int a, int b) {
        const SeatPlace &x = arrangement.placeOf[a];
        const SeatPlace &y = arrangement.placeOf[b];
        return std::tie(x.hall, x.seat) < std::tie(y.hall, y.seat);
    });
    QList<Seat> result;
    result.reserve(seats.size());
    for (int i : order) {
        Seat seat = seats[i];
        seat.hall = halls[arrangement.placeOf[i].hall].name;
        seat.seatNo = arrangement.placeOf[i].seat;
        // Counts on across halls: seats 1 and 3 of the first hall and seat 1 of the second get 1,
        // 2 and 3.
        seat.runningNo = result.size() + 1;
        result.append(seat);
    }
    return result;
}

std::optional<SeatPlace> pinnedPlace(const Seat &seat, const QList<HallSeats> &halls)
{
    if (!seat.pinned)
        return std::nullopt;
    for (int h = 0; h < halls.size(); ++h) {
        if (halls[h].name == seat.hall)
            return SeatPlace{h, int(seat.seatNo)};
    }
    // A pinned seat in a hall outside `halls` has no index to give, so it yields nothing, just
    // like an unpinned one.
    return std::nullopt;
}

} // namespace

QList<HallSeats> hallSeatsOf(store::Store &store, const QList<WizardHall> &halls)
{
    const QHash<QString, rooms::Hall> stored = rooms::hallsByPlace(store);
    QList<HallSeats> seats;
    for (const WizardHall &hall : halls) {
        const auto found = stored.constFind(hall.place);
        seats.append({hall.place, found != stored.cend() ? rooms::hallLayout(*found) : std::nullopt,
            hall.seats.isEmpty() ? seatsUpTo(hall.openSeats) : hall.seats});
    }
    return seats;
}

SeatingOutcome applyNeighbourRule(
    store::Store &store, QList<Seat> &seats, const QList<HallSeats> &halls, const NeighbourOptions &options)
{
    SeatingOutcome outcome;
    const HallPairs pairsOf = runHallPairs(store, halls);
    // Declared outside the block because the comparison after `keepApart` needs it again.
    QList<SeatedStudent> earlier;
    if (options.rearrange) {
        QStringList levels;
        QList<std::optional<SeatPlace>> pinned;
        for (const Seat &seat : seats) {
            // `levels` and `pinned` run parallel to `seats`; the indices of `placeOf` rely on
            // that.
            levels << auditedLevel(seat.className, seat.student.name);
            pinned << pinnedPlace(seat, halls);
        }
        if (!options.earlier.isEmpty())
            earlier = seatedStudents(store, options.earlier);
        const EarlierSitting sitting = earlierSitting(seats, earlier, pairsOf);
        const DistributionArrangement arrangement
            = arrangeDistribution(halls, levels, options.earlier.isEmpty() ? nullptr : &sitting, pinned);
        seats = rearranged(seats, halls, arrangement);
        outcome.arranged = true;
        outcome.lowerBound = arrangement.lowerBound;
        outcome.earlier = options.earlier;
    }
    // Called without `rearrange` too, so it must hold a callable; an empty std::function would
    // throw.
    options.keepApart(seats);
    if (options.rearrange && !options.earlier.isEmpty())
        outcome.rotation = compareSeatings(earlier, seatedOf(seats), pairsOf);
    // The audit reads the halls' own layouts, not the arrangement's graph.
    QHash<QString, QStringList> levelsByHall;
    QStringList hallOrder;
    for (const Seat &seat : seats) {
        if (!levelsByHall.contains(seat.hall))
            hallOrder << seat.hall;
        QStringList &levels = levelsByHall[seat.hall];
        // Seats 2 and 5 alone give a list of five with empty texts at indices 0, 2 and 3. Seat
        // numbers must start at 1.
        if (levels.size() < seat.seatNo)
            levels.resize(seat.seatNo);
        levels[seat.seatNo - 1] = auditedLevel(seat.className, seat.student.name);
    }
    QHash<QString, bool> laidOut;
    for (const HallSeats &hall : halls)
        laidOut.insert(hall.name, hall.layout.has_value());
    for (const QString &hall : hallOrder) {
        const auto known = laidOut.constFind(hall);
        // A chosen hall answers from its own layout, any other from the store; a hall without a
        // layout adds neither to the counts nor to `halls`.
        if (known != laidOut.cend() ? !*known : !storedLayout(store, hall))
            continue;
        ++outcome.halls;
        outcome.counts += auditHall(pairsOf(hall), levelsByHall[hall]);
    }
    return outcome;
}

} // namespace korvel::distribution
