#pragma once

#include "exampapers/ExamPaperPrint.h"

#include <QString>
#include <QStringList>

namespace korvel::store {
class Rows;
class Store;
} // namespace korvel::store

namespace korvel::exampapers {

// The header print: one answer sheet per row of a class in a distribution,
// with the header and the student's seat data, and no question pages.

// The distributions in which the class has seats.
QStringList distributionsOfClass(store::Store &store, const QString &className);

// The rows are classRows() of the class. Loads the first-sheet template into the report (emptied first), keeps only
// its first page (the answer sheets: the question side is not printed here),
// binds the rows and fills the header.
void buildHeaderSheets(report::Report &report, const QString &templateFolder, const QString &templateFile,
    const store::Rows &rows, const PaperHeader &header);

} // namespace korvel::exampapers
