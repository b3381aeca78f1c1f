/*
 * Draws the prepared primitives of one sheet on any paint device. The caller runs beginSheet()
 * first to set the unit; paintPage() then moves the origin to the printable area and draws the
 * primitives in their stored order, so later ones cover earlier ones.
 */
#include "documents/Library.h"
#include "report/Output.h"
#include "report/TextBlock.h"

#include <QPaintDevice>
#include <QPainter>

namespace korvel::report {

namespace {

void drawFrame(QPainter &painter, const QRectF &box, const Frame &frame)
{
    // A pen of width 0 would still draw a hairline in Qt, so such a frame is skipped here.
    if (!frame.lines || frame.width <= 0)
        return;
    QPen pen(frame.color, frame.width);
    // Square caps run half the pen width past each end, so two separately drawn sides that meet
    // still fill their corner.
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (frame.lines == FrameLines(FrameLine::All)) {
        painter.drawRect(box);
        return;
    }
    if (frame.lines & FrameLine::Left)
        painter.drawLine(box.topLeft(), box.bottomLeft());
    if (frame.lines & FrameLine::Top)
        painter.drawLine(box.topLeft(), box.topRight());
    if (frame.lines & FrameLine::Right)
        painter.drawLine(box.topRight(), box.bottomRight());
    if (frame.lines & FrameLine::Bottom)
        painter.drawLine(box.bottomLeft(), box.bottomRight());
}

QRectF pictureBox(const QImage &image, const QRectF &box, PictureFit fit)
{
    if (fit == PictureFit::Stretch)
        return box;
    // Only shrinks, never enlarges: a 200 x 100 image in a 100 x 100 box becomes 100 x 50, centred
    // with 25 free above and below.
    QSizeF size = image.size();
    if (size.width() > box.width() || size.height() > box.height())
        size = size.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(
        box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(), size.height());
}

// Fill first, content next, frame last, so the content can't cover the border.
void drawPrimitive(QPainter &painter, const Primitive &p, const documents::Library *library)
{
    if (p.fill.isValid())
        painter.fillRect(p.box, p.fill);
    switch (p.kind) {
    case PrimitiveKind::Text:
        if (p.lines.isEmpty()) {
            drawTextBlock(painter, p.box, p.text, p.style);
        } else {
            // The text is already broken into lines; wrapping is turned off so that they aren't
            // broken a second time.
            TextStyle asSet = p.style;
            asSet.wordWrap = false;
            drawTextBlock(painter, p.box, p.lines.join(u'\n'), asSet);
        }
        break;
    case PrimitiveKind::Picture:
        if (!p.picture.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(pictureBox(p.picture, p.box, p.fit), p.picture);
        }
        break;
    case PrimitiveKind::DocumentView:
        if (library && !p.document.isEmpty()) {
            if (const documents::FirstPage *page = library->firstPage(p.document))
                page->draw(painter, p.box);
        }
        break;
    case PrimitiveKind::Rectangle:
        break;
    }
    drawFrame(painter, p.box, p.frame);
}

} // namespace

void beginSheet(QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    painter.resetTransform();
    // At 1200 dpi the scale is 12.5, so 96 units cover one inch.
    painter.scale(device->logicalDpiX() / 96.0, device->logicalDpiY() / 96.0);
}

void paintPage(QPainter &painter, const PreparedReport &prepared, int page, Documents documents)
{
    const PreparedPage &sheet = prepared.pages.at(page);
    // A null library makes drawPrimitive() skip the documents but still draw the fill and frame of
    // their views.
    const documents::Library *library = documents == Documents::Draw ? prepared.documents.get() : nullptr;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(sheet.setup.printableRect().topLeft());
    for (const Primitive &p : sheet.primitives)
        drawPrimitive(painter, p, library);
    painter.restore();
}

} // namespace korvel::report
