/*
 * Shows one seat as a draggable square label inside its preview. A left press stores where the
 * desk was gripped, and a move with the left button held uses that grip to follow the pointer,
 * kept within the parent.
 */
#include "rooms/windows/DeskPanel.h"

#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace korvel::rooms {

namespace {
constexpr int deskSize = 40;
}

DeskPanel::DeskPanel(int seatNumber, QWidget *preview)
    : QLabel(QString::number(seatNumber), preview)
    , m_seatNumber(seatNumber)
{
    // Names count from 0: seat 1 is sira0.
    setObjectName(deskPanelNames::desk(seatNumber - 1));
    setFixedSize(deskSize, deskSize);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // Without this the lime Window colour would not be painted.
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(0, 255, 0));
    look.setColor(QPalette::WindowText, Qt::black);
    setPalette(look);
    setCursor(Qt::OpenHandCursor);
}

void DeskPanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    m_grab = event->position();
    raise();
}

void DeskPanel::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return QLabel::mouseMoveEvent(event);
    const QPoint wanted = mapToParent((event->position() - m_grab).toPoint());
    const QWidget *preview = parentWidget();
    // qMax keeps the upper bound from falling below 0 when the preview is smaller than a desk.
    move(qBound(0, wanted.x(), qMax(0, preview->width() - width())),
        qBound(0, wanted.y(), qMax(0, preview->height() - height())));
}

} // namespace korvel::rooms
