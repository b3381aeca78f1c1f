/*
 * Keeps the board bar stretched across the full width of a classroom drawing area, and raises the
 * area's minimum size to hold what is placed in it.
 */
#include "rooms/windows/ClassroomArea.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace korvel::rooms {

namespace {
constexpr int boardHeight = 20;
constexpr int spare = 10;
} // namespace

ClassroomArea::ClassroomArea(QWidget *parent)
    : QWidget(parent)
    , m_board(new QLabel(u"Tahta"_s, this))
{
    m_board->setObjectName(u"tahta"_s);
    m_board->setAlignment(Qt::AlignCenter);
    m_board->setStyleSheet(u"background: #2f4f3f; color: white; font-weight: bold;"_s);
    m_board->setGeometry(0, 0, width(), boardHeight);
}

void ClassroomArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_board->setGeometry(0, 0, width(), boardHeight);
}

void ClassroomArea::makeRoomFor(QPoint topLeft, QSize size)
{
    const QSize needed(topLeft.x() + size.width() + spare, topLeft.y() + size.height() + spare);
    // The minimum only ever grows here; a caller that wants the area to shrink has to reset it
    // first.
    setMinimumSize(minimumSize().expandedTo(needed));
}

} // namespace korvel::rooms
