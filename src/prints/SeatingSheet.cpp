#include "prints/SeatingSheet.h"

#include "prints/DistributionRows.h"
#include "prints/SchoolYear.h"
#include "prints/SeatingGeometry.h"
#include "report/Report.h"
#include "rooms/Halls.h"
#include "store/Rows.h"

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {

using report::FrameLine;
using report::HAlign;
using report::VAlign;

constexpr int deskWidth = 110;

// The report's default 10 points, made smaller where a crowded hall leaves
// less line height than its letters need.
qreal lineFontSize(int lineHeight)
{
    return qBound(5, lineHeight * 65 / 100, 10);
}

void addTitleBlock(report::Band &band, const QString &hall, const SeatingHeader &header)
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
        band.addText(QRectF(0, c.top, 725, c.height), c.text)
            .setFont(14)
            .setAlignment(HAlign::Center, VAlign::Center)
            .setFrame(c.frame);
    }
}

void addCounts(report::Band &band, const QList<ClassCount> &classes, const QList<LevelTotal> &levels)
{
    const report::FrameLines sides = FrameLine::Left | FrameLine::Right | FrameLine::Bottom;
    for (int m = 0; m < classes.size(); ++m) {
        band.addText(QRectF(70 * (m / 9), 15 * (m % 9), 70, 15), classes[m].className + u':' + classes[m].count)
            .setFont(8)
            .setAlignment(HAlign::Left, VAlign::Center)
            .setFrame(sides);
    }
    for (int e = 0; e < levels.size(); ++e) {
        band.addText(QRectF(640 + 85 * (e / 9), 25 * (e % 9), 85, 25),
                     levels[e].level + u". Sınıf : "_s + QString::number(levels[e].total))
            .setFont(10)
            .setAlignment(HAlign::Left, VAlign::Center)
            .setFrame(sides);
    }
}

struct Seated
{
    QString name;
    QString className;
    QString number;
};

void addDesk(report::Band &band, QPoint at, const DeskSize &size, int seat, const Seated &student)
{
    const report::FrameLines open = FrameLine::Left | FrameLine::Right | FrameLine::Top;
    const int q = size.nameHeight;
    const int p = size.lineHeight;
    band.addText(QRectF(at.x(), at.y(), deskWidth, q), student.name)
        .setFont(8)
        .setAlignment(HAlign::Center, VAlign::Center)
        .setFrame(open);
    const qreal font = lineFontSize(p);
    band.addText(QRectF(at.x(), at.y() + q, deskWidth, p), u"Sınıfı:"_s + student.className)
        .setFont(font)
        .setAlignment(HAlign::Left, VAlign::Center)
        .setFrame(open);
    band.addText(QRectF(at.x(), at.y() + q + p, deskWidth, p), u"Okul No:"_s + student.number)
        .setFont(font)
        .setAlignment(HAlign::Left, VAlign::Center)
        .setFrame(open);
    band.addText(QRectF(at.x(), at.y() + q + 2 * p, deskWidth, p), QString::number(seat))
        .setFont(font)
        .setAlignment(HAlign::Center, VAlign::Center)
        .setFrame(FrameLine::All);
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
    const SeatingGeometry geometry = seatingGeometry(*storedHall);

    report.clear();
    report::Band &band = report.addPage({report::Paper::A4, geometry.orientation}).addTitleBand();
    addTitleBlock(band, hall, header);
    addCounts(band, sorted, levelTotals(sorted, LevelKey::Text));
    for (int s = 0; s < geometry.desks.size(); ++s) {
        const Seated student = s < students.recordCount()
            ? Seated{students.textAt(s, 0), students.textAt(s, 1), students.textAt(s, 2)}
            : Seated{};
        addDesk(band, geometry.desks[s], geometry.desk, s + 1, student);
    }
    return {};
}

} // namespace korvel::prints
