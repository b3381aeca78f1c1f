/*
 * Compares two seatings student by student. Each seating is first turned into a set of neighbours
 * per student, using the pairs that the caller's function names for each hall. One pass over the
 * second seating then looks every student up in the first and counts what stayed the same.
 */
#include "distribution/SeatingRotation.h"

#include <QSet>

namespace korvel::distribution {

namespace {

using Neighbours = QHash<QString, QSet<QString>>;

// Every student's neighbours in one distribution, by student.
Neighbours neighboursIn(const QList<SeatedStudent> &seating, const HallPairs &pairsOf)
{
    QHash<QString, QHash<int, QString>> byHall; // hall -> seat -> student
    for (const SeatedStudent &s : seating)
        byHall[s.hall].insert(s.seat, s.student);
    Neighbours neighbours;
    for (auto hall = byHall.cbegin(); hall != byHall.cend(); ++hall) {
        for (const NeighbourPair &pair : pairsOf(hall.key())) {
            const QString a = hall->value(pair.first);
            const QString b = hall->value(pair.second);
            // A seat nobody holds reads as an empty text, so a pair counts only when both its
            // seats are taken.
            if (a.isEmpty() || b.isEmpty())
                continue;
            neighbours[a].insert(b);
            neighbours[b].insert(a);
        }
    }
    return neighbours;
}

} // namespace

RotationFigures compareSeatings(
    const QList<SeatedStudent> &first, const QList<SeatedStudent> &second, const HallPairs &pairsOf)
{
    QHash<QString, SeatedStudent> before;
    for (const SeatedStudent &s : first)
        before.insert(s.student, s);
    const Neighbours neighboursBefore = neighboursIn(first, pairsOf);
    const Neighbours neighboursAfter = neighboursIn(second, pairsOf);

    RotationFigures figures;
    for (const SeatedStudent &s : second) {
        const auto earlier = before.constFind(s.student);
        // Newcomers enter no figure, which keeps the other counts at or below inBoth.
        if (earlier == before.cend())
            continue;
        ++figures.inBoth;
        if (earlier->hall == s.hall) {
            ++figures.sameHall;
            if (earlier->seat == s.seat)
                ++figures.sameSeat;
        }
        // One shared neighbour is enough, even in another hall; a student without neighbours has
        // an empty set and never matches.
        if (neighboursBefore.value(s.student).intersects(neighboursAfter.value(s.student)))
            ++figures.sameNeighbour;
    }
    return figures;
}

} // namespace korvel::distribution
