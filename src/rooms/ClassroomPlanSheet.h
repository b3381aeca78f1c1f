#pragma once

#include <QPointF>
#include <QString>

namespace korvel::report {
class Report;
}
namespace korvel::store {
class Store;
}

namespace korvel::rooms {

// Cell measures of a printed classroom plan, from its greatest stored column
// b and row r and its group size S: cells w × h that touch within a group,
// an aisle g between groups (none when one group spans every column).
struct PlanCells
{
    int width = 0; // w
    int height = 0; // h
    int aisle = 0; // g
    int groupSize = 1; // S

    static PlanCells of(int columns, int rows, int groupSize);
    // Top-left of the cell of a stored column and row, below the title.
    QPointF cellAt(int column, int row) const;
};

// Builds the printed plan of a classroom into the report (emptied first):
// the school name and "<name> SINIFI OTURMA PLANI" over one cell per stored
// desk holding its student number. Returns the message to show instead when
// the classroom has no stored desk; empty text when built.
QString buildClassroomPlan(report::Report &report, store::Store &store, const QString &name);

} // namespace korvel::rooms
