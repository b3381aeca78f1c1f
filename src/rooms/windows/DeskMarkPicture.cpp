/*
 * Draws a hall's numbered desks from a stored layout and turns left clicks into seat numbers.
 * showHall stores the layout and the seats out of use and requests a repaint. Painting, hit
 * testing and centreOf take their positions from DeskPreview::deskPosition, so a click lands on
 * the desk that was drawn. A click only emits deskClicked: the marks change when showHall is
 * called again.
 */
#include "rooms/windows/DeskMarkPicture.h"

#include "rooms/windows/DeskPreview.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace korvel::rooms {

namespace {
// Must equal the sizes in DeskPreview.cpp, since deskPosition places the desks by those.
constexpr int desk = 40;
constexpr int margin = 10;
} // namespace

DeskMarkPicture::DeskMarkPicture(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(deskMarkPictureNames::picture);
    setAccessibleName(u"Sıra Düzeni"_s);
    setCursor(Qt::PointingHandCursor);
}

void DeskMarkPicture::showHall(const std::optional<DeskLayout> &layout, const QList<int> &outOfUse)
{
    m_layout = layout;
    m_outOfUse = outOfUse;
    QSize size(0, 0);
    if (m_layout && m_layout->capacity() > 0) {
        // The last column and row fix the size: 6 desks per row in 5 rows put the far desk at
        // (230, 190), which gives 280 by 240.
        const QPoint farthest = DeskPreview::deskPosition({m_layout->desksPerRow(), qMax(1, m_layout->rows())});
        size = QSize(farthest.x() + desk + margin, farthest.y() + desk + margin);
    }
    setMinimumSize(size);
    QStringList marked;
    for (int seat : outOfUse)
        marked << QString::number(seat);
    setAccessibleDescription(
        marked.isEmpty() ? u"Kullanılmayan sıra yok"_s : u"Kullanılmıyor: "_s + marked.join(u", "_s));
    update();
}

int DeskMarkPicture::seatAt(const QPoint &point) const
{
    if (!m_layout)
        return 0;
    for (int seat = 1; seat <= m_layout->capacity(); ++seat) {
        // The gaps between rows and the aisles belong to no desk and give 0.
        if (QRect(DeskPreview::deskPosition(m_layout->place(seat)), QSize(desk, desk)).contains(point))
            return seat;
    }
    return 0;
}

QPoint DeskMarkPicture::centreOf(int seat) const
{
    // Needs a layout from showHall, since the optional is read without a test.
    return QRect(DeskPreview::deskPosition(m_layout->place(seat)), QSize(desk, desk)).center();
}

void DeskMarkPicture::paintEvent(QPaintEvent *)
{
    if (!m_layout)
        return;
    QPainter painter(this);
    for (int seat = 1; seat <= m_layout->capacity(); ++seat) {
        // One less than the desk, because drawRect with a one-pixel pen covers an extra pixel each
        // way.
        const QRect box(DeskPreview::deskPosition(m_layout->place(seat)), QSize(desk - 1, desk - 1));
        const bool out = m_outOfUse.contains(seat);
        painter.setPen(Qt::black);
        painter.setBrush(out ? QColor(170, 170, 170) : QColor(0, 255, 0));
        painter.drawRect(box);
        if (out) {
            painter.setPen(QPen(QColor(90, 90, 90), 2));
            painter.drawLine(box.topLeft() + QPoint(4, 4), box.bottomRight() - QPoint(4, 4));
            painter.drawLine(box.topRight() + QPoint(-4, 4), box.bottomLeft() + QPoint(4, -4));
            painter.setPen(Qt::black);
        }
        painter.drawText(box, Qt::AlignCenter, QString::number(seat));
    }
}

void DeskMarkPicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // Seats count from 1, so 0 can stand for a click beside the desks.
    if (const int seat = seatAt(event->position().toPoint()))
        emit deskClicked(seat);
}

} // namespace korvel::rooms
