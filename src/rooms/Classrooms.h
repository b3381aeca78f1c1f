#pragma once

#include "rooms/ClassroomGrid.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::store {
class Store;
}

namespace korvel::rooms {

// One row of `siniflar`: a classroom with a stored seating plan.
struct Classroom
{
    QString name; // sinif_adi
    QString floor; // sinif_kati
    QString building; // sinif_binasi
};

// One row of `sinif_duzeni`: a desk of a classroom plan.
struct ClassroomDesk
{
    StoredDeskPlace place;
    int groupSize = 0; // sira_yapisi
    QString studentNumber; // ogr_no as text; empty until the plan is saved
};

// Why this classroom cannot be stored (no name, a name already stored), or
// empty text when it can.
QString refusalToStore(store::Store &store, const Classroom &classroom);

// Stores the classroom and one desk row per desk position (editor pixels),
// all or nothing: a classroom is never left without its desks, nor desks
// without their classroom.
void storeClassroom(store::Store &store, const Classroom &classroom, const QList<QPoint> &deskPositions, int groupSize);

// Every classroom, by name.
QList<Classroom> allClassrooms(store::Store &store);

// The desks of a classroom in the order they were stored.
QList<ClassroomDesk> classroomDesks(store::Store &store, const QString &name);

// Sets the student number of the desks at these places; a blank number is
// stored as 0, an empty desk. Places the classroom has no desk at change
// nothing. All or nothing.
struct PlacedStudent
{
    StoredDeskPlace place;
    QString studentNumber;
};
void saveStudentNumbers(store::Store &store, const QString &name, const QList<PlacedStudent> &students);

// Deletes the classrooms with their desks. All or nothing.
void deleteClassrooms(store::Store &store, const QStringList &names);

// A typed classroom name as stored: upper case by Turkish rules (i → İ).
QString classroomNameText(const QString &typed);

} // namespace korvel::rooms
