/*
 * Turns a page's paper, orientation and millimetre margins into Qt page types and 1/96 inch
 * measures.
 */
#include "report/PageSetup.h"

namespace korvel::report {

QPageSize PageSetup::pageSize() const
{
    switch (paper) {
    case Paper::A5:
        return QPageSize(QPageSize::A5);
    case Paper::A3:
        return QPageSize(QPageSize::A3);
    case Paper::A4:
        break;
    }
    return QPageSize(QPageSize::A4);
}

QPageLayout PageSetup::paperLayout() const
{
    // The size goes in upright and QPageLayout does the turning; a size already turned would be
    // wrong here.
    return QPageLayout(pageSize(),
        orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

QSizeF PageSetup::paperSize() const
{
    const QSizeF mm = pageSize().size(QPageSize::Millimeter);
    const QSizeF units(mm.width() * unitsPerMm, mm.height() * unitsPerMm);
    // A4 is about 793.7 x 1122.5 units upright, and the two swap for landscape.
    return orientation == Orientation::Landscape ? units.transposed() : units;
}

QRectF PageSetup::printableRect() const
{
    const QSizeF size = paperSize();
    const qreal left = marginsMm.left() * unitsPerMm;
    const qreal top = marginsMm.top() * unitsPerMm;
    const qreal right = marginsMm.right() * unitsPerMm;
    const qreal bottom = marginsMm.bottom() * unitsPerMm;
    // Upright A4 with 10 mm margins leaves about 718.1 x 1046.9 units, starting at 37.8, 37.8.
    return QRectF(left, top, size.width() - left - right, size.height() - top - bottom);
}

} // namespace korvel::report
