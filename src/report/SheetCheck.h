#pragma once

#include "report/Prepared.h"

#include <QList>
#include <QStringList>

namespace korvel::report {

// The smallest text a reader can still be asked to read, in points.
inline constexpr qreal readableFontSize = 6;

// What a print should not leave unsaid about its sheets: every object that
// lies outside the printable area, every text cut to fit its box and every
// text set below the readable size, one
// Turkish message each, naming the object and its sheet. Sheets are numbered
// from firstNumber.
QStringList sheetProblems(const QList<PreparedPage> &pages, int firstNumber = 1);

} // namespace korvel::report
