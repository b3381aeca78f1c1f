/*
 * Plans a classic distribution in memory and stores it only when asked. The constructor loads the
 * desks out of use, runs the checks, draws the ranks and calls place(), which seats students with
 * special arrangements first and fills the remaining seats by level. keepApart() then swaps
 * students between the finished rows. A step that refuses leaves its text in m_refusal and ends
 * the work, so rows and ranks are kept together only when the whole run went through.
 */
#include "distribution/ClassicRun.h"

#include "distribution/ArrangedPlacement.h"
#include "distribution/ClassicChecks.h"
#include "distribution/ClassicLevels.h"
#include "distribution/ClassicPlacement.h"
#include "registry/Placeholders.h"
#include "store/RowBatch.h"
#include "store/Store.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

struct Candidate
{
    qint64 studentNumber;
    QString studentName;
    int rank;
};

// A class's students that take part, in rank order, ties by number: the k-th
// of this list is the class's k-th seated student.
QList<Candidate> candidates(store::Store &store, const QString &className, const StudentRanks &ranks)
{
    const store::Rows rows = store.query(
        u"select ogr_no, ogr_adi, ogr_soyadi from ogrenciler where sinif = ? and muaf = false"_s, {className});
    QList<Candidate> list;
    list.reserve(rows.recordCount());
    for (int row = 0; row < rows.recordCount(); ++row) {
        const qint64 studentNumber = rows.at(row, 0).toLongLong();
        list.append({studentNumber, rows.textAt(row, 1) + u' ' + rows.textAt(row, 2), ranks.of(studentNumber)});
    }
    // Ties need the number because std::sort is not stable. Rank 3 with number 120, rank 1 with
    // 300 and rank 3 with 45 come out as 300, 45, 120.
    std::sort(list.begin(), list.end(), [](const Candidate &a, const Candidate &b) {
        return a.rank != b.rank ? a.rank < b.rank : a.studentNumber < b.studentNumber;
    });
    return list;
}

QString countChanged(const ChosenClass &chosen, qsizetype found)
{
    return u"%1 sınıfının mevcudu, sınıf listeye eklendikten sonra değişmiş: listede %2, veritabanında %3 "
           "öğrenci var. Sınıfı listeden çıkarıp yeniden ekleyiniz."_s.arg(chosen.className)
               .arg(chosen.size)
               .arg(found);
}

} // namespace

// The plan is taken by value because loading the desks out of use changes it. The load comes
// before classicRefusal so that the checks see the fresh desks, and ranks are drawn only for a
// plan that passed.
ClassicRun::ClassicRun(store::Store &store, ClassicPlan plan, const std::function<int()> &nextRank, bool nearestAllowed)
    : m_name(plan.name)
{
    loadDesksOutOfUse(store, plan);
    m_refusal = classicRefusal(store, plan);
    if (m_refusal.isEmpty())
        place(store, plan, StudentRanks::draw(store, nextRank), nearestAllowed);
}

