#pragma once

#include "registry/Refusal.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace korvel::store {
class Store;
}

namespace korvel::registry {

// Where a student must (or must not) sit, kept by school number so that an
// import that rewrites the students keeps it. Every need holds together: a
// hall and "ön sıra" is the front row of that hall.
struct StudentArrangement
{
    qint64 studentNumber = 0;
    QString hall; // "salon": the hall's Salon Yeri; empty for none
    bool groundFloor = false; // "zemin kat": a hall whose floor is the ground floor
    bool frontRow = false; // "ön sıra"
    bool nearDoor = false; // "kapıya yakın": halls that record their door side
    bool ownHall = false; // "ayrı salon": a hall named for arranged students
    QList<qint64> apartFrom; // "yanında oturmasın": never a neighbour of any kind

    bool isEmpty() const;
    // Whether the student needs a seat of a kind, not only company kept away.
    bool needsSeat() const;
    // "Salon: Kütüphane, ön sıra, yanında oturmasın: 1203" as lists show it.
    QString description() const;
    bool operator==(const StudentArrangement &) const = default;
};

using Arrangements = QHash<qint64, StudentArrangement>;

// Every stored arrangement, by school number. "Yanında oturmasın" holds both
// ways: a pair stored once is in both students' apartFrom.
Arrangements loadArrangements(store::Store &store);

// The student's own stored needs (apartFrom as stored for this number only).
StudentArrangement storedArrangement(store::Store &store, qint64 studentNumber);

// Why the arrangement cannot be stored (a student kept away from himself, a
// number no student carries), or nothing.
std::optional<Refusal> refusalToSave(store::Store &store, const StudentArrangement &arrangement);

// Replaces the student's stored needs; an empty arrangement removes them.
void saveArrangement(store::Store &store, const StudentArrangement &arrangement);

// Removes every need of the student, and the "yanında oturmasın" pairs that
// other students stored naming it.
void removeArrangement(store::Store &store, qint64 studentNumber);

// A student's number changed: the needs follow it, and so do the pairs that
// name it.
void renumberArrangement(store::Store &store, qint64 from, qint64 to);

// One arranged student as the list of all of them shows it.
struct ArrangedStudentEntry
{
    QString className; // empty when no student carries the number any more
    qint64 studentNumber = 0;
    QString name; // first name and surname; empty as className
    QString description;
};

// Every student with a stored need, in the school's class order, then by
// number; numbers no student carries last.
QList<ArrangedStudentEntry> arrangedStudents(store::Store &store);

// The Salon Yeri of every stored hall, by hall number, for the choice of a
// student's hall (the rooms come after the registry).
QStringList hallPlaces(store::Store &store);

} // namespace korvel::registry
