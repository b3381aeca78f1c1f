/*
 * Turns the stored attendance rows marked as not present into a printable list. The rows are read,
 * sorted in memory, numbered, and given to the report as a named data set; then the bands are laid
 * out around it. One column table supplies the field names, captions and positions, so the values
 * in a row have to follow that table's order.
 */
#include "attendance/AbsenteeList.h"

#include "report/Report.h"
#include "store/Store.h"
#include "store/TurkishOrder.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::attendance {

namespace {

using report::FrameLine;
using report::HAlign;
using report::VAlign;

constexpr qreal width = 718;
constexpr qreal rowHeight = 20;
const QString rowsName = u"girmeyenler"_s;

struct Column
{
    QString caption;
    QString field;
    qreal left;
    qreal width;
};

// The columns join without gaps and fill the page width: the last starts at 618 and is 100 wide,
// which gives 718. Widening one means moving those to its right and taking the space from another.
const Column columns[] = {
    {u"S.N."_s, u"sira"_s, 0, 40},
    {u"SINIF"_s, u"sinif"_s, 40, 70},
    {u"O.N."_s, u"ogr_no"_s, 110, 70},
    {u"ÖĞRENCİ ADI SOYADI"_s, u"ogr_adi"_s, 180, 308},
    {u"SALON"_s, u"salon"_s, 488, 130},
    {u"LİSTE SAYFASI"_s, u"sayfa"_s, 618, 100},
};

// The control list's own sheet; attendance stored before sheets were kept names the scan's page.
QString sheetText(const store::Rows &stored, int row)
{
    const qint64 sheets = stored.numberAt(row, u"liste_sayfa_sayisi"_s);
    // With 2 sheets and sheet 1 the text is "Sayfa 1 / 2"; with a count of 0 and scan page 5 it is
    // "taramada 5".
    if (sheets > 0)
        return u"Sayfa %1 / %2"_s.arg(stored.numberAt(row, u"liste_sayfasi"_s)).arg(sheets);
    return u"taramada %1"_s.arg(stored.numberAt(row, u"sayfa"_s));
}

} // namespace

int buildAbsenteeList(report::Report &report, store::Store &store, const QString &distribution, AbsenteeOrder order,
    const AbsenteeListHeader &heading)
{
    const store::Rows stored = store.query(u"SELECT sinif, ogr_no, ogr_adi, salon, sayfa, liste_sayfasi, "
                                           u"liste_sayfa_sayisi FROM yoklama WHERE dagitim_adi = ? AND girdi = ?"_s,
        {distribution, false});
    QList<QVariantList> rows;
    // The first value stays empty until the order is known. Cells are read by their position in
    // the SELECT, so the two have to change together.
    for (int i = 0; i < stored.recordCount(); ++i)
        rows.append({QString(), stored.textAt(i, 0), stored.at(i, 1), stored.textAt(i, 2), stored.textAt(i, 3),
            sheetText(stored, i)});
    // Positions in the built row, where 0 is the serial number: 1 is the class, 4 the hall.
    const int group = order == AbsenteeOrder::ByClass ? 1 : 4;
    const store::TurkishOrder before;
    std::stable_sort(rows.begin(), rows.end(), [group, &before](const QVariantList &a, const QVariantList &b) {
        const QString x = a[group].toString();
        const QString y = b[group].toString();
        // When neither text comes before the other they count as equal, and the school number
        // decides. It is compared as a number, so 9 comes before 10.
        if (before(x, y) || before(y, x))
            return before(x, y);
        return a[2].toLongLong() < b[2].toLongLong();
    });
    // Numbered after the sort, so that the serial numbers run from 1 down the printed list.
    for (int i = 0; i < rows.size(); ++i)
        rows[i][0] = QString::number(i + 1);
    QStringList fields;
    for (const Column &c : columns)
        fields.append(c.field);

    report.clear();
    report.setDataSet(rowsName, store::Rows(fields, rows));
    report::Page &page = report.addPage();
    report::Band &title = page.addTitleBand();
    title.addText(QRectF(0, 0, width, 20), heading.yearLine)
        .setFont(11)
        .setAlignment(HAlign::Center, VAlign::Center)
        .shrinkToFit(7);
    title.addText(QRectF(0, 20, width, 24), heading.schoolName)
        .setFont(13, true)
        .setAlignment(HAlign::Center, VAlign::Center)
        .shrinkToFit(7);
    title.addText(QRectF(0, 44, width, 26), absenteeListTitle).setFont(14).setAlignment(HAlign::Center, VAlign::Center);
    title
        .addText(QRectF(0, 70, width, 22),
            distribution + (order == AbsenteeOrder::ByClass ? u" - Sınıflara Göre"_s : u" - Salonlara Göre"_s))
        .setFont(11)
        .setAlignment(HAlign::Center, VAlign::Center)
        .shrinkToFit(7);
    // The column captions close the title on the first sheet and head every later one.
    report::Band &header = page.addPageHeaderBand(rowHeight);
    // The first sheet has its captions in the title band, at 98, just below the line that ends at
    // 92; without this they would appear there twice.
    header.setOnFirstSheet(false);
    report::Band &data = page.addDataBand(rowsName, rowHeight);
    for (const Column &c : columns) {
        for (const auto &[band, top] : {std::pair{&title, 98.0}, std::pair{&header, 0.0}}) {
            band->addText(QRectF(c.left, top, c.width, rowHeight), c.caption)
                .setFont(9)
                .setAlignment(HAlign::Center, VAlign::Center)
                .setFrame(FrameLine::All)
                .setFill(QColor(0xC0, 0xC0, 0xC0));
        }
        // The bracketed field name, such as "[sinif]", ties the cell to that field of the data
        // set.
        data.addText(QRectF(c.left, 0, c.width, rowHeight), u"["_s + c.field + u"]"_s)
            .setFont(10)
            .setAlignment(c.field == u"ogr_adi"_s ? HAlign::Left : HAlign::Center, VAlign::Center)
            .setFrame(FrameLine::All)
            .setWordWrap(false)
            .shrinkToFit(6);
    }
    report::Band &footer = page.addPageFooterBand(18);
    footer.addText(QRectF(0, 2, width, 16), u"Sayfa [Page#] / [TotalPages#]"_s)
        .setFont(9)
        .setAlignment(HAlign::Right, VAlign::Center);
    // With nobody absent this is 0, and the report still holds its headings.
    return int(rows.size());
}

} // namespace korvel::attendance
