#pragma once

#include <QColor>
#include <QFlags>
#include <QString>

namespace korvel::report {

enum class HAlign { Left, Center, Right, Justify };
enum class VAlign { Top, Center, Bottom };

enum class FrameLine { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8, All = 15 };
Q_DECLARE_FLAGS(FrameLines, FrameLine)
Q_DECLARE_OPERATORS_FOR_FLAGS(FrameLines)

// Lines drawn along the sides of an object's box; width in 1/96 inch.
struct Frame
{
    FrameLines lines;
    qreal width = 1;
    QColor color = Qt::black;

    bool operator==(const Frame &) const = default;
};

// How a text object sets its text. The font size is in points; line spacing is
// the extra gap between two lines, in 1/96 inch.
struct TextStyle
{
    QString fontFamily = QStringLiteral("Arial");
    qreal fontSize = 10;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    qreal lineSpacing = 2;
    bool wordWrap = true;
    // Above 0: the text shrinks to fit its box, down to this size in points
    // (see TextFit.h); 0 keeps the size and cuts what does not fit.
    qreal shrinkFloor = 0;
    // Extra room kept free at the sides, in 1/96 inch, beyond the usual gap:
    // a text can keep clear of cells drawn over the ends of its box.
    qreal insetLeft = 0;
    qreal insetRight = 0;

    bool operator==(const TextStyle &) const = default;
};

// Stretch fills the box; Center keeps the picture's own size (shrunk to fit when
// larger), centred in the box, aspect ratio kept.
enum class PictureFit { Stretch, Center };

} // namespace korvel::report
