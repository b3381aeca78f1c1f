/*
 * Builds the exam programme of each student of a class and prints the programmes as slips, four to
 * a sheet. classProgrammes() joins the students with their stored seats in each sitting;
 * buildProgrammeSlips() splits the result into pages, where addSlip() draws heading and table and
 * addCutLine() marks the cuts. An exam without a stored seat still gets its line, marked as not
 * distributed.
 */
#include "examweek/Programmes.h"

#include "registry/Placeholders.h"
#include "report/Report.h"
#include "report/SheetCheck.h"
#include "store/Store.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::examweek {

namespace {

using report::FrameLine;
using report::HAlign;
using report::VAlign;

struct Place
{
    QString hall;
    QString seat;
};

// Where each student of the class sits in the sitting, by school number.
QHash<QString, Place> placesOf(store::Store &store, const Sitting &sitting, const QString &className)
{
    const store::Rows rows
        = store.query(u"select ogr_no, salon, yer_no from tablo where dagitim_adi = ? and sinif = ?"_s,
            {sitting.distributionName(), className});
    // The hash stays empty when the sitting has no stored seats for the class. If a number occurs
    // twice, the later row replaces the earlier one.
    QHash<QString, Place> places;
    for (int row = 0; row < rows.recordCount(); ++row)
        places.insert(rows.textAt(row, 0), {rows.textAt(row, 1), rows.textAt(row, 2)});
    return places;
}

constexpr int slipsPerSheet = 4;
constexpr qreal slipGap = 12; // room for the cut line between two slips
constexpr qreal rowHeight = 20;
// The heading's last line ends at 40 + 20 = 60, which leaves 2 units above the table.
constexpr qreal headingHeight = 62;

// The parts add up to 1, so the table is as wide as the slip. Their order is that of the cells in
// addSlip(); a new column needs a change in both places.
const QList<std::pair<QString, qreal>> &columns()
{
    // Widths as parts of the slip's width.
    static const QList<std::pair<QString, qreal>> parts{
        {u"Tarih"_s, 0.16}, {u"Saat"_s, 0.12}, {u"Ders"_s, 0.40}, {u"Salon"_s, 0.22}, {u"Sıra"_s, 0.10}};
    return parts;
}

void addCell(report::Band &band, const QRectF &box, const QString &text, qreal size, bool bold = false)
{
    band.addText(box, text)
        .setFont(size, bold)
        .shrinkToFit(report::readableFontSize)
        .setInsets(3, 3)
        .setAlignment(HAlign::Left, VAlign::Center)
        .setFrame(FrameLine::All, 0.5);
}

void addSlip(report::Band &band, const QRectF &slip, const QString &schoolName, const StudentProgramme &programme)
{
    band.addText(QRectF(slip.left(), slip.top(), slip.width(), 20), schoolName)
        .setFont(10, true)
        .shrinkToFit(report::readableFontSize)
        .setAlignment(HAlign::Center, VAlign::Center);
    band.addText(QRectF(slip.left(), slip.top() + 20, slip.width(), 18), u"ÖĞRENCİ SINAV PROGRAMI"_s)
        .setFont(9, true)
        .setAlignment(HAlign::Center, VAlign::Center);
    const qreal nameWidth = slip.width() * 0.62;
    band.addText(QRectF(slip.left(), slip.top() + 40, nameWidth, 20), programme.name)
        .setFont(10, true)
        .shrinkToFit(report::readableFontSize)
        .setAlignment(HAlign::Left, VAlign::Center);
    band.addText(QRectF(slip.left() + nameWidth, slip.top() + 40, slip.width() - nameWidth, 20),
            u"No: %1   Sınıf: %2"_s.arg(programme.number, programme.className))
        .setFont(9)
        .shrinkToFit(report::readableFontSize)
        .setAlignment(HAlign::Right, VAlign::Center);

    const qreal tableTop = slip.top() + headingHeight;
    const qsizetype rows = programme.lines.size() + 1;
    // Rows shrink to keep the table inside the slip: with 180 units left, 11 exams and the header
    // row make 12 rows of 15 units instead of 20.
    const qreal height = std::min(rowHeight, (slip.bottom() - tableTop) / qreal(rows));
    // The font follows the row height: 20 units give 9, 15 give 6.75, raised to readableFontSize
    // where that is larger.
    const qreal size = std::clamp(height * 0.45, report::readableFontSize, 9.0);
    qreal left = slip.left();
    for (qsizetype c = 0; c < columns().size(); ++c) {
        const qreal width = slip.width() * columns()[c].second;
        addCell(band, QRectF(left, tableTop, width, height), columns()[c].first, size, true);
        for (qsizetype r = 0; r < programme.lines.size(); ++r) {
            const ProgrammeLine &line = programme.lines[r];
            const QString cells[]
                = {line.date, line.hour, line.lesson, line.hall.isEmpty() ? u"(dağıtılmadı)"_s : line.hall, line.seat};
            addCell(band, QRectF(left, tableTop + qreal(r + 1) * height, width, height), cells[c], size);
        }
        left += width;
    }
}

// A thin grey line across the sheet with scissors at its start.
void addCutLine(report::Band &band, qreal width, qreal y)
{
    // A rectangle of no height with only its top edge framed makes the line. It starts at 14,
    // where the scissors' box ends, and that box is centred on y.
    band.addRectangle(QRectF(14, y, width - 14, 0), FrameLine::Top).setFrame(FrameLine::Top, 0.5, Qt::gray);
    band.addText(QRectF(0, y - 6, 14, 12), u"✂"_s).setFont(7).setAlignment(HAlign::Left, VAlign::Center);
}

} // namespace

