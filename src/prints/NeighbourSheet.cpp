/*
 * Fills a report with the neighbour audit of one distribution: a summary sheet with a row per hall
 * and a total, then pages of same-level pairs and seats outside the layout, then pages of arranged
 * students. The halls are audited once, and that result feeds both the summary table and the
 * left-over pages, so the two agree. The table returns where it ends, and the optional comparison
 * with a second distribution goes below it. Rows are measured before they are placed, which
 * settles their heights and the page breaks.
 */
#include "prints/NeighbourSheet.h"

#include "distribution/ArrangementAudit.h"
#include "distribution/DistributionAudit.h"
#include "distribution/NeighbourMessage.h"
#include "prints/SchoolYear.h"
#include "report/Report.h"
#include "report/SheetCheck.h"
#include "report/TextBlock.h"
#include "report/TextFit.h"

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {

using distribution::HallAudit;
using distribution::NeighbourCounts;
using distribution::NeighbourKind;
using report::FrameLine;
using report::HAlign;
using report::VAlign;

constexpr qreal pageWidth = 718; // A4 portrait inside 10 mm margins
constexpr qreal footerHeight = 18;
constexpr qreal pageHeight = 1046 - footerHeight; // above the page number
constexpr qreal titleHeight = 110;
// Space kept free under the table for the comparison: the gap of 15 and four lines of 22 take 103
// of it.
constexpr qreal rotationHeight = 110;
constexpr int hallsInOneColumn = 40;

struct Column
{
    QString heading;
    qreal share; // of the block's width
};

// A block of the table: hall, students, then one column per kind.
const Column columns[] = {{u"Salon"_s, 0.20}, {u"Öğrenci"_s, 0.12}, {{}, 0.17}, {{}, 0.17}, {{}, 0.17}, {{}, 0.17}};

// Column 2 shows the first neighbour kind and column 5 the fourth. cellsOf() walks the same list,
// so headings and counts line up; a further kind would also need its own entry in `columns`,
// because the cells index the widths one for one.
QString headingOf(int column)
{
    return column < 2 ? columns[column].heading
                      : distribution::neighbourKindText(distribution::neighbourKinds[column - 2]);
}

QStringList cellsOf(const QString &hall, int students, bool laidOut, const NeighbourCounts &counts)
{
    QStringList cells{hall, QString::number(students)};
    for (NeighbourKind kind : distribution::neighbourKinds) {
        // "3 / 12" means that 12 neighbouring pairs of this kind are occupied and 3 of them are of
        // the same level. A hall without a layout shows a word here instead of counts, but its
        // student number still stands.
        cells << (laidOut ? u"%1 / %2"_s.arg(counts.sameLevelOf(kind)).arg(counts.occupiedOf(kind)) : u"tanımsız"_s);
    }
    return cells;
}

// The two lists run in parallel: add to both together, since addTable() looks up `bold` by row
// index.
struct Table
{
    QList<QStringList> rows;
    QList<bool> bold;
};

Table tableOf(const QList<HallAudit> &audits)
{
    Table table;
    NeighbourCounts total;
    int students = 0;
    for (const HallAudit &audit : audits) {
        table.rows << cellsOf(audit.hall, audit.students, audit.laidOut, audit.counts);
        table.bold << false;
        total += audit.counts;
        students += audit.students;
    }
    // The total is passed as laid out so that it prints numbers whatever the halls are. It is
    // added even without halls, so the table has at least one row.
    table.rows << cellsOf(u"Toplam"_s, students, true, total);
    table.bold << true;
    return table;
}

// A cell's text wraps at words and shrinks to fit, never below the readable
// size unless the row's own size is smaller; what is still cut is named by
// the sheet check.
report::ReportObject &addCell(
    report::Band &band, const QRectF &box, const QString &text, qreal font, bool bold, HAlign align)
{
    return band.addText(box, text)
        .setFont(font, bold)
        .setAlignment(align, VAlign::Center)
        .shrinkToFit(std::min(font, report::readableFontSize))
        .setFrame(FrameLine::All);
}

// The height a row needs for its cells at their size, wrapped, up to three
// lines; never less than `least`.
qreal rowHeightFor(const QStringList &cells, const QList<qreal> &widths, qreal font, qreal least)
{
    report::TextStyle style;
    style.fontSize = font;
    qreal height = least;
    // Surplus cells are skipped here, but the code that draws a row indexes the widths by every
    // cell, so a row must not have more cells than there are widths.
    for (qsizetype c = 0; c < cells.size() && c < widths.size(); ++c) {
        const qreal needed = report::heightAtFloor(cells[c], widths[c], style);
        height = std::max(height, std::min(needed, report::linesHeight(style, 3) + 2 * report::textGapY));
    }
    return height;
}

// The rows fill one column of blocks, or two side by side for a big
// school, every row as high as the page allows, up to 20 units, and higher
// where a long hall name wraps; the headings take two lines. Returns where
// the table ends.
qreal addTable(report::Band &band, const Table &table, qreal top, qreal height)
{
    // The extra 1 is the total row: 40 halls make 41 rows and stay in one block, 41 halls make 42
    // rows and split into two blocks of 21.
    const int blocks = table.rows.size() > hallsInOneColumn + 1 ? 2 : 1;
    // Rounded up, so the last block may be shorter: 60 halls and the total are 61 rows, 31 on the
    // left and 30 on the right.
    const int rowsPerBlock = int((table.rows.size() + blocks - 1) / blocks);
    const qreal gap = blocks > 1 ? 10 : 0;
    const qreal blockWidth = (pageWidth - gap * (blocks - 1)) / blocks;
    // The 2 stands for the heading, which is two rows high. With 918 units and 41 rows the
    // quotient is about 21.3, so the limit of 20 applies.
    const qreal rowHeight = std::min<qreal>(20, height / (rowsPerBlock + 2));
    const qreal font = qBound<qreal>(4.5, rowHeight * 0.5, 9);
    QList<qreal> widths;
    for (const Column &column : columns)
        widths << blockWidth * column.share;
    QStringList headings;
    for (int c = 0; c < int(std::size(columns)); ++c)
        headings << headingOf(c);
    qreal end = top;
    for (int block = 0; block < blocks; ++block) {
        const int firstRow = block * rowsPerBlock;
        const int lastRow = std::min<int>(firstRow + rowsPerBlock, int(table.rows.size()));
        QList<qreal> heights;
        qreal total = 0;
        for (int r = firstRow; r < lastRow; ++r) {
            heights << rowHeightFor(table.rows[r], widths, font, rowHeight);
            total += heights.last();
        }
        // Rows grown past the page give back alike; their texts then shrink.
        const qreal room = height - 2 * rowHeight;
        // Rows at the plain row height fit by the way it was chosen, so only wrapped rows can push
        // the total past the room. With a room of 878 and a total of 1000 the scale is 0.878, and
        // a row of 20 becomes 17.56.
        const qreal scale = total > room ? room / total : 1;
        const qreal left = block * (blockWidth + gap);
        auto addRow = [&](qreal y, qreal h, const QStringList &cells, bool bold) {
            qreal x = left;
            for (int c = 0; c < cells.size(); ++c) {
                addCell(band, QRectF(x, y, widths[c], h), cells[c], font, bold, c == 0 ? HAlign::Left : HAlign::Center);
                x += widths[c];
            }
        };
        addRow(top, 2 * rowHeight, headings, true);
        qreal y = top + 2 * rowHeight;
        for (int r = firstRow; r < lastRow; ++r) {
            const qreal h = heights[r - firstRow] * scale;
            addRow(y, h, table.rows[r], table.bold[r]);
            y += h;
        }
        // The blocks can end at different heights; the lower end counts, so that what follows
        // clears both.
        end = std::max(end, y);
    }
    return end;
}

// A sheet with its number at the foot: "Sayfa 2 / 3".
report::Band &addSheet(report::Report &report)
{
    report::Page &page = report.addPage({report::Paper::A4});
    page.addPageFooterBand(footerHeight)
        .addText(QRectF(0, 2, pageWidth, footerHeight - 2), u"Sayfa [Page#] / [TotalPages#]"_s)
        .setFont(9)
        .setAlignment(HAlign::Right, VAlign::Center);
    return page.addTitleBand();
}

void addTitle(report::Band &band, const QString &dagitim, const NeighbourSheetHeader &header)
{
    const QString lines[] = {
        header.okulAdi,
        yearLine(header.sene) + u' ' + header.donem,
        u"KOMŞU DENETİMİ: "_s + dagitim,
        u"Her hücre: aynı seviyeden öğrencilerin oturduğu komşu çiftleri / iki öğrencinin oturduğu komşu çiftleri"_s,
    };
    // The lines stand at 0, 25, 50 and 75 and end at 100, which leaves 10 units before the table.
    // The third, with the distribution's name, is bold; the fourth explains the cells in smaller
    // type.
    for (int i = 0; i < 4; ++i) {
        band.addText(QRectF(0, i * 25, pageWidth, 25), lines[i])
            .setFont(i < 3 ? 12 : 8, i == 2)
            .setAlignment(HAlign::Center, VAlign::Center)
            .shrinkToFit(report::readableFontSize);
    }
}

void addRotation(report::Band &band, store::Store &store, const QString &dagitim, const QString &second, qreal top)
{
    const QStringList lines
        = distribution::rotationLines(second, distribution::compareDistributions(store, second, dagitim));
    for (int i = 0; i < lines.size(); ++i) {
        band.addText(QRectF(0, top + i * 22, pageWidth, 22), lines[i])
            .setFont(10, i == 0)
            .setAlignment(HAlign::Left, VAlign::Center);
    }
}

constexpr qreal listRowHeight = 20;
constexpr qreal listFont = 8;

// What the audit could not avoid, one row per pair or seat, so that a
// teacher can move the students by hand.
QList<QStringList> leftOverRows(const QList<HallAudit> &audits)
{
    auto student = [](const distribution::AuditedSeat &s) { return u"%1 / %2"_s.arg(s.className, s.studentNumber); };
    QList<QStringList> rows;
    for (const HallAudit &audit : audits) {
        for (const distribution::SameLevelPair &pair : audit.sameLevelPairs) {
            // Five cells, matching the headings and shares in addLeftOverPages(). The seats appear
            // as "5 - 6", in the same order as the two students after them.
            rows << QStringList{audit.hall, distribution::neighbourKindText(pair.kind),
                u"%1 - %2"_s.arg(pair.first.seat).arg(pair.second.seat), student(pair.first), student(pair.second)};
        }
        for (const distribution::AuditedSeat &seat : audit.outsideLayout) {
            // A single seat has no partner, so the fifth cell is left empty to keep the row as
            // wide as the others.
            rows << QStringList{
                audit.hall, u"Salon düzeninde yok"_s, QString::number(seat.seat), student(seat), QString()};
        }
    }
    return rows;
}

// Rows under a title and a heading row, as many pages as they need.
void addListPages(report::Report &report, const QString &title, const QStringList &headings, const QList<qreal> &shares,
    const QList<QStringList> &rows)
{
    QList<qreal> widths;
    for (const qreal share : shares)
        widths << pageWidth * share;
    // Null until the first row opens a sheet. An empty list therefore adds no page at all, not
    // even one with a bare title.
    report::Band *band = nullptr;
    qreal y = 0;
    auto addRow = [&](const QStringList &cells, bool bold) {
        const qreal h = rowHeightFor(cells, widths, listFont, listRowHeight);
        qreal x = 0;
        for (int c = 0; c < cells.size(); ++c) {
            addCell(
                *band, QRectF(x, y, widths[c], h), cells[c], listFont, bold, c == 0 ? HAlign::Left : HAlign::Center);
            x += widths[c];
        }
        y += h;
    };
    for (const QStringList &row : rows) {
        // Measured with the same arguments as in addRow, so a row that passes here takes exactly
        // the height that was checked. With a heading row of 20 the first row starts at 60, and 48
        // rows of 20 fit before 1028.
        if (!band || y + rowHeightFor(row, widths, listFont, listRowHeight) > pageHeight) {
            band = &addSheet(report);
            band->addText(QRectF(0, 0, pageWidth, 30), title)
                .setFont(11, true)
                .setAlignment(HAlign::Center, VAlign::Center)
                .shrinkToFit(report::readableFontSize);
            y = 40;
            // Has to follow the new band and the reset of `y`, because the lambda draws through
            // both.
            addRow(headings, true);
        }
        addRow(row, false);
    }
}

void addLeftOverPages(report::Report &report, const QString &dagitim, const QList<QStringList> &rows)
{
    addListPages(report, u"KURALI BOZAN KOMŞU ÇİFTLERİ VE DÜZEN DIŞI YERLER: "_s + dagitim,
        {u"Salon"_s, u"Komşuluk"_s, u"Yerler"_s, u"Öğrenci (Sınıf / Okul No)"_s, u"Öğrenci (Sınıf / Okul No)"_s},
        {0.22, 0.2, 0.14, 0.22, 0.22}, rows);
}

// Every arranged student of the distribution, met or not and why.
void addArrangementPages(report::Report &report, store::Store &store, const QString &dagitim)
{
    QList<QStringList> rows;
    for (const distribution::ArrangementCheck &check : distribution::auditArrangements(store, dagitim)) {
        // Six cells in the order of the headings below. An empty `unmet` means the arrangement is
        // met; otherwise its text is shown as the reason.
        rows << QStringList{check.hall, QString::number(check.seat),
            u"%1 / %2"_s.arg(check.className).arg(check.studentNumber), check.name, check.arrangement,
            check.unmet.isEmpty() ? u"Karşılandı"_s : u"Karşılanmadı: "_s + check.unmet};
    }
    addListPages(report, u"ÖZEL DÜZENLEMELER: "_s + dagitim,
        {u"Salon"_s, u"Yer"_s, u"Sınıf / Okul No"_s, u"Adı Soyadı"_s, u"Özel Düzenleme"_s, u"Durum"_s},
        {0.14, 0.06, 0.14, 0.2, 0.22, 0.24}, rows);
}

} // namespace

void buildNeighbourSheet(report::Report &report, store::Store &store, const QString &dagitim,
    const QString &secondDagitim, const NeighbourSheetHeader &header)
{
    report.clear();
    report::Band &band = addSheet(report);
    addTitle(band, dagitim, header);
    // 1028 - 110 leaves 918 units for the table, or 808 when a second distribution is compared.
    const qreal tableHeight = pageHeight - titleHeight - (secondDagitim.isEmpty() ? 0 : rotationHeight);
    const QList<HallAudit> audits = distribution::auditDistribution(store, dagitim);
    const qreal tableEnd = addTable(band, tableOf(audits), titleHeight, tableHeight);
    // Placed from the table's actual end, so a short table has the comparison close beneath it
    // instead of at the foot of the page.
    if (!secondDagitim.isEmpty())
        addRotation(band, store, dagitim, secondDagitim, tableEnd + 15);
    addLeftOverPages(report, dagitim, leftOverRows(audits));
    addArrangementPages(report, store, dagitim);
}

} // namespace korvel::prints
