/*
 * Seats the students whose arrangements call for a particular kind of seat, then separates
 * students who may not be neighbours. placeArranged() turns each arrangement into a list of
 * acceptable places, matches students to places without double booking, falls back to the nearest
 * free seat where permitted, and returns pins. keepApart() works on a full seating and returns
 * swaps for the caller to apply, leaving pinned students where they are. Both refer to halls by
 * their index in the list passed in, so that list must keep its order between building it and
 * reading the results. A non-empty refusal means the result is incomplete.
 */
#include "distribution/ArrangedPlacement.h"

#include "distribution/NeighbourAudit.h"
#include "rooms/HallLayout.h"
#include "rooms/Halls.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

// One seat of one hall, with the hall as an index into the list given. Equality and qHash()
// together make it usable as a key in QSet and QHash, so both must cover the same fields.
struct Place
{
    int hall = 0;
    int seat = 0;
    bool operator==(const Place &) const = default;
};

size_t qHash(const Place &place, size_t seed = 0)
{
    // The leading :: is needed: this function's own name hides the global overloads, and a pair of
    // ints would not lead the lookup back to them.
    return ::qHash(std::pair(place.hall, place.seat), seed);
}

QString who(const ArrangedStudent &student)
{
    // Name and class go in through one arg() call, so a percent sign followed by a digit inside a
    // name is not taken for a placeholder.
    return u"%1 %2 (%3)"_s.arg(student.studentNumber).arg(student.name, student.className);
}

// The seats of a hall for arranged students, checkerboard first, so that
// the few it holds sit apart.
QList<int> spreadSeats(const ArrangedHall &hall)
{
    QList<int> seats = hall.seats;
    if (!hall.layout)
        return seats;
    std::stable_sort(seats.begin(), seats.end(), [&hall](int a, int b) {
        auto parity = [&hall](int seat) {
            // A seat number beyond the layout has no desk to look up, so it sorts after both
            // colours of the checkerboard.
            if (seat > hall.layout->capacity())
                return 2;
            const rooms::DeskPlace p = hall.layout->place(seat);
            // Desks at (1,1), (1,2), (2,1), (2,2) give 0, 1, 1, 0, so the order becomes (1,1),
            // (2,2), (1,2), (2,1). The stable sort keeps the run's own order within each colour.
            return (p.row + p.column) % 2;
        };
        return parity(a) < parity(b);
    });
    return seats;
}

// What one student may choose from. When need is set no place was found, and placeArranged() does
// not try to match the student.
struct Allowed
{
    QList<Place> places; // in the order they are preferred
    QString need; // the need that left no seat, when none is left
    QString why;
};

// An ordinary hall takes anyone; a hall kept for arranged students takes those who ask for such a
// hall or name this one.
bool takesArranged(const ArrangedHall &hall, const registry::StudentArrangement &a)
{
    return !hall.needs.forArranged || a.ownHall || a.hall == hall.place;
}

