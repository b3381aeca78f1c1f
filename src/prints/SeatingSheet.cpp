/*
 * Lays out a hall's seating plan on report pages and tells where its desks land on the paper.
 * planSheets() gathers the hall, its students by seat, the counts and the division into sheets in
 * one SheetPlan, and both public functions start from it, so the print and the desk boxes share
 * one layout. buildSeatingSheet() then draws sheet after sheet: title, counts, a board line when
 * there are several sheets, desks, marks. The division rests on readable(), which measures the
 * same deskCells() that addDesk() prints. Seats count from 1, rows and lists from 0.
 */
#include "prints/SeatingSheet.h"

#include "distribution/DistributionRows.h"
#include "prints/ArrangementMarks.h"
#include "prints/SchoolYear.h"
#include "prints/SeatingGeometry.h"
#include "prints/SeatingLayout.h"
#include "prints/SeatingMarks.h"
#include "prints/SeatingParts.h"
#include "report/Report.h"
#include "report/TextFit.h"
#include "rooms/Halls.h"
#include "rooms/UsableSeats.h"
#include "store/Rows.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {

using report::FrameLine;
using report::HAlign;
using report::VAlign;

// The sizes below which titles, count cells and desk texts are cut rather
// than shrunk further. A hall whose desks would need less goes over more
// sheets instead.
constexpr qreal titleFloor = 8;
constexpr qreal countFloor = 6;
constexpr qreal deskFloor = 6;

// The report's default 10 points, made smaller where a crowded hall leaves
// less line height than its letters need, never below what can be read.
qreal lineFontSize(qreal lineHeight)
{
    return qBound(deskFloor, std::floor(lineHeight * 65 / 100), 10.0);
}

// Above the desks of a plan over several sheets: which rows the sheet holds
// and where the board is.
constexpr qreal boardLineHeight = 16;

void addTitleBlock(report::Band &band, const QString &hall, const SeatingHeader &header, const TitlePlace &place)
{
    // Tops step by 25 while the cells are 30 or 35 high, so each overlaps the next by 5. Only the
    // first has a top line and only the last a bottom line, which makes the five read as one box,
    // 135 high.
    const struct
    {
        QString text;
        int top;
        int height;
        report::FrameLines frame;
    } cells[] = {
        {header.examName, 0, 30, FrameLine::Left | FrameLine::Right | FrameLine::Top},
        {header.schoolName, 25, 30, FrameLine::Left | FrameLine::Right},
        {yearLine(header.schoolYear), 50, 30, FrameLine::Left | FrameLine::Right},
        {header.term + u' ' + hall + u" SINIFINDA SINAVA"_s, 75, 30, FrameLine::Left | FrameLine::Right},
        {u"GİRECEK ÖĞRENCİ LİSTESİ"_s, 100, 35, FrameLine::Left | FrameLine::Right | FrameLine::Bottom},
    };
    for (const auto &c : cells) {
        band.addText(QRectF(0, place.top + c.top, titleWidth, c.height), c.text)
            .setFont(14)
            .setAlignment(HAlign::Center, VAlign::Center)
            .setFrame(c.frame)
            .setInsets(place.insetLeft, place.insetRight)
            .shrinkToFit(titleFloor);
    }
}

void addCounts(report::Band &band, const QList<ClassCount> &classes, const QList<LevelTotal> &levels)
{
    // No top line: in a column of cells the bottom line of the one above serves.
    const report::FrameLines sides = FrameLine::Left | FrameLine::Right | FrameLine::Bottom;
    for (int m = 0; m < classes.size(); ++m) {
        band.addText(seatingClassCells().cellBox(m), classes[m].className + u':' + classes[m].count)
            .setFont(8)
            .setAlignment(HAlign::Left, VAlign::Center)
            .setFrame(sides)
            .shrinkToFit(countFloor);
    }
    for (int e = 0; e < levels.size(); ++e) {
        // Nine levels to a column, then 85 to the right: entry 10 goes to column 1, row 1, at x =
        // 725, y = 25.
        band.addText(QRectF(640 + 85 * (e / 9), 25 * (e % 9), 85, 25),
                levels[e].level + u". Sınıf : "_s + QString::number(levels[e].total))
            .setFont(10)
            .setAlignment(HAlign::Left, VAlign::Center)
            .setFrame(sides)
            .shrinkToFit(countFloor);
    }
}

struct Seated
{
    QString name;
    QString className;
    QString number;
};

// The seat must be 1 or more, as only the upper end is checked here; a seat past the last row
// gives an empty Seated. Columns 0, 1 and 2 of the rows are name, class and number.
Seated seatedAt(const store::Rows &students, int seat)
{
    const int k = seat - 1;
    return k < students.recordCount() ? Seated{students.textAt(k, 0), students.textAt(k, 1), students.textAt(k, 2)}
                                      : Seated{};
}

// The four cells of a desk from its top-left: name, class line, number
// line, seat number.
struct DeskCell
{
    QRectF box;
    QString text;
    report::TextStyle style;
};

