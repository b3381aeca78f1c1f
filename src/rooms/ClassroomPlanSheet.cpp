/*
 * Turns a classroom's stored desks into one printed page. The greatest stored column and row
 * decide the cell measures, which PlanCells::of works out once, and cellAt then places each desk
 * from them. Stored numbers count from 1 and may skip, so a place without a desk stays blank on
 * the sheet.
 */
#include "rooms/ClassroomPlanSheet.h"

#include "report/Report.h"
#include "rooms/Classrooms.h"
#include "store/SchoolName.h"

#include <QPointF>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace korvel::rooms {

namespace {

using report::FrameLine;
using report::HAlign;
using report::VAlign;

constexpr int planWidth = 725;
constexpr int planHeight = 1000;
constexpr int titleHeight = 30;
constexpr int firstCellTop = 70;
constexpr qreal fontSize = 14;
constexpr qreal smallestTitleSize = 7;

// The plan is 725 units wide, a little more than A4 leaves inside 10 mm side
// margins: 9 mm a side holds it without moving a cell.
report::PageSetup planPage()
{
    report::PageSetup setup;
    setup.marginsMm = QMarginsF(9, 10, 9, 10);
    return setup;
}

// The two boxes are stacked and each leaves out the edge they share, so together they look like
// one framed title of two lines.
void addTitle(report::Band &band, const QString &schoolName, const QString &name)
{
    band.addText(QRectF(0, 0, planWidth, titleHeight), schoolName)
        .setFont(fontSize)
        .shrinkToFit(smallestTitleSize)
        .setAlignment(HAlign::Center, VAlign::Center)
        .setFrame(FrameLine::Left | FrameLine::Right | FrameLine::Top);
    band.addText(QRectF(0, titleHeight, planWidth, titleHeight), name + u" SINIFI OTURMA PLANI"_s)
        .setFont(fontSize)
        .shrinkToFit(smallestTitleSize)
        .setAlignment(HAlign::Center, VAlign::Center)
        .setFrame(FrameLine::Left | FrameLine::Right | FrameLine::Bottom);
}

} // namespace

// Columns and rows must be at least 1, since both are divisors; buildClassroomPlan starts its
// maxima at 1 for this.
PlanCells PlanCells::of(int columns, int rows, int groupSize)
{
    PlanCells cells;
    cells.groupSize = std::max(1, groupSize);
    // For 6 columns in groups of 2: 725 / 6 - 5 = 115 wide, which leaves 725 - 690 = 35 units for
    // 2 aisles, 17 each after rounding down.
    cells.width = std::max(1, planWidth / columns - 5);
    // A long single column of desks would leave no height at all.
    cells.height = std::max(1, planHeight / rows - 20);
    // A single group has no aisle, and the test also keeps groups - 1 above zero for the division.
    if (columns > cells.groupSize) {
        const double groups = double(columns) / cells.groupSize;
        cells.aisle = int(std::floor((planWidth - columns * cells.width) / (groups - 1)));
    }
    return cells;
}

QPointF PlanCells::cellAt(int column, int row) const
{
    // With that width of 115 and aisle of 17, column 3 starts at 115 × 2 + 17 × 1 = 247.
    return {qreal(width * (column - 1) + aisle * ((column - 1) / groupSize)), qreal(firstCellTop + height * (row - 1))};
}

QString buildClassroomPlan(report::Report &report, store::Store &store, const QString &name)
{
    const QList<ClassroomDesk> desks = classroomDesks(store, name);
    if (desks.isEmpty())
        return u"Bu Sınıf Adı Kayıt Edilmemiş!"_s;
    int columns = 1;
    int rows = 1;
    for (const ClassroomDesk &desk : desks) {
        columns = std::max(columns, desk.place.column);
        rows = std::max(rows, desk.place.row);
    }
    // storeClassroom writes the same group size to every desk of a classroom, so the first one
    // speaks for all.
    const PlanCells cells = PlanCells::of(columns, rows, desks.first().groupSize);

    // The report is emptied only once desks are found; when the message is returned, its earlier
    // content remains.
    report.clear();
    report::Band &band = report.addPage(planPage()).addTitleBand();
    addTitle(band, store::schoolName(store), name);
    for (const ClassroomDesk &desk : desks) {
        // The font is at most half the cell's height: 25 rows give cells 20 high and size 10,
        // while cells of 28 or more keep 14.
        band.addText(QRectF(cells.cellAt(desk.place.column, desk.place.row), QSizeF(cells.width, cells.height)),
                desk.studentNumber)
            .setFont(std::min(fontSize, cells.height * 0.5))
            .setAlignment(HAlign::Center, VAlign::Center)
            .setFrame(FrameLine::All);
    }
    return {};
}

} // namespace korvel::rooms