// The need's seats among those still allowed, and why none are left when so.
Allowed allowedPlaces(const QList<ArrangedHall> &halls, const registry::StudentArrangement &a)
{
    Allowed allowed;
    QList<int> hallIndices;
    for (int h = 0; h < halls.size(); ++h)
        hallIndices.append(h);
    // Narrows the remaining halls by one need. The first need that empties the list is recorded
    // and later calls do nothing, so the order of the calls below decides which need the message
    // names.
    auto filterHalls
        = [&](const QString &need, const QString &why, const std::function<bool(const ArrangedHall &)> &ok) {
              if (!allowed.need.isEmpty())
                  return;
              hallIndices.removeIf([&](int h) { return !ok(halls[h]); });
              if (hallIndices.isEmpty()) {
                  allowed.need = need;
                  allowed.why = why;
              }
          };
    if (!a.hall.isEmpty()) {
        filterHalls(u"salon: "_s + a.hall, u"%1 salonu bu dağıtımın salonları arasında değil"_s.arg(a.hall),
            [&a](const ArrangedHall &h) { return h.place == a.hall; });
    }
    if (a.ownHall) {
        filterHalls(u"ayrı salon"_s, u"uygun salonların hiçbiri özel düzenlemeli öğrencilere ayrılmamış"_s,
            [](const ArrangedHall &h) { return h.needs.forArranged; });
    }
    // Runs for each student, with or without a hall need, so that kept halls drop out for those
    // not entitled to them. An empty hall list is also caught here at the latest.
    filterHalls(u"salon"_s, u"seçili salonların hepsi özel düzenlemeli öğrencilere ayrılmış"_s,
        [&a](const ArrangedHall &h) { return takesArranged(h, a); });
    if (a.groundFloor) {
        filterHalls(u"zemin kat"_s, u"uygun salonların hiçbiri zemin katta değil"_s,
            [](const ArrangedHall &h) { return rooms::isGroundFloor(h.floor); });
    }
    if (a.frontRow) {
        filterHalls(u"ön sıra"_s, u"uygun salonların hiçbirinin sıra düzeni bilinmiyor"_s,
            [](const ArrangedHall &h) { return h.layout.has_value(); });
    }
    // Being near the door needs both a layout and a recorded door side that doorSides() knows;
    // without either, no seat can be measured.
    if (a.nearDoor) {
        filterHalls(u"kapıya yakın"_s, u"uygun salonların hiçbiri kapısının tarafını kaydetmemiş"_s,
            [](const ArrangedHall &h) { return h.layout && rooms::doorSides().contains(h.needs.doorSide); });
    }
    if (!allowed.need.isEmpty())
        return allowed;
    // The front row and door filters have left only halls with a layout, which is why the layout
    // can be dereferenced below without another check.
    for (int h : hallIndices) {
        const ArrangedHall &hall = halls[h];
        QList<int> seats = hall.needs.forArranged ? spreadSeats(hall) : hall.seats;
        if (a.nearDoor) {
            const QList<int> near = rooms::nearDoorSeats(*hall.layout, hall.needs.doorSide);
            // Walking the near-door list instead of the hall's own seats makes its order the order
            // of preference, replacing the checkerboard, while dropping seats the run cannot use.
            QList<int> ordered;
            for (int seat : near) {
                if (seats.contains(seat))
                    ordered.append(seat);
            }
            seats = ordered;
        }
        if (a.frontRow) {
            const QList<int> front = rooms::frontRowSeats(*hall.layout);
            // Seats are only removed here, so a student who needs both the door and the front row
            // keeps the door order.
            seats.removeIf([&front](int seat) { return !front.contains(seat); });
        }
        for (int seat : seats)
            allowed.places.append({h, seat});
    }
    if (allowed.places.isEmpty()) {
        allowed.need = a.nearDoor ? u"kapıya yakın"_s : u"ön sıra"_s;
        allowed.why = a.nearDoor ? u"uygun salonlarda kapıya yakın kullanılabilir yer yok"_s
                                 : u"uygun salonların ön sırasında kullanılabilir yer yok"_s;
    }
    return allowed;
}

// How far a seat is from meeting the needs: a hall that does not meet them
// weighs more than any seat of one that does.
int distanceFromNeeds(const ArrangedHall &hall, int seat, const registry::StudentArrangement &a)
{
    // Large enough to outweigh seat distances: a front row student in the third row of the named
    // hall scores 200, against 100000 for a first row seat in another hall.
    constexpr int wrongHall = 100000;
    int distance = 0;
    if (!a.hall.isEmpty() && hall.place != a.hall)
        distance += wrongHall;
    if (a.ownHall && !hall.needs.forArranged)
        distance += wrongHall;
    if (a.groundFloor && !rooms::isGroundFloor(hall.floor))
        distance += wrongHall;
    const bool laidOut = hall.layout && seat <= hall.layout->capacity();
    // Row 1 costs nothing and each row behind it 100. An unknown desk costs 10000, worse than an
    // ordinary row but better than a hall that fails a need. The door is scored the same way, and
    // the two costs add up.
    if (a.frontRow)
        distance += laidOut ? 100 * (hall.layout->place(seat).row - 1) : wrongHall / 10;
    if (a.nearDoor) {
        distance += laidOut && rooms::doorSides().contains(hall.needs.doorSide)
            ? 100 * rooms::distanceFromDoor(*hall.layout, hall.needs.doorSide, seat)
            : wrongHall / 10;
    }
    return distance;
}

using NeighbourSet = QSet<std::pair<int, int>>; // by hall: seat pairs, smaller first

// The result runs parallel to the halls. A hall without a layout still gets an empty set, so the
// indices stay aligned and no two of its seats count as neighbours.
QList<NeighbourSet> neighbourSets(const QList<ArrangedHall> &halls)
{
    QList<NeighbourSet> sets;
    for (const ArrangedHall &hall : halls) {
        NeighbourSet set;
        if (hall.layout) {
            for (const NeighbourPair &pair : neighbourPairs(*hall.layout))
                set.insert({pair.first, pair.second});
        }
        sets.append(set);
    }
    return sets;
}

