#include "distribution/NeighbourSeating.h"

#include "distribution/SeatArrangement.h"
#include "rooms/HallLayout.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

QStringList levelsOf(const QList<Seat> &seats, qsizetype first, qsizetype end)
{
    QStringList levels;
    levels.reserve(end - first);
    for (qsizetype i = first; i < end; ++i)
        levels << auditedLevel(seats[i].className, seats[i].student.name);
    return levels;
}

// Where the run left gaps (desks out of use, every other seat) the levels
// stand at their seat numbers, the gaps empty.
QStringList levelsBySeatNumber(const QList<Seat> &seats, qsizetype first, qsizetype end)
{
    QStringList levels;
    for (qsizetype i = first; i < end; ++i) {
        if (levels.size() < seats[i].seatNo)
            levels.resize(seats[i].seatNo);
        levels[seats[i].seatNo - 1] = auditedLevel(seats[i].className, seats[i].student.name);
    }
    return levels;
}

// The run fills a hall from seat 1 on, so without gaps its seats stand in
// order: the i-th seat of the hall's run is seat number i + 1.
bool withoutGaps(const QList<Seat> &seats, qsizetype first, qsizetype end)
{
    return seats[end - 1].seatNo == end - first;
}

void moveStudents(QList<Seat> &seats, qsizetype first, const QList<int> &fromSeat)
{
    QList<Seat> before = seats.mid(first, fromSeat.size());
    for (qsizetype i = 0; i < fromSeat.size(); ++i) {
        seats[first + i].className = before[fromSeat[i]].className;
        seats[first + i].student = before[fromSeat[i]].student;
    }
}

} // namespace

SeatingOutcome applyNeighbourRule(store::Store &store, QList<Seat> &seats, bool rearrange)
{
    // Halls of one layout holding the same levels in the same order, as a
    // run gives many, are arranged once.
    QHash<QString, SeatArrangement> arranged;
    SeatingOutcome outcome;
    for (qsizetype first = 0; first < seats.size();) {
        qsizetype end = first;
        while (end < seats.size() && seats[end].hall == seats[first].hall)
            ++end;
        const std::optional<rooms::Hall> hall = rooms::findHall(store, seats[first].hall);
        const std::optional<rooms::DeskLayout> layout = hall ? rooms::hallLayout(*hall) : std::nullopt;
        if (layout) {
            ++outcome.halls;
            if (rearrange && withoutGaps(seats, first, end)) {
                const QStringList levels = levelsOf(seats, first, end);
                const QString key = u"%1 %2 %3|"_s.arg(hall->capacity).arg(hall->desksPerRow).arg(hall->type)
                    + levels.join(u'|');
                auto found = arranged.constFind(key);
                if (found == arranged.cend())
                    found = arranged.insert(key, arrangeSeats(*layout, levels));
                const SeatArrangement &arrangement = *found;
                moveStudents(seats, first, arrangement.fromSeat);
                ++outcome.arranged;
                outcome.atBound += arrangement.perfect() ? 1 : 0;
                outcome.beyondBound += arrangement.cost - arrangement.lowerBound;
            }
            outcome.counts += auditHall(*layout, levelsBySeatNumber(seats, first, end));
        }
        first = end;
    }
    return outcome;
}

} // namespace korvel::distribution
