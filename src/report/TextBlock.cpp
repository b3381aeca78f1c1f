/*
 * Lays out and paints one text inside its box, in units of 1/96 inch. fontFor() and textArea() fix
 * the font and the usable area, and are shared so that measuring code can work with the same
 * values as drawTextBlock().
 */
#include "report/TextBlock.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace korvel::report {

// Point sizes are turned into pixels with the device's resolution and then
// scaled by the painter: this size comes out at the true size on every device.
QFont fontFor(const TextStyle &style, const QPaintDevice *device)
{
    QFont font(style.fontFamily);
    // At 600 dots per inch 10 points become 10 * 96 / 600 = 1.6, which the device turns into 13.33
    // pixels. Drawn as 1/96 inch units, these are 10 points again.
    font.setPointSizeF(style.fontSize * 96.0 / device->logicalDpiY());
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QRectF textArea(const QRectF &box, const TextStyle &style)
{
    return box.adjusted(textGapX + style.insetLeft, textGapY, -textGapX - style.insetRight, -textGapY);
}

namespace {

Qt::Alignment horizontal(HAlign align)
{
    switch (align) {
    case HAlign::Center:
        return Qt::AlignHCenter;
    case HAlign::Right:
        return Qt::AlignRight;
    case HAlign::Justify:
        return Qt::AlignJustify;
    case HAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

void drawTextBlock(QPainter &painter, const QRectF &box, const QString &text, const TextStyle &style)
{
    const QRectF area = textArea(box, style);
    if (text.isEmpty() || area.width() <= 0)
        return;
    QString lines = text;
    lines.replace(u"\r\n"_s, QStringLiteral("\n"));
    // QTextLayout starts a new line at a line separator, not at '\n'. The "\r\n" pairs go first,
    // or a '\r' would be left at the line ends.
    lines.replace(u'\n', QChar::LineSeparator);

    QTextLayout layout(lines, fontFor(style, painter.device()), painter.device());
    QTextOption option(horizontal(style.hAlign));
    option.setWrapMode(style.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);

    const qreal width = area.width();
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The gap goes between lines only, so nothing is added before the first.
        if (height > 0)
            height += style.lineSpacing;
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();

    qreal top = area.top();
    const qreal room = area.height();
    // A text higher than the room gives a negative offset: with room 20 and height 30, centring
    // starts 5 above the area. The clip below cuts what leaves the box.
    if (style.vAlign == VAlign::Center)
        top += (room - height) / 2;
    else if (style.vAlign == VAlign::Bottom)
        top += room - height;

    painter.save();
    // Intersecting keeps a clip the caller has set, and restore() gives back its clip and pen.
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setPen(style.color);
    layout.draw(&painter, QPointF(area.left(), top));
    painter.restore();
}

} // namespace korvel::report
