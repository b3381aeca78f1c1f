#pragma once

#include "rooms/ClassroomGrid.h"
#include "rooms/windows/ClassroomArea.h"

#include <QList>
#include <QString>

class QLabel;

namespace korvel::rooms::classroomEditorNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString teacherDesk = QStringLiteral("ogrt_masa");

} // namespace korvel::rooms::classroomEditorNames

namespace korvel::rooms {

class ClassroomDeskPanel;

// The desk editor of a new classroom: one blank desk per seat at its grid
// place, which the user may drag (a drop snaps to the grid, or goes back
// when another desk stands there) and resize. Desks are kept by index and
// always number exactly the capacity between two calls.
class ClassroomEditor final : public ClassroomArea
{
    Q_OBJECT

public:
    explicit ClassroomEditor(QWidget *parent = nullptr);

    // Removes every desk and lays out one per seat afresh.
    void rebuild(int capacity, const ClassroomShape &shape);
    // Puts every desk back at its grid place, undoing hand moves.
    void relay(const ClassroomShape &shape);
    // One desk more, at the next grid place; the others stay.
    void addDesk(const ClassroomShape &shape);
    // Removes the desk with the highest index and re-lays the others.
    void removeLastDesk(const ClassroomShape &shape);

    int deskCount() const { return int(m_desks.size()); }
    // Top-left of every desk, by index.
    QList<QPoint> deskPositions() const;

    // Set by any release on a desk; cleared when the window is shown.
    bool handEdited() const { return m_handEdited; }
    void clearHandEdited() { m_handEdited = false; }

    // The teacher's-desk marker, left or right of the board; never stored.
    void placeTeacherDesk(bool onTheLeft);

private:
    ClassroomDeskPanel *newDesk();
    void settle(ClassroomDeskPanel *desk, QPoint dragStart);
    void fitDesks();

    QList<ClassroomDeskPanel *> m_desks;
    QLabel *m_teacherDesk;
    ClassroomShape m_shape;
    bool m_handEdited = false;
};

} // namespace korvel::rooms
