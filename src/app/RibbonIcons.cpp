/*
 * Paints each ribbon icon as a white glyph on a rounded, coloured tile. pictogramIcon asks
 * drawTile for an enabled and a disabled pixmap; drawTile lays the tile, sets a white brush
 * without a pen and hands the painter to drawGlyph. The small helpers draw with whatever brush is
 * current, so the order of brush changes and shapes decides the picture. Details in the tile's own
 * colour look like holes in the white glyph on an enabled tile.
 */
#include "app/RibbonIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace korvel::app {

namespace {

// Pixels per edge. The glyphs use fixed coordinates made for 64, so changing this alone resizes
// the tile but not what is drawn on it.
constexpr int side = 64;

// Related tasks share a colour, such as green for the two distribution windows. There is no
// default case, so compilers that check switches over enums can report a new Pictogram without a
// colour.
QColor tileColour(Pictogram p)
{
    switch (p) {
    case Pictogram::Distribute:
    case Pictogram::Wizard:
        return QColor(0x2e, 0x7d, 0x32);
    case Pictogram::Halls:
    case Pictogram::Plan:
        return QColor(0x6a, 0x1b, 0x9a);
    case Pictogram::Lists:
    case Pictogram::Control:
    case Pictogram::Results:
        return QColor(0x15, 0x65, 0xc0);
    case Pictogram::Header:
    case Pictogram::FilePapers:
    case Pictogram::PrintPapers:
    case Pictogram::Selective:
        return QColor(0xef, 0x6c, 0x00);
    case Pictogram::Delete:
        return QColor(0xc6, 0x28, 0x28);
    case Pictogram::Calendar:
        return QColor(0x00, 0x83, 0x8f);
    case Pictogram::Classes:
    case Pictogram::Students:
    case Pictogram::Pictures:
        return QColor(0x45, 0x5a, 0x64);
    case Pictogram::Import:
    case Pictogram::Spreadsheet:
        return QColor(0x1b, 0x5e, 0x20);
    case Pictogram::School:
        return QColor(0x37, 0x47, 0x4f);
    case Pictogram::Help:
        return QColor(0x28, 0x35, 0x93);
    }
    // Reached only by a value outside the cases above.
    return Qt::darkGray;
}

// A round head above a rounded body, both placed from `at` and filled with the current brush. With
// at (32, 36) and scale 1.4 the head's centre is at y 23.4 with radius 7, and the body runs from y
// 33.2 to 52.8.
void person(QPainter &p, QPointF at, qreal scale)
{
    p.drawEllipse(at + QPointF(0, -9 * scale), 5 * scale, 5 * scale);
    QPainterPath body;
    body.addRoundedRect(QRectF(at.x() - 9 * scale, at.y() - 2 * scale, 18 * scale, 14 * scale), 6 * scale, 6 * scale);
    p.drawPath(body);
}

// A sheet with evenly spaced text lines; 0 lines gives a blank sheet for the caller to draw on.
void page(QPainter &p, QRectF r, int lines)
{
    p.drawRoundedRect(r, 2, 2);
    p.save();
    // Lines on a white sheet are translucent black, on another colour white. save and restore keep
    // this pen from outlining the shapes the caller draws next.
    p.setPen(QPen(p.brush().color() == Qt::white ? QColor(0, 0, 0, 110) : Qt::white, 2.5));
    // Dividing by lines + 1 keeps lines off both edges: 5 lines on a height of 44 are 7.33 apart,
    // the last one 7.33 above the bottom.
    const qreal step = r.height() / (lines + 1);
    for (int i = 1; i <= lines; ++i)
        p.drawLine(QPointF(r.left() + 5, r.top() + i * step), QPointF(r.right() - 5, r.top() + i * step));
    p.restore();
}

// Fills a 36 by 30 area from (14, 18) with equal desks, each 3 short of its cell to leave a gap.
// For 3 columns and 2 rows the cells are 12 by 15 and the desks 9 by 12.
void desks(QPainter &p, int columns, int rows)
{
    const qreal w = 36.0 / columns;
    const qreal h = 30.0 / rows;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r)
            p.drawRect(QRectF(14 + c * w, 18 + r * h, w - 3, h - 3));
    }
}

void printer(QPainter &p)
{
    p.drawRect(QRectF(20, 14, 24, 12));
    p.drawRoundedRect(QRectF(12, 26, 40, 18), 3, 3);
    // This brush stays set on return, so a caller drawing more must choose its own, as Selective
    // does.
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRect(QRectF(20, 38, 24, 14));
}

