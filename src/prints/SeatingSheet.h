#pragma once

#include "prints/ClassCounts.h"

#include <QList>
#include <QRectF>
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

// Paper splits a hall too crowded to read on one sheet; the hall editor's
// screen shows every hall whole, on one sheet.
enum class SheetSplit { AsReadable, OneSheet };

// Builds the seating-plan sheet of the hall for the distribution
// into the report (emptied first): the title block, the class and level
// counts, and one desk per seat of the hall's capacity with the student
// seated there. A hall whose desks cannot hold its students' texts at
// 6 points on one sheet goes over two sheets or more, the front rows first,
// each sheet with the title, the counts and a line marking the board side.
// Returns the message to show instead when the hall has no
// `salon` row (its desks cannot be laid out); empty text when built.
QString buildSeatingSheet(report::Report &report, store::Store &store, const QString &distribution, const QString &hall,
    const SeatingHeader &header, ScratchTable scratch = ScratchTable::Keep, SheetSplit split = SheetSplit::AsReadable);

// Where the one-sheet plan puts each desk (index 0 = seat 1), in report
// units from the paper's top-left corner; none when the hall has no `salon` row.
QList<QRectF> seatingSheetDesks(store::Store &store, const QString &distribution, const QString &hall);

} // namespace korvel::prints