std::array<DeskCell, 4> deskCells(const PlacedDesks &grid, QPointF at, int seat, const Seated &student)
{
    const qreal w = grid.width;
    const qreal q = grid.nameHeight;
    const qreal p = grid.lineHeight;
    report::TextStyle name;
    name.fontSize = 8;
    name.hAlign = HAlign::Center;
    name.vAlign = VAlign::Center;
    name.shrinkFloor = deskFloor;
    // Copied before the name's line spacing is set to 0, so the class, number and seat lines keep
    // the default spacing.
    report::TextStyle line = name;
    // Names set close: a four-word name keeps to its desk at 6 points in a
    // plan of six rows a sheet.
    name.lineSpacing = 0;
    line.fontSize = lineFontSize(p);
    line.hAlign = HAlign::Left;
    report::TextStyle number = line;
    number.hAlign = HAlign::Center;
    // The cells stack without gaps to a height of q + 3p: with a name height of 30 and lines of 14
    // they start at 0, 30, 44 and 58 and end at 72. seatingSheetDesks() uses the same sum, so a
    // cell added here must be counted there too.
    return {{
        {QRectF(at.x(), at.y(), w, q), student.name, name},
        {QRectF(at.x(), at.y() + q, w, p), u"Sınıfı:"_s + student.className, line},
        {QRectF(at.x(), at.y() + q + p, w, p), u"Okul No:"_s + student.number, line},
        {QRectF(at.x(), at.y() + q + 2 * p, w, p), QString::number(seat), number},
    }};
}

// The index is a place in grid.desks, not a seat number; seatAt() turns one into the other.
void addDesk(report::Band &band, const PlacedDesks &grid, qsizetype index, const Seated &student)
{
    const report::FrameLines open = FrameLine::Left | FrameLine::Right | FrameLine::Top;
    const std::array<DeskCell, 4> cells = deskCells(grid, grid.desks[index], grid.seatAt(index), student);
    for (std::size_t c = 0; c < cells.size(); ++c) {
        // The upper three cells leave their bottom open, as the top line of the cell below closes
        // them; the seat number, last, is framed all round.
        report::ReportObject &cell = band.addText(cells[c].box, cells[c].text).setFrame(c == 3 ? FrameLine::All : open);
        cell.style = cells[c].style;
    }
}

// Every text of every desk set whole at 6 points or more.
bool readable(const PlacedDesks &grid, const store::Rows &students)
{
    for (qsizetype k = 0; k < grid.desks.size(); ++k) {
        const int seat = grid.seatAt(k);
        // Measured at the origin, since the desks of a grid share one size and only their places
        // differ. The texts come from seatedAt(), so the label that seatedOn() gives to free desks
        // takes no part in the split.
        for (const DeskCell &cell : deskCells(grid, QPointF(), seat, seatedAt(students, seat))) {
            // One text that does not fit is enough to refuse the grid. Empty names are passed
            // over, but a free desk's captions and seat number are still measured.
            if (!cell.text.isEmpty() && !report::fitsAtFloor(cell.text, cell.box, cell.style))
                return false;
        }
    }
    return true;
}

void addBoardLine(report::Band &band, qreal top, const SeatingPart &part, int sheet, int sheets)
{
    const QString rows = part.firstRow == part.lastRow ? u"%1. sıra"_s.arg(part.firstRow)
                                                       : u"%1. - %2. sıralar"_s.arg(part.firstRow).arg(part.lastRow);
    // The first sheet is tested before the last, so a plan of two sheets has front and back rows
    // and no middle; sheet 2 of 3 is the first to be called middle.
    const QString where = sheet == 1 ? u"Ön sıralar"_s : sheet == sheets ? u"Arka sıralar"_s : u"Orta sıralar"_s;
    // The two-text arg() fills %1 and %2 in one go; the single ones after it take the lowest
    // marker left, so the sheet must come before the total.
    band.addText(QRectF(0, top, titleWidth, boardLineHeight),
            u"TAHTA BU YANDA - %1: %2 (sayfa %3 / %4)"_s.arg(where, rows).arg(sheet).arg(sheets))
        .setFont(9, true)
        .setAlignment(HAlign::Center, VAlign::Center)
        .setFill(QColor(0xE0, 0xE0, 0xE0))
        .setFrame(FrameLine::All)
        .shrinkToFit(deskFloor);
}

// Everything the sheets of a hall are laid out from.
struct SheetPlan
{
    rooms::Hall hall;
    store::Rows bySeat; // row k: the student on seat k + 1, empty where nobody sits
    // Seat numbers from 1, compared directly with a desk's seat.
    QList<int> outOfUse;
    QList<ClassCount> classes;
    QList<LevelTotal> levels;
    report::PageSetup page;
    TitlePlace title;
    QList<SeatingPart> parts;
    ArrangementMarks marks;
};

// A seated student's name wins over the out-of-use label, so nobody already placed vanishes from
// the plan.
Seated seatedOn(const SheetPlan &plan, int seat)
{
    Seated student = seatedAt(plan.bySeat, seat);
    // A free desk out of use says so, so nobody is sent to it on the day.
    if (student.name.isEmpty() && plan.outOfUse.contains(seat))
        student.name = u"Kullanılmıyor"_s;
    return student;
}

