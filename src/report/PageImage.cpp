/*
 * Renders one sheet into an image by way of the shared sheet painter.
 */
#include "report/Output.h"

#include <QPainter>
#include <cmath>

namespace korvel::report {

QImage renderPageToImage(const PreparedReport &prepared, int page, qreal dpi)
{
    const QSizeF paper = prepared.pages.at(page).setup.paperSize() * (dpi / 96.0);
    QImage image(int(std::lround(paper.width())), int(std::lround(paper.height())), QImage::Format_RGB32);
    // Must be set before the painter starts: beginSheet() takes its scale from the image's
    // resolution. 96 dpi gives 3780 dots per metre.
    const int dotsPerMetre = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    beginSheet(painter);
    paintPage(painter, prepared, page);
    return image;
}

} // namespace korvel::report
