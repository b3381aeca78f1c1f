#pragma once

#include "report/Style.h"

#include <QRectF>
#include <QString>

class QPainter;

namespace korvel::report {

// Space kept free inside a text object's box, in 1/96 inch.
inline constexpr qreal textGapX = 2;
inline constexpr qreal textGapY = 1;

// Sets a text into its box: wrapped at the box width, the extra line spacing
// between lines, aligned both ways, clipped to the box. The painter's unit is
// 1/96 inch.
void drawTextBlock(QPainter &painter, const QRectF &box, const QString &text, const TextStyle &style);

} // namespace korvel::report
