/*
 * Lays out three prints of a week's duties: a chart of teachers against sittings, a hall list per
 * sitting, and a notice per teacher to sign. Each builder clears the report before adding its
 * pages, so a report holds one kind of print at a time. The chart and the hall list hand their
 * rows over as named data sets, which the data bands refer to by bracketed field names, while the
 * notice places its rows by hand in the title band. Small helpers shared by the builders draw the
 * cells, headings and footers.
 */
#include "invigilation/DutyPrints.h"

#include "prints/SchoolYear.h"
#include "report/Report.h"

#include <QHash>

using namespace Qt::StringLiterals;
using korvel::report::FrameLine;
using korvel::report::HAlign;
using korvel::report::VAlign;

namespace korvel::invigilation {

namespace {

constexpr int sittingsPerChart = 10;
const QColor captionFill(0xd9, 0xd9, 0xd9);

// Returns the text object so that a caller can go on styling it, as caption does with its fill.
report::ReportObject &cell(report::Band &band, const QRectF &box, const QString &text, qreal size = 10,
    bool bold = false, HAlign align = HAlign::Center)
{
    return band.addText(box, text)
        .setFont(size, bold)
        .setAlignment(align, VAlign::Center)
        .setFrame(FrameLine::All)
        .shrinkToFit(5);
}

report::ReportObject &caption(report::Band &band, const QRectF &box, const QString &text, qreal size = 10)
{
    return cell(band, box, text, size, true).setFill(captionFill);
}

report::ReportObject &line(report::Band &band, const QRectF &box, const QString &text, qreal size, bool bold = true)
{
    return band.addText(box, text).setFont(size, bold).setAlignment(HAlign::Center, VAlign::Center).shrinkToFit(7);
}

void addFooter(report::Page &page, qreal width)
{
    page.addPageFooterBand(20)
        .addText({0, 4, width, 16}, u"Sayfa [Page#] / [TotalPages#]"_s)
        .setFont(9)
        .setAlignment(HAlign::Right, VAlign::Center);
}

// School name, year line and the print's own title; the height they take.
qreal addHeading(report::Band &band, qreal width, const DutyPrintHeader &header, const QString &title)
{
    line(band, {0, 0, width, 26}, header.schoolName, 14);
    line(band, {0, 26, width, 22}, prints::yearLine(header.schoolYear), 11, false);
    line(band, {0, 48, width, 26}, title, 13);
    // The last line ends at 48 + 26 = 74, so 80 leaves a gap of 6. The builders place what follows
    // from this value, so it has to change along with the heights above.
    return 80;
}

QString teacherName(const Week &week, int id)
{
    const Teacher *teacher = teacherOf(week, id);
    // A duty whose teacher is not in the week prints the bare id instead of a name.
    return teacher ? teacher->name : QString::number(id);
}

QHash<int, int> dutyCounts(const Week &week)
{
    QHash<int, int> counts;
    for (const Duty &d : week.duties)
        ++counts[d.teacher];
    return counts;
}

QString sittingCaption(const PlanSitting &sitting)
{
    // The line break puts date and hour on two lines, which suits the narrow chart columns.
    return sitting.date + u'\n' + sitting.hour;
}

} // namespace

void buildDutyChart(report::Report &report, const Week &week, const DutyPrintHeader &header)
{
    report.clear();
    const QHash<int, int> counts = dutyCounts(week);
    // Holds a list because the duties may give one teacher several halls in a sitting; the chart
    // cell then shows them joined by commas.
    QHash<std::pair<int, QString>, QStringList> hallOf;
    for (const Duty &d : week.duties)
        hallOf[{d.teacher, d.sitting}].append(d.hall);
    QList<const Teacher *> rows;
    for (const Teacher &t : week.teachers) {
        // An exempt teacher gets a row only when duties are still held, so that no duty goes
        // missing from the chart.
        if (!t.exempt || counts.value(t.id) > 0)
            rows.append(&t);
    }
    // Rounds up: 23 sittings give (23 + 9) / 10 = 3 parts of 10, 10 and 3 columns. A week without
    // sittings still gets one page.
    const qsizetype groups = std::max<qsizetype>(1, (week.sittings.size() + sittingsPerChart - 1) / sittingsPerChart);
    for (qsizetype g = 0; g < groups; ++g) {
        const QList<PlanSitting> sittings = week.sittings.mid(g * sittingsPerChart, sittingsPerChart);
        report::Page &page = report.addPage({report::Paper::A4, report::Orientation::Landscape});
        const qreal width = page.setup().printableRect().width();
        const qreal nameWidth = 230, countWidth = 60;
        // At least one, so that a part without sittings does not divide by zero below. The
        // sittings share the width left over, so a last part with 3 of them has wider columns than
        // a full one.
        const qsizetype columns = std::max<qsizetype>(sittings.size(), 1);
        const qreal columnWidth = (width - nameWidth - countWidth) / columns;
        QString title = u"GÖZETMEN GÖREV ÇİZELGESİ"_s;
        if (groups > 1)
            title += u" (%1. bölüm / %2)"_s.arg(g + 1).arg(groups);
        // Drawn twice per page: under the heading in the title band, and at the top of the band
        // that repeats on later sheets.
        const auto addCaptions = [&](report::Band &band, qreal top) {
            caption(band, {0, top, nameWidth, 34}, u"Öğretmen"_s);
            for (qsizetype s = 0; s < sittings.size(); ++s)
                caption(band, {nameWidth + s * columnWidth, top, columnWidth, 34}, sittingCaption(sittings[s]), 8);
            caption(band, {nameWidth + columns * columnWidth, top, countWidth, 34}, u"Görev"_s, 9);
        };
        report::Band &titleBand = page.addTitleBand();
        addCaptions(titleBand, addHeading(titleBand, width, header, title));
        report::Band &repeat = page.addPageHeaderBand();
        // The first sheet already has the captions in its title band and would show them twice.
        repeat.setOnFirstSheet(false);
        addCaptions(repeat, 0);

        QStringList fields{u"adi"_s, u"sayi"_s};
        // These names, o0, o1 and so on, must match the bracketed ones in the data cells below,
        // and each row must list its values in the same order: name, count, then the sittings.
        for (qsizetype c = 0; c < sittings.size(); ++c)
            fields << u"o%1"_s.arg(c);
        QList<QVariantList> values;
        for (const Teacher *t : rows) {
            // The count is for the whole week, not for this part, so a teacher shows the same
            // number on each part of the chart.
            QVariantList row{t->name, QString::number(counts.value(t->id))};
            for (const PlanSitting &sitting : sittings)
                row << hallOf.value({t->id, sitting.key()}).join(u", "_s);
            values.append(row);
        }
        // Numbered per part, so that the parts, which share one report, keep their rows apart.
        const QString dataSet = u"gozetmen_cizelgesi_%1"_s.arg(g + 1);
        report.setDataSet(dataSet, store::Rows(fields, values));
        report::Band &data = page.addDataBand(dataSet, 20);
        cell(data, {0, 0, nameWidth, 20}, u"[adi]"_s, 9, false, HAlign::Left);
        for (qsizetype c = 0; c < sittings.size(); ++c)
            cell(data, {nameWidth + c * columnWidth, 0, columnWidth, 20}, u"[o%1]"_s.arg(c), 8);
        cell(data, {nameWidth + columns * columnWidth, 0, countWidth, 20}, u"[sayi]"_s, 9, true);
        addFooter(page, width);
    }
}

void buildHallInvigilatorList(
    report::Report &report, const Week &week, const DutyPrintHeader &header, const QString &onlySitting)
{
    report.clear();
    QHash<int, QString> branch;
    for (const Teacher &t : week.teachers)
        branch.insert(t.id, t.branch);
    int number = 0;
    for (const PlanSitting &sitting : week.sittings) {
        // An empty key prints every sitting. A key that matches none leaves the report without
        // pages.
        if (!onlySitting.isEmpty() && sitting.key() != onlySitting)
            continue;
        report::Page &page = report.addPage({report::Paper::A4});
        const qreal width = page.setup().printableRect().width();
        report::Band &titleBand = page.addTitleBand();
        qreal top = addHeading(titleBand, width, header, u"SALON GÖZETMEN LİSTESİ"_s);
        // Sits in the gap under the heading, from 76 to 100; the captions start at 106.
        line(titleBand, {0, top - 4, width, 24}, sitting.title.isEmpty() ? sitting.key() : sitting.title, 11);
        top += 26;
        // The first four widths add up to 600 and the signature column takes the rest, so a change
        // to one of them must also change the 600.
        const QList<std::pair<QString, qreal>> captions = {
            {u"Salon"_s, 150}, {u"Mevcut"_s, 60}, {u"Gözetmen"_s, 260}, {u"Branşı"_s, 130}, {u"İmza"_s, width - 600}};
        qreal left = 0;
        for (const auto &[text, w] : captions) {
            caption(titleBand, {left, top, w, 26}, text);
            left += w;
        }
        QList<QVariantList> values;
        for (const PlanHall &hall : sitting.halls) {
            bool any = false;
            // One row per duty, so a hall with two invigilators takes two rows, each with its own
            // space to sign. The halls keep the order of the sitting.
            for (const Duty &d : week.duties) {
                if (d.sitting == sitting.key() && d.hall == hall.name) {
                    values.append({hall.name, QString::number(hall.seated), teacherName(week, d.teacher),
                        branch.value(d.teacher)});
                    any = true;
                }
            }
            // A hall nobody is assigned to still gets a row, so the gap shows on paper.
            if (!any)
                values.append({hall.name, QString::number(hall.seated), u"(atanmadı)"_s, QString()});
        }
        // Counts printed sittings only; skipped ones do not use up a number.
        const QString dataSet = u"salon_gozetmenleri_%1"_s.arg(++number);
        report.setDataSet(dataSet, store::Rows({u"salon"_s, u"mevcut"_s, u"gozetmen"_s, u"brans"_s}, values));
        report::Band &data = page.addDataBand(dataSet, 30);
        left = 0;
        // In the order of the captions. The last is empty on purpose: it leaves a framed box for
        // the signature.
        const QStringList fields = {u"[salon]"_s, u"[mevcut]"_s, u"[gozetmen]"_s, u"[brans]"_s, QString()};
        for (qsizetype c = 0; c < captions.size(); ++c) {
            cell(
                data, {left, 0, captions[c].second, 30}, fields[c], 10, c == 2, c == 2 ? HAlign::Left : HAlign::Center);
            left += captions[c].second;
        }
        addFooter(page, width);
    }
}

void buildDutyNotices(
    report::Report &report, const Week &week, const DutyPrintHeader &header, const QList<int> &teachers)
{
    report.clear();
    const QHash<int, int> counts = dutyCounts(week);
    QHash<QString, const PlanSitting *> sittingOf;
    for (const PlanSitting &s : week.sittings)
        sittingOf.insert(s.key(), &s);
    for (const Teacher &teacher : week.teachers) {
        // With no ids given, teachers who have at least one duty get a notice. With ids given,
        // exactly those teachers do, even one without duties, whose table is then empty. Pages
        // follow the order of the week's teachers, not of the ids.
        if (teachers.isEmpty() ? counts.value(teacher.id) == 0 : !teachers.contains(teacher.id))
            continue;
        report::Page &page = report.addPage({report::Paper::A4});
        const qreal width = page.setup().printableRect().width();
        report::Band &band = page.addTitleBand();
        qreal top = addHeading(band, width, header, u"GÖREV TEBLİĞ BELGESİ"_s) + 10;
        band.addText({0, top, width, 24},
                u"Sayın %1%2,"_s.arg(
                    teacher.name, teacher.branch.isEmpty() ? QString() : u" (" + teacher.branch + u')'))
            .setFont(11, true)
            .shrinkToFit(7);
        top += 30;
        band.addText({0, top, width, 60},
                u"Okulumuzda yapılacak ortak yazılı sınavlarda aşağıdaki oturumlarda gözetmen olarak "
                "görevlendirildiniz. Sınav başlamadan en az 15 dakika önce salonunuzda hazır bulunmanızı rica "
                "ederim."_s)
            .setFont(11)
            .setAlignment(HAlign::Justify)
            .shrinkToFit(8);
        top += 70;
        // The fixed widths add up to 400 and the exams column gets the remainder.
        const QList<std::pair<QString, qreal>> captions
            = {{u"Sıra"_s, 50}, {u"Tarih"_s, 110}, {u"Saat"_s, 90}, {u"Salon"_s, 150}, {u"Sınavlar"_s, width - 400}};
        qreal left = 0;
        for (const auto &[text, w] : captions) {
            caption(band, {left, top, w, 24}, text);
            left += w;
        }
        top += 24;
        int n = 0;
        // Sittings form the outer loop so that the rows follow the week's order, whatever order
        // the duties are stored in. A duty whose sitting is not in the week gets no row.
        for (const PlanSitting &sitting : week.sittings) {
            for (const Duty &d : week.duties) {
                if (d.teacher != teacher.id || d.sitting != sitting.key())
                    continue;
                const QStringList texts = {QString::number(++n), sitting.date, sitting.hour, d.hall, sitting.exams()};
                left = 0;
                for (qsizetype c = 0; c < captions.size(); ++c) {
                    cell(band, {left, top, captions[c].second, 24}, texts[c], 10, false,
                        c == 4 ? HAlign::Left : HAlign::Center);
                    left += captions[c].second;
                }
                // Moves everything below down by one row: five duties push the total and the
                // signature blocks down by 120.
                top += 24;
            }
        }
        // The total is the number of rows printed above, so the two agree on the page.
        band.addText({0, top + 6, width, 20}, u"Toplam görev: %1"_s.arg(n)).setFont(10, true);
        top += 60;
        const qreal half = width / 2;
        const QList<std::pair<QString, QStringList>> signers
            = {{u"Tebliğ Eden"_s, {u"Adı Soyadı:"_s, u"Unvanı: Okul Müdürü / Müdür Yardımcısı"_s, u"İmza:"_s}},
                {u"Tebellüğ Eden"_s, {teacher.name, u"Tarih: ..... / ..... / .........."_s, u"İmza:"_s}}};
        for (qsizetype s = 0; s < signers.size(); ++s) {
            // The one who serves the notice signs in the left half, the teacher in the right.
            const qreal x = s * half;
            band.addText({x, top, half, 24}, signers[s].first)
                .setFont(11, true)
                .setAlignment(HAlign::Center, VAlign::Center);
            // Lines are 26 apart below the 24 high title, starting at 30, and inset by 20 on both
            // sides so that the two blocks do not touch.
            for (qsizetype l = 0; l < signers[s].second.size(); ++l)
                band.addText({x + 20, top + 30 + l * 26, half - 40, 24}, signers[s].second[l])
                    .setFont(10)
                    .setAlignment(HAlign::Center, VAlign::Center)
                    .shrinkToFit(7);
        }
    }
}

} // namespace korvel::invigilation
