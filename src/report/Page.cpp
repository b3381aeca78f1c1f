/*
 * Builds the design of a report page in memory; nothing is drawn here. A page appends bands, a
 * band appends objects, and the add methods return a reference to the new element so the caller
 * can go on setting it up.
 */
#include "report/Page.h"

#include <algorithm>

namespace korvel::report {

Band::Band(BandKind kind, qreal height, QString dataSet)
    : m_kind(kind)
    , m_height(height)
    , m_dataSet(std::move(dataSet))
{
}

qreal Band::effectiveHeight() const
{
    // A height of zero or less counts as not set. With visible objects ending at 18 and 30 and a
    // hidden one at 50, the result is 30; a band with no visible objects gives 0.
    if (m_height > 0)
        return m_height;
    qreal lowest = 0;
    for (const ReportObject &object : m_objects) {
        if (object.visible)
            lowest = std::max(lowest, object.box.bottom());
    }
    return lowest;
}

ReportObject &Band::add(ReportObject object)
{
    m_objects.push_back(std::move(object));
    return m_objects.back();
}

ReportObject &Band::addText(const QRectF &box, const QString &text)
{
    ReportObject object;
    object.kind = ObjectKind::Text;
    object.box = box;
    object.text = text;
    return add(std::move(object));
}

ReportObject &Band::addPicture(const QRectF &box, const QImage &image, PictureFit fit)
{
    ReportObject object;
    object.kind = ObjectKind::Picture;
    object.box = box;
    object.picture = image;
    object.fit = fit;
    return add(std::move(object));
}

ReportObject &Band::addRectangle(const QRectF &box, FrameLines lines)
{
    ReportObject object;
    object.kind = ObjectKind::Rectangle;
    object.box = box;
    // Only the choice of lines is set; the frame's width and colour keep their defaults until the
    // caller changes them.
    object.frame.lines = lines;
    return add(std::move(object));
}

ReportObject &Band::addDocumentView(const QRectF &box, const QString &documentPath)
{
    ReportObject object;
    object.kind = ObjectKind::DocumentView;
    object.box = box;
    // With an empty path the view keeps its place and frame, but no document is drawn in it.
    object.document = documentPath;
    return add(std::move(object));
}

Page::Page(PageSetup setup)
    : m_setup(setup)
{
}

Band &Page::addTitleBand(qreal height)
{
    return m_bands.emplace_back(BandKind::Title, height);
}

Band &Page::addPageHeaderBand(qreal height)
{
    return m_bands.emplace_back(BandKind::PageHeader, height);
}

Band &Page::addPageFooterBand(qreal height)
{
    return m_bands.emplace_back(BandKind::PageFooter, height);
}

Band &Page::addDataBand(const QString &dataSet, qreal height)
{
    return m_bands.emplace_back(BandKind::Data, height, dataSet);
}

} // namespace korvel::report
