#pragma once

#include "invigilation/Duties.h"

#include <QList>
#include <QString>

namespace korvel::store {
class Store;
}

namespace korvel::invigilation {

// Every teacher with the sittings they cannot take, by name in Turkish order.
QList<Teacher> loadTeachers(store::Store &store);

// Why the teacher cannot be stored beside the others (a blank name, a name
// another teacher has); empty when it can.
QString teacherRefusal(const Teacher &teacher, const QList<Teacher> &stored);

// Stores a new teacher (its id is chosen here) or replaces the stored one of
// the same id, unavailable sittings included; one transaction. The id.
int saveTeacher(store::Store &store, const Teacher &teacher);

// Deletes the teachers with their unavailable sittings and duties; one transaction.
void deleteTeachers(store::Store &store, const QList<int> &ids);

// A teacher read from a staff list: stored when new, the branch updated when
// a teacher of the same name is stored.
struct StaffMember
{
    QString name;
    QString branch;
};

struct StaffImportCounts
{
    int added = 0;
    int updated = 0;
};

// All in one transaction; the other stored teachers stay as they were.
StaffImportCounts importStaff(store::Store &store, const QList<StaffMember> &staff);

} // namespace korvel::invigilation