bool besides(const QList<NeighbourSet> &sets, const Place &a, const Place &b)
{
    // The pairs are stored smaller seat first, so seats 7 and 3 are looked up as {3, 7}. Without
    // the min and max, the answer would depend on which student is asked about.
    return a.hall == b.hall && sets[a.hall].contains({std::min(a.seat, b.seat), std::max(a.seat, b.seat)});
}

QString placeText(const QList<ArrangedHall> &halls, const Place &place)
{
    return u"%1 salonu, %2 numaralı yer"_s.arg(halls[place.hall].place).arg(place.seat);
}

// Students with fewest seats to choose from first; each takes the first free
// seat it may have, or takes it from one that can move on (augmenting paths).
class Matching
{
public:
    // Keeps a reference to the list, and m_placeOf holds indices into its places. The list must
    // outlive the matching and its places must not be reordered meanwhile; changing need or why
    // does no harm.
    explicit Matching(const QList<Allowed> &allowed)
        : m_allowed(allowed)
        , m_placeOf(allowed.size(), -1)
    {
    }

    bool place(int student)
    {
        QSet<Place> visited;
        return augment(student, visited);
    }
    // Returns nothing both for an unseated student and for one seated outside the allowed list,
    // whose index is -1.
    std::optional<Place> placeOf(int student) const
    {
        const int i = m_placeOf[student];
        return i < 0 ? std::nullopt : std::optional<Place>(m_allowed[student].places[i]);
    }
    bool isTaken(const Place &place) const { return m_holder.contains(place); }
    void take(int student, const Place &place, int index)
    {
        // The old seat is released before the new one is recorded, so a student who moves does not
        // hold two allowed seats at once.
        if (const std::optional<Place> old = placeOf(student))
            m_holder.remove(*old);
        m_holder.insert(place, student);
        m_placeOf[student] = index;
    }

private:
    // Suppose A may have seats 1 and 2 and holds 1, and B may have 1 and 3. B tries 1, A is asked
    // to move on, finds 1 visited and takes 2, and B gets 1. Seats change hands only once the
    // chain has found a free end, so a failed call leaves the matching as it was.
    bool augment(int student, QSet<Place> &visited)
    {
        const QList<Place> &places = m_allowed[student].places;
        for (int i = 0; i < places.size(); ++i) {
            if (visited.contains(places[i]))
                continue;
            // Marked before recursing, so a chain of holders cannot come back to the same place
            // and run forever.
            visited.insert(places[i]);
            const auto holder = m_holder.constFind(places[i]);
            if (holder == m_holder.cend() || augment(*holder, visited)) {
                take(student, places[i], i);
                return true;
            }
        }
        return false;
    }

    const QList<Allowed> &m_allowed;
    // By student: the index into that student's allowed places, or -1.
    QList<int> m_placeOf;
    QHash<Place, int> m_holder;
};

} // namespace

// Returns one hall per entry, in the order given, since pins refer to halls by that index. A place
// without a stored hall, such as a classroom, gets no layout and an empty floor, so it fails needs
// that depend on them.
QList<ArrangedHall> arrangedHalls(store::Store &store, const QList<std::pair<QString, QList<int>>> &placesAndSeats)
{
    const QHash<QString, rooms::Hall> stored = rooms::hallsByPlace(store);
    const QHash<QString, rooms::HallNeeds> needs = rooms::hallNeedsByPlace(store);
    QList<ArrangedHall> halls;
    for (const auto &[place, seats] : placesAndSeats) {
        const auto found = stored.constFind(place);
        halls.append({place, found != stored.cend() ? rooms::hallLayout(*found) : std::nullopt,
            found != stored.cend() ? found->floor : QString(), needs.value(place), seats});
    }
    return halls;
}

