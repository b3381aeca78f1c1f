/*
 * Seats students with arrangements ahead of a wizard run and fits them into its result.
 * pinWizardStudents places them, takes them out of the pools and level counts, and derives two
 * versions of the hall list: one for seating everyone else, one with all the seats in use.
 * withPinnedSeats merges the pinned seats into the run's list, and keepWizardStudentsApart swaps
 * students within a seat list, relying on the halls and arrangements the pinning left in
 * WizardPins. seatsLeftInKeptHalls needs none of this and counts from the store.
 */
#include "distribution/WizardArranged.h"

#include "registry/ClassName.h"
#include "registry/Placeholders.h"
#include "store/Store.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

QHash<QString, int> hallOrder(const QList<WizardHall> &halls)
{
    QHash<QString, int> order;
    for (int h = 0; h < halls.size(); ++h)
        order.insert(halls[h].place, h);
    return order;
}

} // namespace

qint64 seatsLeftInKeptHalls(store::Store &store, const QList<WizardHall> &halls, const QList<WizardClass> &classes,
    const StudentsTakingPart &only)
{
    const QHash<QString, rooms::HallNeeds> needs = rooms::hallNeedsByPlace(store);
    qint64 kept = 0;
    QStringList keptPlaces;
    for (const WizardHall &hall : halls) {
        if (needs.value(hall.place).forArranged) {
            kept += hall.seats.size();
            keptPlaces << hall.place;
        }
    }
    if (kept == 0)
        return 0;
    const registry::Arrangements arrangements = registry::loadArrangements(store);
    qint64 bound = 0;
    for (const WizardClass &chosen : classes) {
        const QString className = chosen.name();
        const store::Rows rows
            = store.query(u"select ogr_no from ogrenciler where sinif = ? and muaf = false"_s, {className});
        for (int r = 0; r < rows.recordCount(); ++r) {
            const qint64 number = rows.at(r, 0).toLongLong();
            // A class without an entry in `only` takes part whole; an entry narrows it to the
            // student numbers listed.
            if (only.contains(className) && !only[className].contains(number))
                continue;
            const auto found = arrangements.constFind(number);
            if (found != arrangements.cend() && (found->ownHall || keptPlaces.contains(found->hall)))
                ++bound;
        }
    }
    // More students can be bound than there are kept seats, so the difference stops at zero: 10
    // kept seats with 3 bound leave 7, with 12 bound they leave 0.
    return std::max<qint64>(0, kept - bound);
}

