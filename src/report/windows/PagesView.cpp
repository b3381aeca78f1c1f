/*
 * Lays the sheets out in one column and paints the part that is exposed. relayout turns page sizes
 * at the current zoom into the list of sheet tops, which pageAt searches and paintEvent walks, so
 * it has to run again whenever the zoom changes. picture draws a sheet the first time it is needed
 * and keeps it by page number. The report is held by reference and must outlive the view.
 */
#include "report/windows/PagesView.h"

#include "report/Output.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace korvel::report {

namespace {

constexpr int gap = 12;
// Sheets kept drawn for quick scrolling back and forth.
constexpr int keptPictures = 12;

} // namespace

PagesView::PagesView(const PreparedReport &prepared, QWidget *parent)
    : QWidget(parent)
    , m_prepared(prepared)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    relayout();
}

void PagesView::setZoom(qreal zoom)
{
    // A resize that ends at the same zoom stops here and keeps the sheets already drawn.
    if (qFuzzyCompare(zoom, m_zoom))
        return;
    m_zoom = zoom;
    // The pictures are keyed by page alone, so those of the old zoom would otherwise be shown
    // stretched.
    m_pictures.clear();
    relayout();
    update();
}

qreal PagesView::zoomForWidth(int width) const
{
    qreal widest = 1;
    for (const PreparedPage &page : m_prepared.pages)
        widest = std::max(widest, page.setup.paperSize().width());
    // A gap is left on both sides: 1000 pixels and a widest sheet of 800 give 976 / 800 = 1.22.
    // The floor of 0.1 keeps a very narrow width from giving a zero or negative zoom.
    return std::max(0.1, (width - 2.0 * gap) / widest);
}

QSize PagesView::pageSize(int page) const
{
    const QSizeF paper = m_prepared.pages.at(page).setup.paperSize() * m_zoom;
    return QSize(int(std::lround(paper.width())), int(std::lround(paper.height())));
}

void PagesView::relayout()
{
    m_tops.clear();
    int y = gap;
    int width = 0;
    for (int i = 0; i < m_prepared.pageCount(); ++i) {
        m_tops.append(y);
        const QSize size = pageSize(i);
        y += size.height() + gap;
        width = std::max(width, size.width());
    }
    setFixedSize(width + 2 * gap, std::max(y, 2 * gap));
}

int PagesView::pageTop(int page) const
{
    return m_tops.value(page, 0);
}

int PagesView::pageAt(int y) const
{
    // Finds the last top at or above y. With tops 12 and 1024, y = 1015 lies in the gap and still
    // counts as sheet 0; y = 5, above the first sheet, is raised from -1 to 0.
    const auto it = std::upper_bound(m_tops.cbegin(), m_tops.cend(), y);
    return std::max(0, int(it - m_tops.cbegin()) - 1);
}

const QImage &PagesView::picture(int page)
{
    auto it = m_pictures.find(page);
    if (it != m_pictures.end())
        return *it;
    // Making room before the insert keeps the count within the limit. The returned reference
    // points into the hash, so use it before asking for another sheet.
    if (m_pictures.size() >= keptPictures)
        m_pictures.erase(m_pictures.begin());
    const qreal ratio = devicePixelRatioF();
    QImage image = renderPageToImage(m_prepared, page, 96.0 * m_zoom * ratio);
    image.setDevicePixelRatio(ratio);
    return *m_pictures.insert(page, std::move(image));
}

void PagesView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    if (m_prepared.pages.isEmpty())
        return;
    const int first = pageAt(event->rect().top());
    for (int i = first; i < m_prepared.pageCount() && m_tops[i] <= event->rect().bottom(); ++i) {
        const QSize size = pageSize(i);
        const QRect place((width() - size.width()) / 2, m_tops[i], size.width(), size.height());
        painter.fillRect(place.translated(3, 3), palette().color(QPalette::Shadow));
        painter.drawImage(place, picture(i));
    }
}

} // namespace korvel::report
