#pragma once

#include "registry/ImportStudent.h"

#include <QList>
#include <QString>

namespace korvel::sheets {
class Workbook;
}

namespace korvel::registry {

// At most this many rows of a plain student sheet are read.
inline constexpr int plainImportRows = 10000;

// The student rows of a plain sheet (class, number, name, surname, gender in
// columns 1 to 5, no header), from row 1 down to the first row whose class
// cell is blank. Throws a Turkish error naming the row when a school number
// is not a whole number (and saying which layout is expected), and naming
// both rows when a school number is read twice.
QList<ImportStudent> readPlainStudents(const sheets::Workbook &book);

// The five cells of a row joined by single spaces, as the step label shows it.
QString plainStepText(const ImportStudent &student);

} // namespace korvel::registry
