#pragma once

#include "report/Style.h"

#include <QRectF>
#include <QString>
#include <QStringList>

namespace korvel::report {

// How a text that shrinks to fit is finally set.
struct FittedText
{
    qreal fontSize = 0;
    QStringList lines;
    bool cut = false; // even at the floor some of it did not fit and ends in "…"
};

// Fits a text into its box at the largest size from the style's own down to
// its shrink floor, in this order of preference: on its own lines (a text
// that does not wrap), then wrapped at word boundaries. Below the floor it is
// never made smaller: the lines that do not fit are dropped and the last one
// kept ends in an ellipsis. Words are never broken.
FittedText fitText(const QString &text, const QRectF &box, const TextStyle &style);

// Whether fitText sets the text whole, found at the floor alone: cheaper
// where only the answer matters.
bool fitsAtFloor(const QString &text, const QRectF &box, const TextStyle &style);

// The width of one line of text set in the style, at its own size.
qreal textWidth(const QString &line, const TextStyle &style);

// The least box height, gaps included, at which the text is set whole at its
// shrink floor in a box of this width (wrapped at words).
qreal heightAtFloor(const QString &text, qreal boxWidth, const TextStyle &style);

// The height that this many lines take at the style's size, spacing included.
qreal linesHeight(const TextStyle &style, qsizetype lines);

} // namespace korvel::report
