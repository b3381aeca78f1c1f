#pragma once

#include "prints/ClassCounts.h"

#include <QString>

namespace korvel::report {
class Report;
}
namespace korvel::store {
class Store;
}

namespace korvel::prints {

struct SeatingHeader
{
    QString examName;
    QString schoolName;
    QString schoolYear;
    QString term;
};

// Builds the seating-plan sheet of the hall for the distribution
// into the report (emptied first): the title block, the class and level
// counts, and one desk per seat of the hall's capacity with the student
// seated there. A hall whose desks cannot hold its students' texts at
// 6 points on one sheet goes over two sheets or more, the front rows first,
// each sheet with the title, the counts and a line marking the board side.
// Returns the message to show instead when the hall has no
// `salon` row (its desks cannot be laid out); empty text when built.
QString buildSeatingSheet(report::Report &report, store::Store &store, const QString &distribution,
                          const QString &hall, const SeatingHeader &header,
                          ScratchTable scratch = ScratchTable::Keep);

} // namespace korvel::prints