// Expects the white brush and no pen that drawTile sets. Cases may leave either changed, so the
// glyph has to be the last thing painted.
void drawGlyph(QPainter &p, Pictogram g)
{
    switch (g) {
    case Pictogram::Distribute:
        desks(p, 3, 2);
        break;
    case Pictogram::Wizard:
        desks(p, 3, 2);
        p.drawEllipse(QPointF(46, 46), 7, 7);
        break;
    case Pictogram::Halls: {
        QPainterPath door;
        door.addRect(QRectF(20, 14, 24, 38));
        p.drawPath(door);
        p.setBrush(tileColour(g));
        p.drawEllipse(QPointF(38, 34), 2.5, 2.5);
        break;
    }
    case Pictogram::Plan:
        desks(p, 2, 3);
        break;
    case Pictogram::Lists:
        page(p, QRectF(16, 10, 32, 44), 5);
        break;
    case Pictogram::Control: {
        page(p, QRectF(16, 10, 32, 44), 0);
        p.setPen(QPen(tileColour(g), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(22, 32), QPointF(29, 40), QPointF(42, 22)}));
        break;
    }
    case Pictogram::Results:
        page(p, QRectF(16, 10, 32, 44), 0);
        p.setBrush(tileColour(g));
        // The three bars share a base line at y 48: 36 + 12, 28 + 20 and 20 + 28.
        p.drawRect(QRectF(22, 36, 5, 12));
        p.drawRect(QRectF(30, 28, 5, 20));
        p.drawRect(QRectF(38, 20, 5, 28));
        break;
    case Pictogram::Header:
        page(p, QRectF(16, 10, 32, 44), 0);
        p.setBrush(tileColour(g));
        p.drawRect(QRectF(20, 14, 24, 8));
        break;
    case Pictogram::FilePapers:
        p.drawRoundedRect(QRectF(10, 20, 44, 30), 3, 3);
        p.drawRoundedRect(QRectF(10, 14, 18, 10), 2, 2);
        break;
    case Pictogram::PrintPapers:
        printer(p);
        break;
    case Pictogram::Selective:
        printer(p);
        p.setBrush(tileColour(g));
        p.drawEllipse(QPointF(32, 45), 3, 3);
        break;
    case Pictogram::Delete:
        p.drawRect(QRectF(20, 20, 24, 32));
        p.drawRect(QRectF(15, 14, 34, 5));
        p.drawRect(QRectF(27, 9, 10, 5));
        break;
    case Pictogram::Calendar:
        p.drawRoundedRect(QRectF(12, 14, 40, 38), 3, 3);
        p.setBrush(tileColour(g));
        // Two rows of four day squares; with a step of 8.5 they start at x 17, 25.5, 34 and 42.5,
        // inside the sheet's right edge at 52.
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 4; ++c)
                p.drawRect(QRectF(17 + c * 8.5, 28 + r * 10, 6, 6));
        }
        break;
    case Pictogram::Classes:
        person(p, QPointF(22, 34), 0.9);
        person(p, QPointF(42, 34), 0.9);
        person(p, QPointF(32, 40), 1.0);
        break;
    case Pictogram::Students:
        person(p, QPointF(32, 36), 1.4);
        break;
    case Pictogram::Import: {
        p.drawRect(QRectF(12, 36, 40, 14));
        QPainterPath arrow;
        arrow.moveTo(32, 40);
        arrow.lineTo(20, 26);
        arrow.lineTo(27, 26);
        arrow.lineTo(27, 10);
        arrow.lineTo(37, 10);
        arrow.lineTo(37, 26);
        arrow.lineTo(44, 26);
        arrow.closeSubpath();
        p.drawPath(arrow);
        break;
    }
    case Pictogram::Pictures:
        p.drawRect(QRectF(12, 14, 40, 36));
        // person takes the current brush, so the colour must change before the call or the figure
        // would be white on white.
        p.setBrush(tileColour(g));
        person(p, QPointF(32, 36), 0.9);
        break;
    case Pictogram::Spreadsheet:
        p.drawRect(QRectF(12, 14, 40, 36));
        p.setPen(QPen(tileColour(g), 2));
        // Lines at y 23, 32 and 41 cut the height of 36 into four rows of 9.
        for (int i = 1; i < 4; ++i)
            p.drawLine(QPointF(12, 14 + i * 9), QPointF(52, 14 + i * 9));
        p.drawLine(QPointF(26, 14), QPointF(26, 50));
        p.drawLine(QPointF(39, 14), QPointF(39, 50));
        break;
    case Pictogram::School: {
        QPainterPath roof;
        roof.moveTo(10, 26);
        roof.lineTo(32, 10);
        roof.lineTo(54, 26);
        roof.closeSubpath();
        p.drawPath(roof);
        p.drawRect(QRectF(14, 28, 36, 22));
        p.setBrush(tileColour(g));
        p.drawRect(QRectF(28, 36, 8, 14));
        break;
    }
    case Pictogram::Help: {
        // An open book.
        QPainterPath left;
        left.moveTo(31, 18);
        left.cubicTo(24, 13, 16, 13, 9, 16);
        left.lineTo(9, 48);
        left.cubicTo(16, 45, 24, 45, 31, 50);
        left.closeSubpath();
        p.drawPath(left);
        // The right page is the left one mirrored by x' = 64 - x: the inner edge at 31 lands on
        // 33, which leaves a gap of 2 for the spine.
        p.drawPath(QTransform(-1, 0, 0, 1, 64, 0).map(left));
        break;
    }
    }
}

QPixmap drawTile(Pictogram g, bool enabled)
{
    QPixmap pixmap(side, side);
    // A new pixmap's contents are undefined; without this the corners outside the rounded tile
    // could show garbage.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QColor colour = tileColour(g);
    if (!enabled)
        colour = QColor(0xb0, 0xb4, 0xba);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(2, 2, side - 4, side - 4), 12, 12);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    drawGlyph(p, g);
    return pixmap;
}

} // namespace

// Giving the Disabled pixmap as well keeps Qt from deriving a greyed one from the Normal pixmap.
QIcon pictogramIcon(Pictogram pictogram)
{
    QIcon icon;
    icon.addPixmap(drawTile(pictogram, true), QIcon::Normal);
    icon.addPixmap(drawTile(pictogram, false), QIcon::Disabled);
    return icon;
}

} // namespace korvel::app
