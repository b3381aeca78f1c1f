#pragma once

#include "registry/EokulImport.h"

#include <QList>
#include <QString>

namespace korvel::registry {

// Rows of the two files that were read as Windows-1254 text (see
// sheets::Workbook::legacyEncodedRows): their names are worth a look.
struct LegacyEncodedRows
{
    QList<int> classList;
    QList<int> studentList;
};

// What an E-Okul import is about to store, asked as a Yes/No question before
// anything is deleted: every class with the students read for it, the columns
// they came from, the rows to check, and the block-size question when some
// block does not fit its class's count.
QString eokulImportSummary(
    const QList<EokulClass> &classes, const EokulStudents &read, const LegacyEncodedRows &legacyRows);

} // namespace korvel::registry