WizardPins pinWizardStudents(store::Store &store, const QList<WizardHall> &halls, const QList<WizardClass> &classes,
    ClassPools &pools, QList<RunLevel> &levels, bool nearestAllowed)
{
    WizardPins pins;
    pins.arrangements = registry::loadArrangements(store);
    QList<std::pair<QString, QList<int>>> places;
    // Built in the order of `halls`, because a hall index is used below for both `halls` and
    // `pins.halls`.
    for (const WizardHall &hall : halls)
        places.append({hall.place, hall.seats});
    pins.halls = arrangedHalls(store, places);

    struct Found
    {
        QString className;
        qsizetype index;
    };
    QList<Found> found;
    QList<ArrangedStudent> students;
    QStringList seen;
    for (const WizardClass &chosen : classes) {
        const QString className = registry::joinClassName(chosen.level, chosen.branch);
        // A class listed twice is read once, otherwise its students would be offered for placement
        // twice.
        if (seen.contains(className) || !pools.contains(className))
            continue;
        seen << className;
        const ClassPool &pool = pools[className];
        for (qsizetype i = 0; i < pool.students.size(); ++i) {
            const PoolStudent &student = pool.students[i];
            const auto arrangement = pins.arrangements.constFind(student.studentNumber.toLongLong());
            if (arrangement == pins.arrangements.cend() || !arrangement->needsSeat()
                || registry::isPlaceholderSeat(student.name))
                continue;
            // The id is the size of `found` before the matching append, so a pin's id leads
            // straight back to the class and pool index.
            students.append(
                {int(found.size()), className, student.studentNumber.toLongLong(), student.name, *arrangement});
            found.append({className, i});
        }
    }
    const ArrangedPlacement placement = placeArranged(pins.halls, students, nearestAllowed);
    pins.refusal = placement.refusal;
    pins.nearest = placement.nearest;
    // On a refusal the pools and level counts are still untouched, and `seats`, `rest` and
    // `usable` stay empty.
    if (!pins.refusal.isEmpty())
        return pins;

    QHash<QString, QList<qsizetype>> taken; // class -> pool indices pinned
    // Pool indices stay valid throughout this loop because students are only noted in `taken` here
    // and removed afterwards.
    for (const Pin &pin : placement.pins) {
        const Found &f = found[pin.id];
        const PoolStudent &student = pools[f.className].students[f.index];
        pins.seats.append({f.className, halls[pin.hall].place, pin.seat, 0, student, true});
        taken[f.className].append(f.index);
        const QString level = registry::levelOf(f.className);
        for (RunLevel &runLevel : levels) {
            if (runLevel.level == level && runLevel.branches.contains(registry::branchOf(f.className))) {
                --runLevel.left;
                break;
            }
        }
    }
    for (auto it = taken.begin(); it != taken.end(); ++it) {
        QList<qsizetype> &indices = *it;
        // Highest index first, so that a removal never shifts one still to come: with 2 and 5,
        // removing 2 first would move the other student to 4.
        std::sort(indices.begin(), indices.end(), std::greater<>());
        for (qsizetype i : indices)
            pools[it.key()].students.removeAt(i);
    }

    for (int h = 0; h < halls.size(); ++h) {
        WizardHall rest = halls[h];
        WizardHall usable = halls[h];
        QList<int> pinnedHere;
        for (const Seat &seat : std::as_const(pins.seats)) {
            if (seat.hall == rest.place)
                pinnedHere.append(int(seat.seatNo));
        }
        rest.seats.removeIf([&pinnedHere](int seat) { return pinnedHere.contains(seat); });
        // A kept hall offers nothing to the rest of the run, and its usable seats shrink to the
        // pinned ones, sorted since pins come in placement order.
        if (pins.halls[h].needs.forArranged) {
            rest.seats.clear();
            usable.seats = pinnedHere;
            std::sort(usable.seats.begin(), usable.seats.end());
        }
        rest.openSeats = rest.seats.size();
        usable.openSeats = usable.seats.size();
        pins.rest.append(rest);
        pins.usable.append(usable);
    }
    return pins;
}

QList<Seat> withPinnedSeats(const QList<Seat> &run, const QList<Seat> &pinned, const QList<WizardHall> &halls)
{
    // Without pins the run keeps its own order and numbering.
    if (pinned.isEmpty())
        return run;
    const QHash<QString, int> order = hallOrder(halls);
    QList<Seat> seats = run + pinned;
    // Sorts by hall position, then seat number, so a pinned seat 3 lands between the run's seats 2
    // and 4 of that hall.
    std::stable_sort(seats.begin(), seats.end(), [&order](const Seat &a, const Seat &b) {
        return std::pair(order.value(a.hall), a.seatNo) < std::pair(order.value(b.hall), b.seatNo);
    });
    for (qsizetype i = 0; i < seats.size(); ++i)
        seats[i].runningNo = i + 1;
    return seats;
}

void keepWizardStudentsApart(QList<Seat> &seats, WizardPins &pins, bool nearestAllowed)
{
    if (!anyKeptApart(pins.arrangements))
        return;
    QHash<QString, int> order;
    for (int h = 0; h < pins.halls.size(); ++h)
        order.insert(pins.halls[h].place, h);
    QList<PlacedStudent> placed;
    // One entry per seat in the same order, so the indices in the returned swaps are valid for
    // `seats` too. Placeholders get an empty level.
    for (const Seat &seat : std::as_const(seats)) {
        placed.append({order.value(seat.hall), int(seat.seatNo), seat.className,
            registry::isPlaceholderSeat(seat.student.name) ? QString() : registry::levelOf(seat.className),
            seat.student.studentNumber.toLongLong(), seat.student.name, seat.pinned});
    }
    const ApartOutcome outcome = keepApart(placed, pins.halls, pins.arrangements, nearestAllowed);
    if (!outcome.refusal.isEmpty()) {
        pins.refusal = outcome.refusal;
        return;
    }
    pins.nearest += outcome.nearest;
    // Only the class and student change places; hall, seat number, running number and the pinned
    // mark stay with the position, so the list remains sorted.
    for (const auto &[a, b] : outcome.swaps) {
        std::swap(seats[a].className, seats[b].className);
        std::swap(seats[a].student, seats[b].student);
    }
}

} // namespace korvel::distribution