// Works in four steps: match the allowed seats, give the unmet the nearest free seat, move pinned
// students who must be kept apart, then write the pins. Refusals return at once, before any pin is
// written.
ArrangedPlacement placeArranged(
    const QList<ArrangedHall> &halls, const QList<ArrangedStudent> &students, bool nearestAllowed)
{
    ArrangedPlacement placement;
    QList<int> order;
    QList<Allowed> allowed;
    for (int s = 0; s < students.size(); ++s) {
        // Filled for students without a seat need too, so that allowed and students share their
        // indices; order holds only those to be seated.
        allowed.append(allowedPlaces(halls, students[s].arrangement));
        if (students[s].arrangement.needsSeat())
            order.append(s);
    }
    std::stable_sort(order.begin(), order.end(),
        [&allowed](int a, int b) { return allowed[a].places.size() < allowed[b].places.size(); });

    Matching matching(allowed);
    QList<int> unmet;
    for (int s : order) {
        if (!allowed[s].need.isEmpty() || !matching.place(s)) {
            // An empty need here means seats did exist but no chain of moves could free one, so
            // the whole arrangement is named and the seats are counted.
            if (allowed[s].need.isEmpty()) {
                allowed[s].need = students[s].arrangement.description();
                allowed[s].why = u"uygun %1 yerin hepsi başka özel düzenlemeli öğrencilere verildi"_s.arg(
                    allowed[s].places.size());
            }
            if (!nearestAllowed) {
                placement.refusal
                    = arrangementRefusal(u"%1, \"%2\": %3"_s.arg(who(students[s]), allowed[s].need, allowed[s].why));
                return placement;
            }
            unmet.append(s);
        }
    }

    // The rest of each hall's seats, in the order given, for the nearest seat.
    const QList<NeighbourSet> sets = neighbourSets(halls);
    // Read only after everyone has been matched, because a later student can push an earlier one
    // to another seat.
    QHash<int, Place> placeOf;
    for (int s : order) {
        if (const std::optional<Place> p = matching.placeOf(s))
            placeOf.insert(s, *p);
    }
    for (int s : unmet) {
        std::optional<Place> best;
        int bestDistance = std::numeric_limits<int>::max();
        for (int h = 0; h < halls.size(); ++h) {
            // Even as a fallback, a hall kept for arranged students stays closed to those who
            // neither need nor name one.
            if (!takesArranged(halls[h], students[s].arrangement) && students[s].arrangement.hall != halls[h].place)
                continue;
            for (int seat : halls[h].seats) {
                const Place p{h, seat};
                const int d = distanceFromNeeds(halls[h], seat, students[s].arrangement);
                // The strict comparison settles ties in favour of the earlier hall, and within it
                // the earlier seat in the run's order.
                if (!matching.isTaken(p) && d < bestDistance) {
                    best = p;
                    bestDistance = d;
                }
            }
        }
        // No free seat is left in any hall open to this student, so the run is refused even when
        // the nearest seat is allowed.
        if (!best) {
            placement.refusal = arrangementRefusal(u"%1: seçili salonlarda boş yer kalmadı"_s.arg(who(students[s])));
            return placement;
        }
        // The seat is not from the allowed list, hence -1. It still counts as taken, and placeOf
        // is what remembers where the student sits.
        matching.take(s, *best, -1);
        placeOf.insert(s, *best);
        placement.nearest << u"%1, \"%2\" (%3): %4"_s.arg(
            who(students[s]), allowed[s].need, allowed[s].why, placeText(halls, *best));
    }

    // Two pinned students to be kept apart: the later moves to another of its seats.
    QHash<qint64, QList<int>> byNumber;
    for (int s : order)
        byNumber[students[s].studentNumber].append(s);
    // Looks only at students seated here; those without a pin are not in placeOf. A number can map
    // to several entries, so the student's own entry is skipped.
    auto clashes = [&](int s, const Place &at) {
        for (qint64 other : students[s].arrangement.apartFrom) {
            for (int o : byNumber.value(other)) {
                if (o != s && placeOf.contains(o) && besides(sets, at, placeOf[o]))
                    return true;
            }
        }
        return false;
    };
    for (int s : order) {
        if (!clashes(s, placeOf[s]))
            continue;
        bool moved = false;
        // Only a free seat from the student's own list will do, so the move still meets the other
        // needs and displaces nobody.
        for (int i = 0; i < allowed[s].places.size() && !moved; ++i) {
            const Place &p = allowed[s].places[i];
            if (!matching.isTaken(p) && !clashes(s, p)) {
                matching.take(s, p, i);
                placeOf[s] = p;
                moved = true;
            }
        }
        if (!moved) {
            const QString why = u"%1, \"yanında oturmasın\": ayrı tutulacağı öğrenciden uzak uygun yer kalmadı"_s.arg(
                who(students[s]));
            if (!nearestAllowed) {
                placement.refusal = arrangementRefusal(why);
                return placement;
            }
            // With the nearest allowed, the student stays beside the other one and the message
            // says where.
            placement.nearest << why + u"; "_s + placeText(halls, placeOf[s]);
        }
    }
    // Pins follow the matching order, not the caller's, so they must be tied back to students by
    // id.
    for (int s : order)
        placement.pins.append({students[s].id, placeOf[s].hall, placeOf[s].seat});
    return placement;
}

