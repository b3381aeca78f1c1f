/*
 * Holds the sample student rows and paints them into an image in memory. The picture takes its
 * texts from plainImportSampleRows, so both show the same data. plainImportSamplePicture paints
 * the corner and row numbers first, then goes column by column, and drawCell paints each box.
 */
#include "registry/ImportSample.h"

#include <QPainter>
#include <array>

using namespace Qt::StringLiterals;

namespace korvel::registry {

namespace {

constexpr int rowHeight = 24;
constexpr int headerWidth = 36;
// Widths in pixels, one for each field of a sample row; the number of entries also decides how
// many columns are drawn.
constexpr std::array<int, 5> columnWidths{64, 64, 110, 96, 64};
// One empty row under the sample shows that the list ends at a blank class cell.
constexpr int shownRows = 4;

const QColor gridLine(0xC8, 0xC8, 0xC8);
const QColor headerFill(0xEE, 0xEE, 0xEE);

int pictureWidth()
{
    int width = headerWidth;
    for (const int column : columnWidths)
        width += column;
    // 36 + 64 + 64 + 110 + 96 + 64 is 398 + 36 = 434, and one more pixel makes room for the last
    // cell's right border.
    return width + 1;
}

void drawCell(QPainter &painter, const QRect &box, const QString &text, Qt::Alignment alignment, bool header)
{
    painter.fillRect(box, header ? headerFill : Qt::white);
    painter.setPen(gridLine);
    // With a one-pixel pen, drawRect reaches one pixel beyond the box on the right and at the
    // bottom, so neighbouring cells share a grid line.
    painter.drawRect(box);
    painter.setPen(header ? QColor(0x40, 0x40, 0x40) : Qt::black);
    painter.drawText(box.adjusted(5, 0, -5, 0), int(alignment | Qt::AlignVCenter), text);
}

} // namespace

QList<QStringList> plainImportSampleRows()
{
    return {
        {u"9/A"_s, u"101"_s, u"Ahmet"_s, u"Yılmaz"_s, u"Erkek"_s},
        {u"9/A"_s, u"102"_s, u"Ayşe"_s, u"Demir"_s, u"Kız"_s},
        {u"9/B"_s, u"215"_s, u"Mehmet Ali"_s, u"Kaya"_s, u"Erkek"_s},
    };
}

QImage plainImportSamplePicture()
{
    QImage picture(pictureWidth(), rowHeight * (shownRows + 1) + 1, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QFont font = painter.font();
    // A size in pixels keeps the text in proportion to the 24-pixel rows whatever the screen
    // resolution.
    font.setPixelSize(13);
    painter.setFont(font);

    const QList<QStringList> rows = plainImportSampleRows();
    drawCell(painter, QRect(0, 0, headerWidth, rowHeight), QString(), Qt::AlignCenter, true);
    for (int row = 1; row <= shownRows; ++row)
        drawCell(
            painter, QRect(0, row * rowHeight, headerWidth, rowHeight), QString::number(row), Qt::AlignCenter, true);
    int left = headerWidth;
    for (int column = 0; column < int(columnWidths.size()); ++column) {
        const int width = columnWidths[std::size_t(column)];
        // Column 0 becomes "A" and column 4 "E"; this sum yields single letters only.
        drawCell(painter, QRect(left, 0, width, rowHeight), QString(QChar(u'A' + column)), Qt::AlignCenter, true);
        // Numbers stand on the right of their cells, texts on the left.
        const Qt::Alignment alignment = column == 1 ? Qt::AlignRight : Qt::AlignLeft;
        for (int row = 1; row <= shownRows; ++row) {
            // Row 4 lies beyond the three samples and gets an empty text.
            const QString text = row <= rows.size() ? rows[row - 1].value(column) : QString();
            drawCell(painter, QRect(left, row * rowHeight, width, rowHeight), text, alignment, false);
        }
        left += width;
    }
    return picture;
}

} // namespace korvel::registry
