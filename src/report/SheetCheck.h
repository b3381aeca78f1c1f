#pragma once

#include "report/Prepared.h"

#include <QList>
#include <QStringList>

namespace korvel::report {

// What a print should not leave unsaid about its sheets: every object that
// lies outside the printable area and every text cut to fit its box, one
// Turkish message each, naming the object and its sheet. Sheets are numbered
// from firstNumber.
QStringList sheetProblems(const QList<PreparedPage> &pages, int firstNumber = 1);

} // namespace korvel::report
