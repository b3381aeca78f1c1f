#pragma once

#include "report/Style.h"

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;
class QPaintDevice;

namespace korvel::report {

// Space kept free inside a text object's box, in 1/96 inch.
inline constexpr qreal textGapX = 2;
inline constexpr qreal textGapY = 1;

// The font of a style for a device whose painter draws in 1/96 inch: point
// sizes come out at their true size on every device.
QFont fontFor(const TextStyle &style, const QPaintDevice *device);

// The part of a box that the text itself may use: the box less the gaps and
// the style's insets.
QRectF textArea(const QRectF &box, const TextStyle &style);

// Sets a text into its box: wrapped at the box width, the extra line spacing
// between lines, aligned both ways, clipped to the box. The painter's unit is
// 1/96 inch.
void drawTextBlock(QPainter &painter, const QRectF &box, const QString &text, const TextStyle &style);

} // namespace korvel::report
