#include "prints/ControlLists.h"

#include "distribution/DistributionRows.h"
#include "prints/CountedListRows.h"
#include "prints/ListPrints.h"
#include "prints/Logo.h"
#include "prints/SchoolYear.h"
#include "report/Report.h"
#include "report/TextBlock.h"
#include "report/TextFit.h"
#include "store/Rows.h"

#include <algorithm>
#include <cmath>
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
    // The class column has the room of "HAZIRLIK/A" at 8 points, the name
    // that of forty letters at 8, both taken from the remarks.
    {u"S.N."_s, 0, 35},
    {u"SINIF"_s, 35, 75},
    {u"O.N."_s, 110, 40},
    {u"ÖĞRENCİ ADI SOYADI"_s, 150, 300},
    {u"GİRDİ"_s, 450, 65},
    {u"GİRMEDİ"_s, 515, 65},
    {u"AÇIKLAMA"_s, 580, 170},
};
constexpr int rowHeight = countedRowHeight;
constexpr qreal listWidth = 750;
// Class cells stand 6 to a column of 50 from the left, level cells at 670,
// one below the other.
constexpr int cellsPerColumn = 6;
constexpr qreal classColumnWidth = 50;
constexpr qreal classCellHeight = 16;
constexpr qreal classCellSize = 8;
constexpr qreal levelLeft = 670;
constexpr qreal levelCellHeight = 24;
constexpr qreal headerTop = 105;
// The count cells keep this far above the header row.
constexpr qreal cellsGap = 5;
// The narrowest room the title texts keep between the count columns.
constexpr qreal narrowestTitle = 360;
constexpr qreal titleFloor = 8;
constexpr qreal cellFloor = 6;
// A class cell shrinks to this size at most before its column is made wider.
constexpr qreal classCellFloor = 7;

// A4 with side margins narrowed to what keeps the 750 units of the list
// between equal margins.
report::PageSetup countedPage()
{
    report::PageSetup setup;
    const qreal paperMm = setup.paperSize().width() / report::unitsPerMm;
    const qreal side = (paperMm - listWidth / report::unitsPerMm) / 2;
    setup.marginsMm = QMarginsF(side, 10, side, 10);
    return setup;
}

// The title texts keep clear of the count columns at the ends of the title
// block; when those leave too little room, the title moves down below them.
// The header row and the rows of page 1 move down by whole rows below the
// title and the cells.
struct TitleRoom
{
    int shiftRows = 0;
    qreal titleTop = 0;
    qreal insetLeft = 0;
    qreal insetRight = 0;
};

QString classCellText(const ClassCount &count)
{
    return count.className + u':' + count.count;
}

// 50 × 16, six a column, as many columns as stop short of the level cells;
// wider when a class name such as HAZIRLIK/A would not fit at 7 points, so
// that every cell stays whole, the columns then going on in rows below.
CountGrid classCells(const QList<ClassCount> &classes)
{
    report::TextStyle style;
    style.fontSize = classCellFloor;
    qreal width = classColumnWidth;
    for (const ClassCount &c : classes)
        width = std::max(width, std::ceil(report::textWidth(classCellText(c), style) + 2 * report::textGapX + 1));
    return {cellsPerColumn, std::max(1, int(levelLeft / width)), QSizeF(width, classCellHeight)};
}

TitleRoom titleRoom(const QList<ClassCount> &classes, qsizetype levelCells)
{
    const CountGrid grid = classCells(classes);
    const qsizetype usedColumns = (classes.size() + cellsPerColumn - 1) / cellsPerColumn;
    const qreal left = grid.cell.width() * qreal(std::min<qsizetype>(usedColumns, grid.columns));
    const qreal right = levelCells > 0 ? listWidth - levelLeft : 0;
    const qreal cellsBottom = std::max(grid.bottom(classes.size()), levelCellHeight * qreal(levelCells));
    if (listWidth - left - right >= narrowestTitle) {
        const qreal below = std::max<qreal>(0, cellsBottom + cellsGap - headerTop);
        return {int(std::ceil(below / rowHeight)), 0, left, right};
    }
    const int shiftRows = int(std::ceil((cellsBottom + cellsGap) / rowHeight));
    return {shiftRows, qreal(rowHeight * shiftRows), 0, 0};
}

// A page of the list with its footer: the hall and the sheet number, so a
// loose sheet finds its place.
report::Band &addListPage(report::Report &report, const QString &hall, const QString &hallNote)
{
    report::Page &page = report.addPage(countedPage());
    report::Band &footer = page.addPageFooterBand(18);
    footer
        .addText(QRectF(0, 2, listWidth / 2, 16),
            u"Salon: "_s + hall + (hallNote.isEmpty() ? QString() : u" - "_s + hallNote))
        .setFont(9)
        .setAlignment(HAlign::Left, VAlign::Center)
        .shrinkToFit(cellFloor);
    footer.addText(QRectF(listWidth / 2, 2, listWidth / 2, 16), u"Sayfa [Page#] / [TotalPages#]"_s)
        .setFont(9)
        .setAlignment(HAlign::Right, VAlign::Center);
    return page.addTitleBand();
}