QString arrangementRefusal(const QString &why)
{
    return u"Özel düzenleme karşılanamıyor: %1.\nHiçbir kayıt yapılmadı. En yakın yerle dağıtmak için \"Yakın "
           "Olan En İyi Yer\" seçeneğini işaretleyin."_s.arg(why);
}

QString tooFewSeatsBesideArranged(qint64 students, qint64 seats)
{
    return u"Özel düzenlemeli öğrencilere ayrılan salonlar ve yerler dışında %1 öğrenci için %2 yer kalıyor. "
           "Salon ekleyin ya da ayrılan salonlardan birini çıkarın. Hiçbir kayıt yapılmadı."_s.arg(students)
               .arg(seats);
}

bool anyKeptApart(const registry::Arrangements &arrangements)
{
    return std::any_of(arrangements.cbegin(), arrangements.cend(),
        [](const registry::StudentArrangement &a) { return !a.apartFrom.isEmpty(); });
}

// Moves are tried on a copy of the places, and the input stays untouched. The swaps must be
// replayed in order: after {1, 5}, a following {1, 8} starts from student 1 already sitting in 5's
// old seat.
ApartOutcome keepApart(const QList<PlacedStudent> &students, const QList<ArrangedHall> &halls,
    const registry::Arrangements &arrangements, bool nearestAllowed)
{
    ApartOutcome outcome;
    if (!anyKeptApart(arrangements))
        return outcome;
    const QList<NeighbourSet> sets = neighbourSets(halls);
    QList<Place> at;
    QHash<qint64, QList<int>> byNumber;
    for (int i = 0; i < students.size(); ++i) {
        at.append({students[i].hall, students[i].seat});
        byNumber[students[i].studentNumber].append(i);
    }
    // Finds the partners through the student's own arrangement, and skips the student's own entry
    // if the number matches.
    auto partnersOf = [&](int i) {
        QList<int> partners;
        const auto found = arrangements.constFind(students[i].studentNumber);
        if (found == arrangements.cend())
            return partners;
        for (qint64 other : found->apartFrom) {
            for (int o : byNumber.value(other)) {
                if (o != i)
                    partners.append(o);
            }
        }
        return partners;
    };
    auto clashes = [&](int i) {
        for (int o : partnersOf(i)) {
            if (besides(sets, at[i], at[o]))
                return true;
        }
        return false;
    };
    for (int i = 0; i < students.size(); ++i) {
        for (int partner : partnersOf(i)) {
            if (!besides(sets, at[i], at[partner]))
                continue;
            // Prefers to move the partner, then the student. With both pinned the result is -1,
            // the search is skipped and the pair is reported.
            const int mover = !students[partner].pinned ? partner : (!students[i].pinned ? i : -1);
            bool parted = false;
            // Same class first, then the same level.
            for (int pass = 0; pass < 2 && mover >= 0 && !parted; ++pass) {
                for (int x = 0; x < students.size() && !parted; ++x) {
                    const PlacedStudent &other = students[x];
                    const bool alike = pass == 0 ? other.className == students[mover].className
                                                 : other.level == students[mover].level;
                    // Pinned students and placeholders without a level stay put, and trading with
                    // someone recorded at the same place would change nothing.
                    if (x == mover || other.pinned || other.level.isEmpty() || !alike || at[x] == at[mover])
                        continue;
                    std::swap(at[x], at[mover]);
                    // Both must be free of clashes at their new seats, or parting one pair could
                    // put the other student beside someone to be kept from.
                    if (!clashes(mover) && !clashes(x)) {
                        parted = true;
                        outcome.swaps.append({mover, x});
                    } else {
                        // Undone, so the next candidate is tried from the seating the recorded
                        // swaps lead to.
                        std::swap(at[x], at[mover]);
                    }
                }
            }
            if (parted)
                continue;
            const QString why
                = u"%1 %2 (%3), \"yanında oturmasın: %4\": aynı sınıf düzeyinden yer değiştirebileceği öğrenci yok"_s
                      .arg(students[i].studentNumber)
                      .arg(students[i].name, students[i].className)
                      .arg(students[partner].studentNumber);
            if (!nearestAllowed) {
                outcome.refusal = arrangementRefusal(why);
                return outcome;
            }
            outcome.nearest << why + u"; "_s + placeText(halls, at[i]);
        }
    }
    return outcome;
}

QStringList nearestLines(const QStringList &nearest)
{
    // No heading without lines under it, so callers can append the result unconditionally.
    if (nearest.isEmpty())
        return {};
    return QStringList{u"Özel düzenlemesi karşılanamayan öğrenciler en yakın yere oturtuldu:"_s} + nearest;
}

} // namespace korvel::distribution
