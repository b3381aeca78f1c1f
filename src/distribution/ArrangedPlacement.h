#pragma once

#include "registry/StudentArrangements.h"
#include "rooms/DeskLayout.h"
#include "rooms/HallNeeds.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// One hall (or classroom) of a run, as the arranged students see it.
struct ArrangedHall
{
    QString place; // Salon Yeri, or the class whose classroom it is
    std::optional<rooms::DeskLayout> layout; // nothing: its desks are not known
    QString floor; // salon_kati
    rooms::HallNeeds needs;
    QList<int> seats; // usable seats, in the order the run fills them
};

// The run's rooms laid out from their `salon` rows and what they record.
QList<ArrangedHall> arrangedHalls(store::Store &store, const QList<std::pair<QString, QList<int>>> &placesAndSeats);

// A student of the run with a stored need.
struct ArrangedStudent
{
    int id = 0; // the caller's own index of the student
    QString className;
    qint64 studentNumber = 0;
    QString name;
    registry::StudentArrangement arrangement;
};

struct Pin
{
    int id = 0; // ArrangedStudent::id
    int hall = 0; // index into the halls given
    int seat = 0;
};

// Where the students who need a seat of a kind sit before anyone else.
struct ArrangedPlacement
{
    QString refusal; // empty when every student has a seat
    QList<Pin> pins;
    QStringList nearest; // end-message lines: who got the nearest seat instead, and where
};

// Gives each student that needs a seat of a kind one free seat that meets
// every need: a hall kept for arranged students takes only those who need
// one (or name it), so the others never sit there. The students with fewest
// seats to choose from choose first, and a student is never put beside a
// student to be kept from. With `nearestAllowed`, a need that cannot be met
// takes the free seat nearest to it (named in `nearest`); otherwise the
// first such need refuses, naming the student, the need and why.
ArrangedPlacement placeArranged(
    const QList<ArrangedHall> &halls, const QList<ArrangedStudent> &students, bool nearestAllowed);

// The message that stops a run for an arrangement that cannot be met.
QString arrangementRefusal(const QString &why);

// The rest of a run has fewer seats than students once the arranged students
// have theirs and the halls kept for them are set aside.
QString tooFewSeatsBesideArranged(qint64 students, qint64 seats);

// One seat of a finished run, for keeping students apart.
struct PlacedStudent
{
    int hall = 0;
    int seat = 0;
    QString className;
    QString level; // empty for a placeholder: nobody swaps with it
    qint64 studentNumber = 0;
    QString name;
    bool pinned = false;
};

struct ApartOutcome
{
    QList<std::pair<int, int>> swaps; // indices into the students given, to swap in this order
    QString refusal; // a pair that no swap keeps apart, when the nearest is not allowed
    QStringList nearest; // with the nearest allowed: the pairs left side by side
};

// Whether any stored arrangement keeps two students apart.
bool anyKeptApart(const registry::Arrangements &arrangements);

// Students who must not sit beside each other (any kind of neighbour) are
// parted by swapping one of them, never a pinned one, with a student of the
// same class (else of the same level) elsewhere, so the levels on the seats,
// and every check on them, stay as the run left them.
ApartOutcome keepApart(const QList<PlacedStudent> &students, const QList<ArrangedHall> &halls,
    const registry::Arrangements &arrangements, bool nearestAllowed);

// "Yakın olan en iyi yer" lines of the end message, under one heading.
QStringList nearestLines(const QStringList &nearest);

} // namespace korvel::distribution
