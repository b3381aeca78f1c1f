#include "prints/ControlLists.h"

#include "prints/CountedListRows.h"
#include "prints/DistributionRows.h"
#include "prints/ListPrints.h"
#include "prints/Logo.h"
#include "prints/SchoolYear.h"
#include "report/Report.h"
#include "store/Rows.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {

using report::FrameLine;
using report::HAlign;
using report::VAlign;

struct Column
{
    QString caption;
    int left;
    int width;
};

const Column columns[] = {
    {u"S.N."_s, 0, 35},     {u"SINIF"_s, 35, 55},    {u"O.N."_s, 90, 40},       {u"ÖĞRENCİ ADI SOYADI"_s, 130, 250},
    {u"GİRDİ"_s, 380, 65}, {u"GİRMEDİ"_s, 445, 65}, {u"AÇIKLAMA"_s, 510, 240},
};
constexpr int rowHeight = 20;

void addTitleBlock(report::Band &band, const QString &hall, const ControlHeader &header)
{
    const struct
    {
        QString text;
        report::FrameLines frame;
    } cells[] = {
        {yearLine(header.schoolYear), FrameLine::Left | FrameLine::Right | FrameLine::Top},
        {header.schoolName, FrameLine::Left | FrameLine::Right},
        {hall + u" SINIFINDA YAPILAN "_s + header.term, FrameLine::Left | FrameLine::Right},
        {header.exam + u" KONTROL LİSTESİ"_s, FrameLine::Left | FrameLine::Right | FrameLine::Bottom},
    };
    int top = 0;
    for (const auto &c : cells) {
        band.addText(QRectF(0, top, 750, 24), c.text)
            .setFont(12)
            .setAlignment(HAlign::Center, VAlign::Center)
            .setFrame(c.frame);
        top += 24;
    }
}

void addRow(report::Band &band, int top, const QStringList &texts, const QColor &fill = {})
{
    for (int c = 0; c < int(std::size(columns)); ++c) {
        report::ReportObject &cell =
            band.addText(QRectF(columns[c].left, top, columns[c].width, rowHeight), texts.value(c))
                .setFont(10)
                .setAlignment(HAlign::Left, VAlign::Center)
                .setFrame(FrameLine::All);
        if (fill.isValid())
            cell.setFill(fill);
    }
}

void addHeaderRow(report::Band &band, int top)
{
    QStringList captions;
    for (const Column &c : columns)
        captions.append(c.caption);
    addRow(band, top, captions, QColor(0xC0, 0xC0, 0xC0));
}

void addCounts(report::Band &band, const QList<ClassCount> &classes, const QList<LevelTotal> &levels)
{
    const report::FrameLines sides = FrameLine::Left | FrameLine::Right | FrameLine::Bottom;
    for (int m = 0; m < classes.size(); ++m) {
        band.addText(QRectF(50 * (m / 6), 16 * (m % 6), 50, 16), classes[m].className + u':' + classes[m].count)
            .setFont(8)
            .setAlignment(HAlign::Left, VAlign::Center)
            .setFrame(sides);
    }
    for (int e = 0; e < levels.size(); ++e) {
        band.addText(QRectF(670, 24 * (e % 6), 80, 24),
                     levels[e].level + u". Sınıf : "_s + QString::number(levels[e].total))
            .setFont(10)
            .setAlignment(HAlign::Left, VAlign::Center)
            .setFrame(sides);
    }
}

void addTickSquares(report::Band &band, int rowTop)
{
    band.addRectangle(QRectF(405, rowTop + 3, 15, 15));
    band.addRectangle(QRectF(470, rowTop + 3, 15, 15));
}

} // namespace

QStringList paperItems()
{
    return {u"A4"_s, u"A5"_s};
}

QString controlListTemplate(const QString &paper)
{
    return paper == u"A5"_s ? u"kontrol_listesi_a5.fr3"_s : u"kontrol_listesi.fr3"_s;
}

void buildControlList(report::Report &report, const QString &templateFolder, const QString &paper,
                      const store::Rows &rows, const QString &hall, const ControlHeader &header,
                      const QImage &logo)
{
    const QString file = controlListTemplate(paper);
    report.clear();
    report.loadTemplate(templateFolder, file);
    report.setDataSet(listDataSet, rows);
    report.setVariable(u"baslik"_s, yearLine(header.schoolYear));
    report.setVariable(u"okul_adi"_s, header.schoolName);
    report.setVariable(u"baslik2"_s, hall + u" SINIFINDA YAPILAN "_s + header.term);
    report.setVariable(u"baslik3"_s, header.exam + u" KONTROL LİSTESİ "_s);
    report.setVariable(u"sinif1"_s, hall);
    putPicture(report, file, u"Picture1"_s, logo);
}

void buildCountedList(report::Report &report, store::Store &store, const QString &distribution, const QString &hall,
                      const ControlHeader &header, ScratchTable scratch)
{
    const store::Rows students = hallPlacements(store, distribution, hall);
    const QList<ClassCount> sorted = sortedClassCounts(store, students, scratch);

    report.clear();
    std::vector<report::Band *> bands{&report.addPage().addTitleBand()};
    addTitleBlock(*bands.front(), hall, header);
    addHeaderRow(*bands.front(), 105);
    if (students.isEmpty())
        return;
    addCounts(*bands.front(), sorted, levelTotals(sorted, LevelKey::WholeNumber));

    for (int i = 0; i < students.recordCount(); ++i) {
        const RowPlace place = countedRowPlace(i + 1);
        while (int(bands.size()) <= place.page) {
            bands.push_back(&report.addPage().addTitleBand());
            addHeaderRow(*bands.back(), laterHeaderTop);
        }
        report::Band &band = *bands[place.page];
        addRow(band, place.top,
               {QString::number(i + 1), students.textAt(i, 1), students.textAt(i, 2), students.textAt(i, 0)});
        addTickSquares(band, place.top);
    }
}

} // namespace korvel::prints
