/*
 * Loads the first page of a PDF through Poppler and paints it, centred and in proportion, into a
 * given box. load hands out an object after checking document and page, so the other methods use
 * both without checks.
 */
#include "documents/FirstPage.h"

#include <QPainter>
#include <poppler-qt6.h>

namespace korvel::documents {

QRectF fitInside(const QSizeF &content, const QRectF &box)
{
    // An empty page or box gives an empty rectangle, which draw takes as nothing to paint.
    // Otherwise a 100 by 200 page in a 300 by 300 box becomes 150 by 300, 75 from the left.
    if (content.isEmpty() || box.isEmpty())
        return {};
    const QSizeF scaled = content.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.left() + (box.width() - scaled.width()) / 2, box.top() + (box.height() - scaled.height()) / 2,
        scaled.width(), scaled.height());
}

FirstPage::FirstPage(QString pdfPath, std::unique_ptr<Poppler::Document> document)
    : m_pdfPath(std::move(pdfPath))
    , m_document(std::move(document))
    , m_page(m_document->page(0))
{
}

FirstPage::~FirstPage() = default;

std::unique_ptr<FirstPage> FirstPage::load(const QString &pdfPath)
{
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdfPath);
    if (!document || document->isLocked() || document->numPages() < 1)
        return nullptr;
    document->setRenderBackend(Poppler::Document::QPainterBackend);
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    std::unique_ptr<FirstPage> page(new FirstPage(pdfPath, std::move(document)));
    // draw divides by the page width, so an empty page is refused here.
    if (!page->m_page || page->size().isEmpty())
        return nullptr;
    return page;
}

QSizeF FirstPage::size() const
{
    return m_page->pageSizeF();
}

int FirstPage::pageCount() const
{
    return m_document->numPages();
}

QRectF FirstPage::fitted(const QRectF &box) const
{
    return fitInside(size(), box);
}

void FirstPage::draw(QPainter &painter, const QRectF &box) const
{
    // Poppler's painter backend replaces the painter's world transform with its
    // own, built from the resolution only. So the fitted box is worked out in
    // device pixels, the resolution does the scaling, and the view transform
    // (which Poppler leaves alone) moves the page into place.
    const QRectF device = painter.combinedTransform().mapRect(fitted(box));
    if (device.isEmpty())
        return;
    const QPoint origin = device.topLeft().toPoint();
    // PDF sizes are in points, 72 to the inch: a page 595 points wide on 1190 pixels needs 144
    // dpi.
    const qreal resolution = 72.0 * device.width() / size().width();
    painter.save();
    painter.resetTransform();
    const QRect deviceRect(QPoint(0, 0),
        painter.device() ? QSize(painter.device()->width(), painter.device()->height()) : device.size().toSize());
    // Window and viewport are equal in size, so they shift the page by origin without scaling it.
    painter.setWindow(deviceRect);
    painter.setViewport(deviceRect.translated(origin));
    // Intersecting keeps the caller's own clip in force.
    painter.setClipRect(QRectF(QPointF(0, 0), device.size()), Qt::IntersectClip);
    m_page->renderToPainter(&painter, resolution, resolution);
    painter.restore();
}

} // namespace korvel::documents
