#include "prints/SeatingSheet.h"

#include "prints/DistributionRows.h"
#include "prints/SchoolYear.h"
#include "prints/SeatingGeometry.h"
#include "prints/SeatingLayout.h"
#include "prints/SeatingMarks.h"
#include "report/Report.h"
#include "rooms/Halls.h"
#include "rooms/UsableSeats.h"
#include "store/Rows.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {

using report::FrameLine;
using report::HAlign;
using report::VAlign;

// The report's default 10 points, made smaller where a crowded hall leaves
// less line height than its letters need.
qreal lineFontSize(qreal lineHeight)
{
    return qBound(4.0, std::floor(lineHeight * 65 / 100), 10.0);
}

// The sizes below which titles, count cells and desk texts are cut rather
// than shrunk further.
constexpr qreal titleFloor = 8;
constexpr qreal countFloor = 6;
constexpr qreal nameFloor = 4;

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

// One desk: the name, the class and number lines and the seat number,
// stacked from its top-left.
void addDesk(report::Band &band, const PlacedDesks &grid, int seat, const Seated &student)
{
    const report::FrameLines open = FrameLine::Left | FrameLine::Right | FrameLine::Top;
    const QPointF at = grid.desks[seat - 1];
    const qreal w = grid.width;
    const qreal q = grid.nameHeight;
    const qreal p = grid.lineHeight;
    band.addText(QRectF(at.x(), at.y(), w, q), student.name)
        .setFont(8)
        .setAlignment(HAlign::Center, VAlign::Center)
        .setFrame(open)
        .shrinkToFit(nameFloor);
    const qreal font = lineFontSize(p);
    const qreal floor = std::min(font, nameFloor);
    band.addText(QRectF(at.x(), at.y() + q, w, p), u"Sınıfı:"_s + student.className)
        .setFont(font)
        .setAlignment(HAlign::Left, VAlign::Center)
        .setFrame(open)
        .shrinkToFit(floor);
    band.addText(QRectF(at.x(), at.y() + q + p, w, p), u"Okul No:"_s + student.number)
        .setFont(font)
        .setAlignment(HAlign::Left, VAlign::Center)
        .setFrame(open)
        .shrinkToFit(floor);
    band.addText(QRectF(at.x(), at.y() + q + 2 * p, w, p), QString::number(seat))
        .setFont(font)
        .setAlignment(HAlign::Center, VAlign::Center)
        .setFrame(FrameLine::All)
        .shrinkToFit(floor);
}

} // namespace

namespace {

// Everything the sheet of a hall is laid out from.
struct SheetPlan
{
    rooms::Hall hall;
    store::Rows students;
    QList<ClassCount> classes;
    QList<LevelTotal> levels;
    report::PageSetup page;
    TitlePlace title;
    PlacedDesks grid;
};

std::optional<SheetPlan> planSheet(store::Store &store, const QString &distribution, const QString &hall,
                                   ScratchTable scratch)
{
    const std::optional<rooms::Hall> storedHall = rooms::findHall(store, hall);
    if (!storedHall)
        return std::nullopt;
    SheetPlan plan;
    plan.hall = *storedHall;
    plan.students = hallSeats(store, distribution, hall);
    plan.classes = sortedClassCounts(store, plan.students, scratch);
    plan.levels = levelTotals(plan.classes, LevelKey::Text);
    const SeatingGeometry geometry = seatingGeometry(*storedHall);
    plan.page = seatingPage(geometry.orientation);
    plan.title = titlePlace(plan.classes.size(), plan.levels.size());
    plan.grid = placeDesks(geometry, plan.page.printableRect().size(), plan.title.top + gridOffset);
    return plan;
}

} // namespace

QString buildSeatingSheet(report::Report &report, store::Store &store, const QString &distribution,
                          const QString &hall, const SeatingHeader &header, ScratchTable scratch)
{
    const std::optional<SheetPlan> plan = planSheet(store, distribution, hall, scratch);
    if (!plan) {
        return u"\"%1\" adında bir sınav salonu tanımlı değil; oturma planı hazırlanamadı. "
               "Salonu önce Sınav Salonları penceresinde kaydedin."_s
            .arg(hall);
    }
    const PlacedDesks &grid = plan->grid;
    report.clear();
    report::Band &band = report.addPage(plan->page).addTitleBand();
    addTitleBlock(band, hall, header, plan->title);
    addCounts(band, plan->classes, plan->levels);
    const store::Rows byDesk = seatsByDesk(plan->students, int(grid.desks.size()));
    const QList<int> outOfUse = rooms::desksOutOfUse(store, hall);
    for (int s = 0; s < grid.desks.size(); ++s) {
        // A free desk out of use says so, so nobody is sent to it on the day.
        const QString name = byDesk.textAt(s, 0).isEmpty() && outOfUse.contains(s + 1) ? u"Kullanılmıyor"_s
                                                                                         : byDesk.textAt(s, 0);
        addDesk(band, grid, s + 1, {name, byDesk.textAt(s, 1), byDesk.textAt(s, 2)});
    }
    markSameLevelNeighbours(band, plan->hall, grid, plan->title.top + titleHeight, byDesk);
    return {};
}

QList<QRectF> seatingSheetDesks(store::Store &store, const QString &distribution, const QString &hall)
{
    const std::optional<SheetPlan> plan = planSheet(store, distribution, hall, ScratchTable::Skip);
    if (!plan)
        return {};
    const QPointF origin = plan->page.printableRect().topLeft();
    const QSizeF desk(plan->grid.width, plan->grid.nameHeight + 3 * plan->grid.lineHeight);
    QList<QRectF> boxes;
    for (const QPointF &at : plan->grid.desks)
        boxes.append(QRectF(origin + at, desk));
    return boxes;
}

} // namespace korvel::prints
