/*
 * Holds the movable desks of a new classroom and places them on the grid. Desks are created
 * through newDesk, which connects each one's release to settle, where a drop is snapped or sent
 * back. The last shape passed in is kept, so that a later drop snaps to the same grid. Changes to
 * the desks end in fitDesks, which recalculates how much room the area needs.
 */
#include "rooms/windows/ClassroomEditor.h"

#include "rooms/windows/ClassroomDeskPanel.h"

#include <QLabel>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::rooms {

namespace {
constexpr int teacherDeskTop = 24;
constexpr QSize teacherDeskSize(120, 34);
constexpr int teacherDeskLeft = 10;
constexpr int teacherDeskRight = 295;
} // namespace

ClassroomEditor::ClassroomEditor(QWidget *parent)
    : ClassroomArea(parent)
    , m_teacherDesk(new QLabel(u"Öğretmen Masası"_s, this))
{
    m_teacherDesk->setObjectName(classroomEditorNames::teacherDesk);
    m_teacherDesk->setAlignment(Qt::AlignCenter);
    m_teacherDesk->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_teacherDesk->setStyleSheet(u"background: #d9b48f;"_s);
    placeTeacherDesk(false);
}

void ClassroomEditor::placeTeacherDesk(bool onTheLeft)
{
    m_teacherDesk->setGeometry(
        QRect(QPoint(onTheLeft ? teacherDeskLeft : teacherDeskRight, teacherDeskTop), teacherDeskSize));
    makeRoomFor(m_teacherDesk->pos(), m_teacherDesk->size());
}

ClassroomDeskPanel *ClassroomEditor::newDesk()
{
    // The count before appending is the new desk's index, so names run from 0 without gaps.
    auto *desk = new ClassroomDeskPanel(deskCount(), this);
    connect(desk, &ClassroomDeskPanel::released, this, &ClassroomEditor::settle);
    m_desks.append(desk);
    // A child added to a parent that is already visible stays hidden until shown.
    desk->show();
    return desk;
}

void ClassroomEditor::rebuild(int capacity, const ClassroomShape &shape)
{
    qDeleteAll(m_desks);
    // The pointers are dangling after the deletion and must go before newDesk counts the list.
    m_desks.clear();
    for (int i = 0; i < capacity; ++i)
        newDesk();
    relay(shape);
}

void ClassroomEditor::relay(const ClassroomShape &shape)
{
    m_shape = shape;
    for (int i = 0; i < deskCount(); ++i) {
        // Also undoes a resize made with Shift held.
        m_desks[i]->resize(classroomDeskSize, classroomDeskSize);
        m_desks[i]->move(classroomDeskPosition(i, shape));
    }
    fitDesks();
}

void ClassroomEditor::addDesk(const ClassroomShape &shape)
{
    m_shape = shape;
    ClassroomDeskPanel *desk = newDesk();
    // newDesk has already appended the desk, so its index is the count less one.
    desk->move(classroomDeskPosition(deskCount() - 1, shape));
    fitDesks();
}

void ClassroomEditor::removeLastDesk(const ClassroomShape &shape)
{
    if (m_desks.isEmpty())
        return;
    delete m_desks.takeLast();
    relay(shape);
}

QList<QPoint> ClassroomEditor::deskPositions() const
{
    QList<QPoint> positions;
    positions.reserve(m_desks.size());
    for (const ClassroomDeskPanel *desk : m_desks)
        positions.append(desk->pos());
    return positions;
}

void ClassroomEditor::settle(ClassroomDeskPanel *desk, QPoint dragStart)
{
    m_handEdited = true;
    const QPoint snapped = snappedDeskPosition(desk->pos(), m_shape);
    desk->move(snapped);
    // The desk has already moved, so it counts itself: 1 means the place was free, 2 that another
    // desk stands there.
    const auto standingThere = std::count_if(
        m_desks.cbegin(), m_desks.cend(), [snapped](const ClassroomDeskPanel *d) { return d->pos() == snapped; });
    if (standingThere > 1)
        desk->move(dragStart);
    fitDesks();
}

void ClassroomEditor::fitDesks()
{
    // makeRoomFor only enlarges, so without this reset the area would keep the room of desks since
    // moved or removed.
    setMinimumSize(0, 0);
    makeRoomFor(m_teacherDesk->pos(), m_teacherDesk->size());
    for (const ClassroomDeskPanel *desk : std::as_const(m_desks))
        makeRoomFor(desk->pos(), desk->size());
}

} // namespace korvel::rooms