QList<StudentProgramme> classProgrammes(store::Store &store, const QList<Sitting> &sittings, const QString &className)
{
    // The condition's values are bound after the class name because its text comes after `sinif =
    // ?` in the query.
    const registry::SqlCondition real = registry::notPlaceholder();
    const store::Rows students = store.query(u"select ogr_no, ogr_adi, ogr_soyadi from ogrenciler where sinif = ? "
                                             "and muaf = false and "_s
            + real.text + u" order by ogr_no, rowid"_s,
        QVariantList{className} + real.values);
    // Seats are read once for each sitting, not for each student, and only where the class has an
    // exam. The pointers lead into the caller's list.
    QList<std::pair<const Sitting *, QHash<QString, Place>>> seats;
    for (const Sitting &sitting : sittings) {
        if (sitting.examOf(className))
            seats.append({&sitting, placesOf(store, sitting, className)});
    }
    QList<StudentProgramme> programmes;
    for (int row = 0; row < students.recordCount(); ++row) {
        StudentProgramme programme{
            students.textAt(row, 1) + u' ' + students.textAt(row, 2), students.textAt(row, 0), className, {}};
        for (const auto &[sitting, places] : seats) {
            // A student without a stored seat gets an empty Place, which addSlip() prints as
            // "(dağıtılmadı)".
            const Place place = places.value(programme.number);
            // examOf() is not null here, as sittings without an exam for this class were left out
            // above.
            programme.lines.append({sitting->day.isValid() ? sitting->day.toString(u"dd.MM.yyyy"_s) : sitting->date,
                sitting->hour.trimmed(), sitting->examOf(className)->exam.subject, place.hall, place.seat});
        }
        programmes.append(programme);
    }
    return programmes;
}

void buildProgrammeSlips(report::Report &report, const QString &schoolName, const QList<StudentProgramme> &programmes)
{
    report.clear();
    for (qsizetype first = 0; first < programmes.size(); first += slipsPerSheet) {
        report::Page &page = report.addPage();
        const QRectF area = page.setup().printableRect();
        report::Band &band = page.addTitleBand(area.height());
        // Three gaps lie between four slips: a height of 1036 gives (1036 - 36) / 4 = 250 for each
        // slip, tops at 0, 262, 524 and 786, and cut lines at 256, 518 and 780.
        const qreal slipHeight = (area.height() - (slipsPerSheet - 1) * slipGap) / slipsPerSheet;
        const qsizetype last = std::min(programmes.size(), first + slipsPerSheet);
        for (qsizetype i = first; i < last; ++i) {
            const qreal top = qreal(i - first) * (slipHeight + slipGap);
            // The line belongs to the slip below it, so a part-filled sheet has none under its
            // last slip.
            if (i > first)
                addCutLine(band, area.width(), top - slipGap / 2);
            addSlip(band, QRectF(0, top, area.width(), slipHeight), schoolName, programmes[i]);
        }
    }
}

} // namespace korvel::examweek
