#include "distribution/windows/SeatBoard.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

// Light tints that keep the sheet's black text readable.
const QList<QColor> levelTints = {QColor(80, 160, 255, 60), QColor(255, 170, 40, 70), QColor(60, 200, 90, 60),
    QColor(200, 90, 220, 55), QColor(240, 230, 40, 80), QColor(40, 200, 200, 60)};

} // namespace

SeatBoard::SeatBoard(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(seatBoardNames::board);
    setAccessibleName(u"Oturma Planı"_s);
}

void SeatBoard::showSheet(const QImage &sheet, qreal dotsPerUnit, const QList<QRectF> &desks, const QStringList &levels,
    const QList<int> &outOfUse)
{
    m_outOfUse = outOfUse;
    m_sheet = sheet;
    m_scale = dotsPerUnit;
    m_desks = desks;
    m_levels = levels;
    if (m_chosen > m_desks.size())
        m_chosen = 0;
    setFixedSize(m_sheet.size());
    update();
}

void SeatBoard::choose(int seat)
{
    m_chosen = seat;
    update();
}

QRectF SeatBoard::boxOf(int seat) const
{
    const QRectF &box = m_desks[seat - 1];
    return QRectF(box.topLeft() * m_scale, box.size() * m_scale);
}

int SeatBoard::seatAt(const QPointF &point) const
{
    for (int seat = 1; seat <= m_desks.size(); ++seat) {
        if (boxOf(seat).contains(point))
            return seat;
    }
    return 0;
}

QPoint SeatBoard::centreOf(int seat) const
{
    return boxOf(seat).center().toPoint();
}

void SeatBoard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_sheet);
    QStringList order;
    for (const QString &level : m_levels) {
        if (!level.isEmpty() && !order.contains(level))
            order.append(level);
    }
    order.sort();
    for (int seat = 1; seat <= m_desks.size() && seat <= m_levels.size(); ++seat) {
        if (m_levels[seat - 1].isEmpty())
            continue;
        painter.fillRect(boxOf(seat), levelTints[order.indexOf(m_levels[seat - 1]) % levelTints.size()]);
    }
    for (int seat : std::as_const(m_outOfUse)) {
        if (seat < 1 || seat > m_desks.size())
            continue;
        const QRectF box = boxOf(seat);
        painter.fillRect(box, QColor(120, 120, 120, 110));
        painter.setPen(QPen(QColor(70, 70, 70), 2));
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
    }
    if (m_chosen > 0) {
        painter.setPen(QPen(QColor(0, 90, 200), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(boxOf(m_chosen).adjusted(-2, -2, 2, 2));
    }
}

void SeatBoard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = seatAt(event->position());
    if (m_pressed > 0) {
        choose(m_pressed);
        emit deskChosen(m_pressed);
        setCursor(Qt::ClosedHandCursor);
    }
}

void SeatBoard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    unsetCursor();
    const int from = m_pressed;
    m_pressed = 0;
    const int to = seatAt(event->position());
    if (from > 0 && to > 0 && to != from)
        emit studentDropped(from, to);
}

} // namespace korvel::distribution