void addTitleBlock(report::Band &band, const QString &hall, const ControlHeader &header, const TitleRoom &room)
{
    qreal top = room.titleTop;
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
    for (const auto &c : cells) {
        band.addText(QRectF(0, top, listWidth, 24), c.text)
            .setFont(12)
            .setAlignment(HAlign::Center, VAlign::Center)
            .setFrame(c.frame)
            .setInsets(room.insetLeft, room.insetRight)
            .shrinkToFit(titleFloor);
        top += 24;
    }
}

void addRow(report::Band &band, int top, const QStringList &texts, const QColor &fill = {})
{
    for (int c = 0; c < int(std::size(columns)); ++c) {
        report::ReportObject &cell
            = band.addText(QRectF(columns[c].left, top, columns[c].width, rowHeight), texts.value(c))
                  .setFont(10)
                  .setAlignment(HAlign::Left, VAlign::Center)
                  .setFrame(FrameLine::All)
                  .setWordWrap(false)
                  .shrinkToFit(cellFloor);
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

// A level cell wraps "HAZIRLIK. Sınıf : 13" onto two lines rather than cut it.
void addCounts(report::Band &band, const QList<ClassCount> &classes, const QList<LevelTotal> &levels)
{
    const report::FrameLines sides = FrameLine::Left | FrameLine::Right | FrameLine::Bottom;
    const CountGrid grid = classCells(classes);
    for (int m = 0; m < classes.size(); ++m) {
        band.addText(grid.cellBox(m), classCellText(classes[m]))
            .setFont(classCellSize)
            .setAlignment(HAlign::Left, VAlign::Center)
            .setFrame(sides)
            .setWordWrap(false)
            .shrinkToFit(cellFloor);
    }
    for (int e = 0; e < levels.size(); ++e) {
        band.addText(QRectF(levelLeft, levelCellHeight * e, listWidth - levelLeft, levelCellHeight),
                levels[e].level + u". Sınıf : "_s + QString::number(levels[e].total))
            .setFont(10)
            .setAlignment(HAlign::Left, VAlign::Center)
            .setFrame(sides)
            .shrinkToFit(cellFloor);
    }
}

void addTickSquares(report::Band &band, int rowTop)
{
    band.addRectangle(QRectF(475, rowTop + 3, 15, 15));
    band.addRectangle(QRectF(540, rowTop + 3, 15, 15));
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
    const store::Rows &rows, const QString &hall, const ControlHeader &header, const QImage &logo,
    const SheetCode &hallCode, const ArrangementMarks &marks)
{
    const QString file = controlListTemplate(paper);
    report.clear();
    report.loadTemplate(templateFolder, file);
    report.setDataSet(listDataSet, withRemarks(rows, marks.remarks));
    report.setVariable(u"baslik"_s, yearLine(header.schoolYear));
    report.setVariable(u"okul_adi"_s, header.schoolName);
    report.setVariable(u"baslik2"_s, hall + u" SINIFINDA YAPILAN "_s + header.term);
    report.setVariable(u"baslik3"_s, header.exam + u" KONTROL LİSTESİ "_s);
    report.setVariable(u"sinif1"_s, marks.hallNote.isEmpty() ? hall : hall + u" - "_s + marks.hallNote);
    putPicture(report, file, u"Picture1"_s, logo);
    if (hallCode.distribution.isEmpty())
        return;
    report.setSheetFinisher([hallCode, paper = paperItems().contains(paper) ? paper : paperItems().first()](
                                QList<report::PreparedPage> &sheets) {
        for (int i = 0; i < sheets.size(); ++i) {
            SheetCode code = hallCode;
            code.sheet = i + 1;
            code.paper = paper;
            for (report::Primitive &p : sheets[i].primitives) {
                if (p.name == sheetCodeObject && p.kind == report::PrimitiveKind::Picture)
                    p.picture = qrCodeImage(sheetCodeText(code));
            }
        }
    });
}

void buildCountedList(report::Report &report, store::Store &store, const QString &distribution, const QString &hall,
    const ControlHeader &header, ScratchTable scratch)
{
    const store::Rows students = distribution::hallPlacements(store, distribution, hall);
    const QList<ClassCount> sorted = sortedClassCounts(store, students, scratch);

    const QList<LevelTotal> levels = levelTotals(sorted, LevelKey::WholeNumber);
    const TitleRoom room = students.isEmpty() ? TitleRoom{} : titleRoom(sorted, levels.size());
    const int shift = rowHeight * room.shiftRows;

    report.clear();
    const ArrangementMarks marks = arrangementMarks(store, hall);
    std::vector<report::Band *> bands{&addListPage(report, hall, marks.hallNote)};
    addTitleBlock(*bands.front(), hall, header, room);
    addHeaderRow(*bands.front(), int(headerTop) + shift);
    if (students.isEmpty())
        return;
    addCounts(*bands.front(), sorted, levels);

    for (int i = 0; i < students.recordCount(); ++i) {
        const RowPlace place = countedRowPlace(i + 1, room.shiftRows);
        while (int(bands.size()) <= place.page) {
            bands.push_back(&addListPage(report, hall, marks.hallNote));
            addHeaderRow(*bands.back(), laterHeaderTop);
        }
        report::Band &band = *bands[place.page];
        addRow(band, place.top,
            {QString::number(i + 1), students.textAt(i, 1), students.textAt(i, 2), students.textAt(i, 0), QString(),
                QString(), marks.remarks.value(students.at(i, 2).toLongLong())});
        addTickSquares(band, place.top);
    }
}

} // namespace korvel::prints
