/*
 * Draws a hall's sheet, lays tints, crosses and frames over its desks, and turns the mouse and
 * keys into signals. It changes no seating: a drop is announced by studentDropped, and the owner
 * carries it out and calls showHall with the new state. m_chosen is the current desk, m_picked the
 * student carried by keyboard and m_pressed the desk where a drag began, all counted from 1 with 0
 * for none. Painting and hit testing both take desk boxes from boxOf, so they agree at any zoom.
 */
#include "distribution/windows/SeatBoard.h"

#include "distribution/windows/SeatBoardAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <limits>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

// Light tints that keep the sheet's black text readable.
const QList<QColor> levelTints = {QColor(80, 160, 255, 60), QColor(255, 170, 40, 70), QColor(60, 200, 90, 60),
    QColor(200, 90, 220, 55), QColor(240, 230, 40, 80), QColor(40, 200, 200, 60)};

// The limits bind a fitted zoom too: a fit of 0.1 becomes 0.2.
constexpr qreal smallestZoom = 0.2;
constexpr qreal largestZoom = 4;

} // namespace

SeatBoard::SeatBoard(QWidget *parent)
    : QWidget(parent)
{
    installSeatBoardAccessibility();
    setObjectName(seatBoardNames::board);
    setAccessibleName(u"Oturma Planı"_s);
    setFocusPolicy(Qt::StrongFocus);
}

void SeatBoard::showHall(const BoardHall &hall)
{
    m_hall = hall;
    // A carried student belonged to the former state of the hall, so the pick is dropped. The
    // chosen desk stays if its number exists: 12 survives in a hall of 30 desks and becomes 0 in
    // one of 10.
    m_picked = 0;
    if (m_chosen > deskCount())
        m_chosen = 0;
    // The zoom is the same, but the widget's size also depends on the new sheet's.
    setZoom(m_zoom);
    update();
}

QString SeatBoard::reading(int seat) const
{
    return seat >= 1 && seat <= m_hall.readings.size() ? m_hall.readings[seat - 1] : u"Sıra %1"_s.arg(seat);
}

void SeatBoard::setZoom(qreal zoom)
{
    m_zoom = std::clamp(zoom, smallestZoom, largestZoom);
    setFixedSize((QSizeF(m_hall.sheet.size()) * m_zoom).toSize());
    update();
}

qreal SeatBoard::zoomToFit(const QSize &area) const
{
    // Without a sheet there is nothing to divide by, so the present zoom stands.
    if (m_hall.sheet.isNull() || area.isEmpty())
        return m_zoom;
    // The tighter side decides: a sheet of 1000 by 1500 in an area of 800 by 600 gives 0.8 and
    // 0.4, so 0.4.
    return std::min(qreal(area.width()) / m_hall.sheet.width(), qreal(area.height()) / m_hall.sheet.height());
}

void SeatBoard::choose(int seat)
{
    m_chosen = seat;
    update();
    tellReaders(seat);
}

QRectF SeatBoard::boxOf(int seat) const
{
    // The seat must lie between 1 and deskCount(); callers check that. Desks are in report units,
    // so x = 100 at 1 dot a unit and zoom 0.5 lands on pixel 50.
    const QRectF &box = m_hall.desks[seat - 1];
    const qreal scale = m_hall.dotsPerUnit * m_zoom;
    return QRectF(box.topLeft() * scale, box.size() * scale);
}

int SeatBoard::seatAt(const QPointF &point) const
{
    for (int seat = 1; seat <= deskCount(); ++seat) {
        if (boxOf(seat).contains(point))
            return seat;
    }
    return 0;
}

QPoint SeatBoard::centreOf(int seat) const
{
    return boxOf(seat).center().toPoint();
}

QRect SeatBoard::deskRect(int seat) const
{
    return seat >= 1 && seat <= deskCount() ? boxOf(seat).toAlignedRect() : QRect();
}

