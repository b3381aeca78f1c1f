#pragma once

#include "registry/ClassName.h"
#include "rooms/Halls.h"

#include <QList>
#include <QString>

namespace korvel::store {
class Store;
}

namespace korvel::bench {

struct SyntheticStudent
{
    qint64 studentNumber = 0;
    QString givenName;
    QString surname;
    QString gender; // "Erkek" or "Kız", as E-Okul writes it
};

struct SyntheticClass
{
    QString level; // "9" to "12"
    QString branch; // "A", "B", ... "Z", "AA", ...
    QList<SyntheticStudent> students;

    QString name() const { return registry::joinClassName(level, branch); }
    int boys() const;
    int girls() const;
};

// A whole school: classes of levels 9 to 12 with about 37 students each
// (80 classes for 3,000 students, at most 196 so that the E-Okul class list
// stays within the 200 rows the import reads) and one 30-seat hall for every
// 30 students, of both desk types, six desks to a row.
struct SyntheticSchool
{
    QString name;
    QList<SyntheticClass> classes; // level by level, branches in order
    QList<rooms::Hall> halls;

    int studentCount() const;
};

struct SchoolShape
{
    int classes = 0;
    int halls = 0;
};
SchoolShape shapeOf(int students);

// The same school for the same size, every time.
SyntheticSchool makeSchool(int students);

// Writes the students, the halls and the school name into an empty store,
// in one transaction.
void writeSchool(store::Store &store, const SyntheticSchool &school);

} // namespace korvel::bench
