#pragma once

#include "invigilation/TeacherRecords.h"

#include <QList>

namespace korvel::sheets {
class Workbook;
}

namespace korvel::invigilation {

// The teachers of a staff list: the name ("Adı Soyadı", or "Adı" and
// "Soyadı") and branch ("Branşı") columns found from the header row among the
// first rows, as the student lists' are; blank rows and repeated headers
// passed over. Throws a Turkish error naming the row for a bad row (a branch
// without a name, a name that is no name, a name twice), ending with the
// assurance that the stored teachers were not changed.
QList<StaffMember> readStaffList(const sheets::Workbook &book);

} // namespace korvel::invigilation
