/*
 * Reads the seated students of a distribution from `tablo` and lays them out as labels on A4 label
 * sheets. deskLabels() fetches the rows; buildDeskLabels() takes them in the same order, places
 * each by the sheet's grid and has addLabel() draw the photo and four lines of text. Grids are in
 * millimetres and become report units only when a label's rectangle is made.
 */
#include "examweek/DeskLabels.h"

#include "prints/PictureList.h"
#include "registry/Placeholders.h"
#include "report/Report.h"
#include "report/SheetCheck.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::examweek {

namespace {

using report::FrameLine;
using report::HAlign;
using report::VAlign;

// A label sheet's grid in millimetres from the paper's top-left.
struct Grid
{
    int columns;
    int rows;
    qreal top, left, width, height, columnPitch, rowPitch;
};

// The values follow Grid's field order, top before left. The 2 × 7 grid fills A4 exactly: 4.65 +
// 101.6 + 99.1 + 4.65 = 210 mm across and 15.15 + 7 × 38.1 + 15.15 = 297 mm down.
Grid gridOf(LabelSheet sheet)
{
    if (sheet == LabelSheet::TwoBySeven)
        return {2, 7, 15.15, 4.65, 99.1, 38.1, 101.6, 38.1};
    return {3, 8, 0.5, 0, 70, 37, 70, 37};
}

constexpr qreal inset = 4 * report::unitsPerMm; // no text nearer the label's edge

void addLabel(report::Band &band, const QRectF &label, const DeskLabel &desk, const prints::PhotoFolder &photos,
    QStringList &unreadable)
{
    QRectF text = label.adjusted(inset, inset, -inset, -inset);
    if (const QString path = photos.find(desk.number); !path.isEmpty()) {
        // The photo takes the full inner height and 0.8 of it as width: 29 mm by 23.2 mm on a 37
        // mm label.
        const QRectF photoBox(text.left(), text.top(), text.height() * 0.8, text.height());
        const QImage photo = prints::readPictureForBox(path, photoBox.size());
        if (photo.isNull())
            unreadable << u"%1 %2"_s.arg(desk.number, desk.name);
        else
            band.addPicture(photoBox, photo, report::PictureFit::Center);
        // The text moves right even when the photo could not be read, which leaves its place
        // blank.
        text.setLeft(photoBox.right() + 6);
    }
    // The four lines take 1.4 + 1 + 1 + 1.6 = 5 parts and so fill the height exactly; if one share
    // changes, the tops below it must follow.
    const qreal line = text.height() / 5;
    band.addText(QRectF(text.left(), text.top(), text.width(), line * 1.4), desk.name)
        .setFont(10, true)
        .shrinkToFit(report::readableFontSize)
        .setAlignment(HAlign::Left, VAlign::Center);
    band.addText(QRectF(text.left(), text.top() + line * 1.4, text.width(), line),
            u"No: %1   Sınıf: %2"_s.arg(desk.number, desk.className))
        .setFont(9)
        .shrinkToFit(report::readableFontSize)
        .setAlignment(HAlign::Left, VAlign::Center);
    band.addText(QRectF(text.left(), text.top() + line * 2.4, text.width(), line), u"Salon: "_s + desk.hall)
        .setFont(9)
        .shrinkToFit(report::readableFontSize)
        .setAlignment(HAlign::Left, VAlign::Center);
    band.addText(QRectF(text.left(), text.top() + line * 3.4, text.width(), line * 1.6), u"Sıra No: "_s + desk.seat)
        .setFont(14, true)
        .shrinkToFit(report::readableFontSize)
        .setAlignment(HAlign::Left, VAlign::Center);
}

} // namespace

QStringList labelSheetItems()
{
    return {u"3 × 8 (70 × 37 mm)"_s, u"2 × 7 (99,1 × 38,1 mm)"_s};
}

QList<DeskLabel> deskLabels(store::Store &store, const QString &distribution, const QString &hall)
{
    // The columns stand in the order of DeskLabel's fields, since the rows are read by position.
    QString sql = u"select ogr_adi, ogr_no, sinif, salon, yer_no from tablo where dagitim_adi = ?"_s;
    QVariantList values{distribution};
    if (!hall.isEmpty()) {
        sql += u" and salon = ?"_s;
        values << hall;
    }
    const store::Rows rows = store.query(sql + u" order by dagitim_no"_s, values);
    QList<DeskLabel> labels;
    for (int row = 0; row < rows.recordCount(); ++row) {
        if (!registry::isPlaceholderSeat(rows.textAt(row, 0)))
            labels.append({rows.textAt(row, 0), rows.textAt(row, 1), rows.textAt(row, 2), rows.textAt(row, 3),
                rows.textAt(row, 4)});
    }
    return labels;
}

QStringList buildDeskLabels(
    report::Report &report, const QList<DeskLabel> &labels, LabelSheet sheet, const QString &photoFolder)
{
    report.clear();
    const Grid grid = gridOf(sheet);
    const qsizetype perSheet = grid.columns * grid.rows;
    const prints::PhotoFolder photos(photoFolder);
    QStringList unreadable;
    for (qsizetype first = 0; first < labels.size(); first += perSheet) {
        report::PageSetup setup;
        // The grid is measured from the paper's edge, so the page has no margins and the band is
        // as tall as the paper.
        setup.marginsMm = QMarginsF(0, 0, 0, 0);
        report::Page &page = report.addPage(setup);
        report::Band &band = page.addTitleBand(setup.paperSize().height());
        const qsizetype last = std::min(labels.size(), first + perSheet);
        for (qsizetype i = first; i < last; ++i) {
            // Labels run left to right, then down: place 7 on the 3 × 8 sheet is column 1, row 2,
            // so its corner lies 70 mm from the left and 0.5 + 74 = 74.5 mm from the top.
            const int place = int(i - first);
            const QRectF label((grid.left + (place % grid.columns) * grid.columnPitch) * report::unitsPerMm,
                (grid.top + (place / grid.columns) * grid.rowPitch) * report::unitsPerMm,
                grid.width * report::unitsPerMm, grid.height * report::unitsPerMm);
            addLabel(band, label, labels[i], photos, unreadable);
        }
    }
    return unreadable;
}

} // namespace korvel::examweek