void ClassicRun::place(store::Store &store, const ClassicPlan &plan, const StudentRanks &ranks, bool nearestAllowed)
{
    QHash<QString, QList<Candidate>> classes;
    for (const ChosenClass &chosen : plan.classes) {
        const QList<Candidate> found = candidates(store, chosen.className, ranks);
        // The size was frozen when the class was added, so 30 in the plan against 31 in the
        // database refuses the run here, before any seat is given out.
        if (found.size() != chosen.size) {
            m_refusal = countChanged(chosen, found.size());
            return;
        }
        classes.insert(chosen.className, found);
    }

    QList<ClassicRoom> rooms = plan.roomList();
    QList<std::pair<QString, QList<int>>> places;
    // Rooms and halls are read side by side by one index below, and a pin's hall indexes rooms
    // too, so this list must keep the room order.
    for (const ClassicRoom &room : rooms)
        places.append({room.name, room.seats});
    const QList<ArrangedHall> halls = arrangedHalls(store, places);
    const registry::Arrangements arrangements = registry::loadArrangements(store);
    QList<ArrangedStudent> arranged;
    QList<std::pair<QString, qsizetype>> arrangedAt; // by id: class and index in its candidates
    for (const ChosenClass &chosen : plan.classes) {
        const QList<Candidate> &list = classes[chosen.className];
        for (qsizetype i = 0; i < list.size(); ++i) {
            const auto found = arrangements.constFind(list[i].studentNumber);
            if (found == arrangements.cend() || !found->needsSeat() || registry::isPlaceholderSeat(list[i].studentName))
                continue;
            // The id is the position that the following append fills in arrangedAt, so the two
            // appends must stay paired. A pin's id then leads back to the class and the candidate.
            arranged.append(
                {int(arrangedAt.size()), chosen.className, list[i].studentNumber, list[i].studentName, *found});
            arrangedAt.append({chosen.className, i});
        }
    }
    const ArrangedPlacement placement = placeArranged(halls, arranged, nearestAllowed);
    if (!placement.refusal.isEmpty()) {
        m_refusal = placement.refusal;
        return;
    }
    m_nearest = placement.nearest;

    // The pinned students take the first places of their class's order.
    QHash<QString, QList<qsizetype>> pinnedOf;
    QHash<QString, QHash<int, int>> pinnedSeats; // room -> seat -> pin
    for (int p = 0; p < placement.pins.size(); ++p) {
        const auto &[className, index] = arrangedAt[placement.pins[p].id];
        pinnedOf[className].append(index);
        pinnedSeats[rooms[placement.pins[p].hall].name].insert(placement.pins[p].seat, p);
    }
    QList<ChosenClass> rest = plan.classes;
    QHash<QString, QList<Candidate>> restOf;
    for (ChosenClass &chosen : rest) {
        QList<qsizetype> pinned = pinnedOf.value(chosen.className);
        std::sort(pinned.begin(), pinned.end());
        QList<Candidate> others;
        const QList<Candidate> &all = classes[chosen.className];
        // The unpinned students keep their rank order, and the class shrinks to them: 30 students
        // with 2 pinned leave 28 for placeStudents.
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (!pinned.contains(i))
                others.append(all[i]);
        }
        chosen.size = int(others.size());
        restOf.insert(chosen.className, others);
    }
    int cumulative = 0;
    // Pinned seats and halls reserved for arranged students leave fewer seats, so the running
    // totals are rebuilt. Two rooms of 20 with 3 pins in the first give 17 and 37 instead of 20
    // and 40.
    for (int r = 0; r < rooms.size(); ++r) {
        const QHash<int, int> taken = pinnedSeats.value(rooms[r].name);
        if (halls[r].needs.forArranged)
            rooms[r].seats.clear();
        rooms[r].seats.removeIf([&taken](int seat) { return taken.contains(seat); });
        cumulative += int(rooms[r].seats.size());
        rooms[r].cumulative = cumulative;
    }
    int restStudents = 0;
    for (const ChosenClass &chosen : std::as_const(rest))
        restStudents += chosen.size;
    // placeStudents throws when the rooms cannot hold the students; comparing the totals first
    // turns that case into a refusal.
    if (restStudents > cumulative) {
        m_refusal = tooFewSeatsBesideArranged(restStudents, cumulative);
        return;
    }

    QList<Row> rows;
    for (const ClassicSeat &seat : placeStudents(buildLevels(rest), rooms)) {
        // k counts from 1 among the unpinned students only. With 2 pinned in the class, k = 1
        // reads index 0 of restOf and becomes order 3.
        const qsizetype ahead = pinnedOf.value(seat.className).size();
        const Candidate &student = restOf[seat.className][seat.k - 1];
        rows.append({seat.className, int(seat.k + ahead), 0, seat.room, student.studentNumber, student.studentName,
            seat.seatNo});
    }
    for (auto it = pinnedOf.cbegin(); it != pinnedOf.cend(); ++it) {
        QList<qsizetype> indices = *it;
        // Pins at indices 4 and 1 are sorted to 1 and 4 and take orders 1 and 2, just below the
        // offset given to the others.
        std::sort(indices.begin(), indices.end());
        for (qsizetype k = 0; k < indices.size(); ++k) {
            const Candidate &student = classes[it.key()][indices[k]];
            for (const Pin &pin : placement.pins) {
                if (arrangedAt[pin.id] == std::pair(it.key(), indices[k]))
                    rows.append({it.key(), int(k + 1), 0, rooms[pin.hall].name, student.studentNumber,
                        student.studentName, pin.seat});
            }
        }
    }
    // Pinned rows were appended last, so they are sorted in among the others by room and seat.
    // Without pins the order from placeStudents stands.
    if (!placement.pins.isEmpty()) {
        QHash<QString, int> roomOrder;
        for (int r = 0; r < rooms.size(); ++r)
            roomOrder.insert(rooms[r].name, r);
        std::stable_sort(rows.begin(), rows.end(), [&roomOrder](const Row &a, const Row &b) {
            return std::pair(roomOrder.value(a.room), a.seatNo) < std::pair(roomOrder.value(b.room), b.seatNo);
        });
    }
    // Numbering waits for the sort, so that running numbers follow the final order of the rows.
    for (int i = 0; i < rows.size(); ++i)
        rows[i].runningNo = i + 1;
    // Assigned after the last refusal in this method, so an early return leaves no rows behind.
    m_rows = rows;
    m_pinned.clear();
    for (const Row &row : std::as_const(m_rows)) {
        const auto room = pinnedSeats.constFind(row.room);
        m_pinned.append(room != pinnedSeats.cend() && room->contains(row.seatNo));
    }
    keepApart(halls, arrangements, nearestAllowed);
    // keepApart may still refuse, and the ranks of a refused run must not be kept for write().
    if (m_refusal.isEmpty())
        m_ranks = ranks;
}

