#include "prints/SeatingSheet.h"

#include "prints/DistributionRows.h"
#include "prints/SchoolYear.h"
#include "prints/SeatingGeometry.h"
#include "prints/SeatingLayout.h"
#include "prints/SeatingMarks.h"
#include "prints/SeatingParts.h"
#include "report/Report.h"
#include "report/TextFit.h"
#include "rooms/Halls.h"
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
    const report::FrameLines sides = FrameLine::Left | FrameLine::Right | FrameLine::Bottom;
    for (int m = 0; m < classes.size(); ++m) {
        band.addText(seatingClassCells().cellBox(m), classes[m].className + u':' + classes[m].count)
            .setFont(8)
            .setAlignment(HAlign::Left, VAlign::Center)
            .setFrame(sides)
            .shrinkToFit(countFloor);
    }
    for (int e = 0; e < levels.size(); ++e) {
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
    report::TextStyle line = name;
    // Names set close: a four-word name keeps to its desk at 6 points in a
    // plan of six rows a sheet.
    name.lineSpacing = 0;
    line.fontSize = lineFontSize(p);
    line.hAlign = HAlign::Left;
    report::TextStyle number = line;
    number.hAlign = HAlign::Center;
    return {{
        {QRectF(at.x(), at.y(), w, q), student.name, name},
        {QRectF(at.x(), at.y() + q, w, p), u"Sınıfı:"_s + student.className, line},
        {QRectF(at.x(), at.y() + q + p, w, p), u"Okul No:"_s + student.number, line},
        {QRectF(at.x(), at.y() + q + 2 * p, w, p), QString::number(seat), number},
    }};
}

void addDesk(report::Band &band, const PlacedDesks &grid, qsizetype index, const Seated &student)
{
    const report::FrameLines open = FrameLine::Left | FrameLine::Right | FrameLine::Top;
    const std::array<DeskCell, 4> cells = deskCells(grid, grid.desks[index], grid.seatAt(index), student);
    for (std::size_t c = 0; c < cells.size(); ++c) {
        report::ReportObject &cell = band.addText(cells[c].box, cells[c].text).setFrame(c == 3 ? FrameLine::All : open);
        cell.style = cells[c].style;
    }
}

// Every text of every desk set whole at 6 points or more.
bool readable(const PlacedDesks &grid, const store::Rows &students)
{
    for (qsizetype k = 0; k < grid.desks.size(); ++k) {
        const int seat = grid.seatAt(k);
        for (const DeskCell &cell : deskCells(grid, QPointF(), seat, seatedAt(students, seat))) {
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
    const QString where = sheet == 1 ? u"Ön sıralar"_s : sheet == sheets ? u"Arka sıralar"_s : u"Orta sıralar"_s;
    band.addText(QRectF(0, top, titleWidth, boardLineHeight),
                 u"TAHTA BU YANDA - %1: %2 (sayfa %3 / %4)"_s.arg(where, rows).arg(sheet).arg(sheets))
        .setFont(9, true)
        .setAlignment(HAlign::Center, VAlign::Center)
        .setFill(QColor(0xE0, 0xE0, 0xE0))
        .setFrame(FrameLine::All)
        .shrinkToFit(deskFloor);
}

} // namespace

QString buildSeatingSheet(report::Report &report, store::Store &store, const QString &distribution,
                          const QString &hall, const SeatingHeader &header, ScratchTable scratch)
{
    const std::optional<rooms::Hall> storedHall = rooms::findHall(store, hall);
    if (!storedHall) {
        return u"\"%1\" adında bir sınav salonu tanımlı değil; oturma planı hazırlanamadı. "
               "Salonu önce Sınav Salonları penceresinde kaydedin."_s
            .arg(hall);
    }
    const store::Rows students = hallSeats(store, distribution, hall);
    const QList<ClassCount> sorted = sortedClassCounts(store, students, scratch);
    const QList<LevelTotal> levels = levelTotals(sorted, LevelKey::Text);
    const SeatingGeometry geometry = seatingGeometry(*storedHall);
    const report::PageSetup page = seatingPage(geometry.orientation);
    const TitlePlace title = titlePlace(sorted.size(), levels.size());
    const qreal gridTop = title.top + gridOffset;
    const QList<SeatingPart> parts
        = seatingParts(geometry, page.printableRect().size(), gridTop, gridTop + boardLineHeight + 4,
                       [&students](const PlacedDesks &grid) { return readable(grid, students); });

    report.clear();
    for (int sheet = 1; sheet <= parts.size(); ++sheet) {
        const PlacedDesks &grid = parts[sheet - 1].grid;
        report::Band &band = report.addPage(page).addTitleBand();
        addTitleBlock(band, hall, header, title);
        addCounts(band, sorted, levels);
        if (parts.size() > 1)
            addBoardLine(band, gridTop, parts[sheet - 1], sheet, int(parts.size()));
        for (qsizetype k = 0; k < grid.desks.size(); ++k)
            addDesk(band, grid, k, seatedAt(students, grid.seatAt(k)));
        markSameLevelNeighbours(band, *storedHall, grid, title.top + titleHeight, students);
    }
    return {};
}

} // namespace korvel::prints