void SeatBoard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size())), m_hall.sheet);
    QStringList order;
    for (const QString &level : std::as_const(m_hall.levels)) {
        if (!level.isEmpty() && !order.contains(level))
            order.append(level);
    }
    // Sorting ties a tint to the level's place among the names, not to who sits first. As text, 9,
    // 10 and 11 sort to 10, 11, 9. With six tints, a seventh level shares the first.
    order.sort();
    for (int seat = 1; seat <= deskCount() && seat <= m_hall.levels.size(); ++seat) {
        if (m_hall.levels[seat - 1].isEmpty())
            continue;
        painter.fillRect(boxOf(seat), levelTints[order.indexOf(m_hall.levels[seat - 1]) % levelTints.size()]);
    }
    for (int seat : std::as_const(m_hall.outOfUse)) {
        if (seat < 1 || seat > deskCount())
            continue;
        const QRectF box = boxOf(seat);
        painter.fillRect(box, QColor(120, 120, 120, 110));
        painter.setPen(QPen(QColor(70, 70, 70), 2));
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
    }
    painter.setBrush(Qt::NoBrush);
    // This frame stands 4 pixels out and the next one 2, so both show when the picked desk is also
    // the chosen one.
    if (m_picked > 0) {
        painter.setPen(QPen(QColor(230, 120, 0), 3, Qt::DashLine));
        painter.drawRect(boxOf(m_picked).adjusted(-4, -4, 4, 4));
    }
    if (m_chosen > 0) {
        painter.setPen(QPen(hasFocus() ? QColor(0, 90, 200) : QColor(90, 120, 170), 3));
        painter.drawRect(boxOf(m_chosen).adjusted(-2, -2, 2, 2));
    }
}

void SeatBoard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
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
    // Cleared before the signal, whose handler may ask a question and reload the hall, so no
    // half-finished drag is left over. A release on the same desk or between desks drops nothing.
    m_pressed = 0;
    const int to = seatAt(event->position());
    if (from > 0 && to > 0 && to != from)
        emit studentDropped(from, to);
}

int SeatBoard::nextDesk(int key) const
{
    if (deskCount() == 0)
        return 0;
    if (m_chosen == 0)
        return 1;
    const QPointF from = m_hall.desks[m_chosen - 1].center();
    int best = 0;
    qreal bestCost = std::numeric_limits<qreal>::max();
    for (int seat = 1; seat <= deskCount(); ++seat) {
        const QPointF step = m_hall.desks[seat - 1].center() - from;
        const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
        const qreal ahead = key == Qt::Key_Right ? step.x()
            : key == Qt::Key_Left                ? -step.x()
            : key == Qt::Key_Down                ? step.y()
                                                 : -step.y();
        // Straying sideways costs four times the distance: a desk 100 ahead in line costs 100, one
        // 50 ahead but 20 aside costs 130, so the first wins.
        const qreal aside = std::abs(across ? step.y() : step.x());
        // The desk beside in the same row (or column) first, then the nearest.
        const qreal cost = ahead + 4 * aside;
        // More than 1 unit ahead rules out the current desk and those level with it. On equal cost
        // the lower seat number stays; 0 comes back if no desk lies that way.
        if (ahead > 1 && cost < bestCost) {
            bestCost = cost;
            best = seat;
        }
    }
    return best;
}

void SeatBoard::pick(int seat)
{
    m_picked = seat;
    update();
    emit studentPicked(seat);
}

void SeatBoard::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Keypad arrows carry their own modifier and are let through; combinations with Ctrl, Shift or
    // Alt are not the board's.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return QWidget::keyPressEvent(event);
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        if (const int seat = nextDesk(key)) {
            choose(seat);
            emit deskChosen(seat);
        }
        // Taken even at the edge of the hall, so the key does not travel on to the scroll area.
        return;
    }
    const bool seated = m_chosen > 0 && m_chosen <= m_hall.levels.size() && !m_hall.levels[m_chosen - 1].isEmpty();
    if (key == Qt::Key_Space && m_chosen > 0) {
        // Space on the picked desk lets the student go. On an empty desk it does nothing, and a
        // student already picked stays picked.
        if (m_picked == m_chosen)
            pick(0);
        else if (seated)
            pick(m_chosen);
        return;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_picked > 0 && m_chosen > 0 && m_chosen != m_picked) {
        // pick(0) resets m_picked, so the seat is copied first.
        const int from = m_picked;
        pick(0);
        emit studentDropped(from, m_chosen);
        return;
    }
    if (key == Qt::Key_Escape && m_picked > 0) {
        pick(0);
        return;
    }
    QWidget::keyPressEvent(event);
}

void SeatBoard::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (m_chosen == 0 && deskCount() > 0) {
        choose(1);
        emit deskChosen(1);
    } else {
        // The chosen desk's frame has another colour with focus, so it is drawn again.
        update();
        tellReaders(m_chosen);
    }
}

void SeatBoard::tellReaders(int seat)
{
    if (seat < 1 || seat > deskCount() || !hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    // Accessible children count from 0, so seat 1 is child 0.
    event.setChild(seat - 1);
    QAccessible::updateAccessibility(&event);
}

} // namespace korvel::distribution