void ClassicRun::keepApart(
    const QList<ArrangedHall> &halls, const registry::Arrangements &arrangements, bool nearestAllowed)
{
    if (!anyKeptApart(arrangements))
        return;
    QHash<QString, int> hallOf;
    for (int h = 0; h < halls.size(); ++h)
        hallOf.insert(halls[h].place, h);
    QList<PlacedStudent> placed;
    // One entry per row in the same order, so the indices in the outcome's swaps are also indices
    // into m_rows. A placeholder gets an empty level.
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows[i];
        placed.append({hallOf.value(row.room), row.seatNo, row.className,
            registry::isPlaceholderSeat(row.studentName) ? QString() : levelKey(row.className), row.studentNumber,
            row.studentName, m_pinned[i]});
    }
    const ApartOutcome outcome = distribution::keepApart(placed, halls, arrangements, nearestAllowed);
    if (!outcome.refusal.isEmpty()) {
        m_refusal = outcome.refusal;
        m_rows.clear();
        return;
    }
    m_nearest += outcome.nearest;
    // Only the student's fields move. Room, seat and running number belong to the row, so the
    // order set in place() still holds after a swap.
    for (const auto &[a, b] : outcome.swaps) {
        Row &x = m_rows[a];
        Row &y = m_rows[b];
        std::swap(x.className, y.className);
        std::swap(x.orderInClass, y.orderInClass);
        std::swap(x.studentNumber, y.studentNumber);
        std::swap(x.studentName, y.studentName);
    }
}

void ClassicRun::write(store::Store &store) const
{
    store::Transaction transaction(store, u"Klasik dağıtım"_s);
    m_ranks.write(store);
    store::RowBatch insert = store::RowBatch::insertInto(store, u"tablo"_s,
        {u"sinif"_s, u"sira_no"_s, u"dagitim_no"_s, u"dagitim_adi"_s, u"salon"_s, u"ogr_no"_s, u"ogr_adi"_s,
            u"yer_no"_s});
    for (const Row &row : m_rows)
        insert.add({row.className, row.orderInClass, row.runningNo, m_name, row.room, row.studentNumber,
            row.studentName, row.seatNo});
    // Flushed before the commit so that the rows belong to the same transaction as the ranks.
    insert.flush();
    transaction.commit();
}

} // namespace korvel::distribution