// The steps build on each other: the counts settle the title's place, that settles where the desks
// begin, and the desks settle how many seats bySeat covers. Empty when the hall is not stored.
std::optional<SheetPlan> planSheets(
    store::Store &store, const QString &distribution, const QString &hall, ScratchTable scratch, SheetSplit split)
{
    const std::optional<rooms::Hall> storedHall = rooms::findHall(store, hall);
    if (!storedHall)
        return std::nullopt;
    SheetPlan plan;
    plan.hall = *storedHall;
    const store::Rows students = distribution::hallSeats(store, distribution, hall);
    plan.classes = sortedClassCounts(store, students, scratch);
    plan.levels = levelTotals(plan.classes, LevelKey::Text);
    const SeatingGeometry geometry = seatingGeometry(*storedHall);
    plan.page = seatingPage(geometry.orientation);
    plan.title = titlePlace(plan.classes.size(), plan.levels.size());
    const qreal gridTop = plan.title.top + gridOffset;
    const QSizeF area = plan.page.printableRect().size();
    // Placed whole even when the plan may be split, because bySeat needs the number of desks in
    // the entire hall.
    const PlacedDesks whole = placeDesks(geometry, area, gridTop);
    plan.bySeat = distribution::seatsByDesk(students, int(whole.desks.size()));
    plan.outOfUse = rooms::desksOutOfUse(store, hall);
    plan.marks = arrangementMarks(store, hall);
    // The row range 1 to 1 is only a filler here: the board line that would print it is left out
    // on a single sheet.
    if (split == SheetSplit::OneSheet) {
        plan.parts = {SeatingPart{1, 1, whole}};
    } else {
        // bySeat must be filled by now, as the check reads it through the captured plan. The
        // second top lies 20 lower than the first, 16 for the board line and 4 of space.
        plan.parts = seatingParts(geometry, area, gridTop, gridTop + boardLineHeight + 4,
            [&plan](const PlacedDesks &grid) { return readable(grid, plan.bySeat); });
    }
    return plan;
}

} // namespace

QString buildSeatingSheet(report::Report &report, store::Store &store, const QString &distribution, const QString &hall,
    const SeatingHeader &header, ScratchTable scratch, SheetSplit split)
{
    const std::optional<SheetPlan> plan = planSheets(store, distribution, hall, scratch, split);
    if (!plan) {
        return u"\"%1\" adında bir sınav salonu tanımlı değil; oturma planı hazırlanamadı. "
               "Salonu önce Sınav Salonları penceresinde kaydedin."_s.arg(hall);
    }
    // Emptied only once the plan exists, so an unknown hall leaves the report's earlier content in
    // place.
    report.clear();
    const qsizetype sheets = plan->parts.size();
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        const PlacedDesks &grid = plan->parts[sheet - 1].grid;
        report::Band &band = report.addPage(plan->page).addTitleBand();
        addTitleBlock(band, hall, header, plan->title);
        addCounts(band, plan->classes, plan->levels);
        if (sheets > 1)
            addBoardLine(band, plan->title.top + gridOffset, plan->parts[sheet - 1], sheet, int(sheets));
        // A sheet's grid may hold only part of the hall, so the student is looked up by the seat
        // number and not by k.
        for (qsizetype k = 0; k < grid.desks.size(); ++k)
            addDesk(band, grid, k, seatedOn(*plan, grid.seatAt(k)));
        // Both markers get this sheet's grid but the whole hall's bySeat, which is indexed by seat
        // and not by place on the sheet.
        markSameLevelNeighbours(band, plan->hall, grid, plan->title.top + titleHeight, plan->bySeat);
        markArrangedStudents(band, grid, plan->title.top + titleHeight, plan->bySeat, plan->marks);
    }
    return {};
}

QList<QRectF> seatingSheetDesks(store::Store &store, const QString &distribution, const QString &hall)
{
    const std::optional<SheetPlan> plan
        = planSheets(store, distribution, hall, ScratchTable::Skip, SheetSplit::OneSheet);
    if (!plan)
        return {};
    // OneSheet always yields exactly one part, so first() has something to return.
    const PlacedDesks &grid = plan->parts.first().grid;
    // Desk places are relative to the printable area; adding its corner turns them into places on
    // the paper.
    const QPointF origin = plan->page.printableRect().topLeft();
    const QSizeF desk(grid.width, grid.nameHeight + 3 * grid.lineHeight);
    QList<QRectF> boxes(grid.desks.size());
    // Stored by seat, whatever order the grid lists its desks in: the desk of seat 5 goes to entry
    // 4. This needs the seats to run from 1 to the number of desks.
    for (qsizetype k = 0; k < grid.desks.size(); ++k)
        boxes[grid.seatAt(k) - 1] = QRectF(origin + grid.desks[k], desk);
    return boxes;
}

} // namespace korvel::prints
