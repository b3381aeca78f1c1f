/*
 * Lets one desk of the classroom editor be dragged or resized with the left mouse button. A press
 * records the starting place, each move applies the latest cursor step, and the release hands the
 * desk and its starting place to whoever listens.
 */
#include "rooms/windows/ClassroomDeskPanel.h"

#include "rooms/ClassroomGrid.h"

#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace korvel::rooms {

namespace {
constexpr int smallest = 20;
}

ClassroomDeskPanel::ClassroomDeskPanel(int index, QWidget *editor)
    : QLabel(editor)
{
    setObjectName(classroomDeskPanelNames::desk(index));
    resize(classroomDeskSize, classroomDeskSize);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // Needed for the palette's Window colour to be painted as the background.
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(0, 255, 0));
    setPalette(look);
}

void ClassroomDeskPanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    m_dragging = true;
    m_dragStart = pos();
    m_lastCursor = event->globalPosition().toPoint();
    raise();
}

void ClassroomDeskPanel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return QLabel::mouseMoveEvent(event);
    // Screen coordinates, because the panel moves under the cursor and local ones would shift with
    // it.
    const QPoint cursor = event->globalPosition().toPoint();
    if (event->modifiers() & Qt::ShiftModifier) {
        setCursor(Qt::SizeFDiagCursor);
        const QPoint inside = event->position().toPoint();
        // Each side is judged alone: a cursor at (50, 15) sets the width to 50 and leaves the
        // height.
        resize(inside.x() > smallest ? inside.x() : width(), inside.y() > smallest ? inside.y() : height());
    } else {
        setCursor(Qt::SizeAllCursor);
        const QPoint moved = pos() + cursor - m_lastCursor;
        // Keeps the desk from leaving the area at the left or top: x = 5 moved by -8 becomes 0.
        move(std::max(0, moved.x()), std::max(0, moved.y()));
    }
    m_lastCursor = cursor;
}

void ClassroomDeskPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return QLabel::mouseReleaseEvent(event);
    unsetCursor();
    m_dragging = false;
    emit released(this, m_dragStart);
}

} // namespace korvel::rooms
