#pragma once

#include <QLabel>
#include <QPoint>
#include <QString>

namespace korvel::rooms::classroomDeskPanelNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline QString desk(int index)
{
    return QStringLiteral("sira") + QString::number(index);
}

} // namespace korvel::rooms::classroomDeskPanelNames

namespace korvel::rooms {

// One blank desk of the classroom editor. The user drags it with the mouse,
// or with Shift held resizes it (more than 20 pixels each way; the size is
// not stored). On release it reports where the drag began, so that the
// editor can snap it or send it back.
class ClassroomDeskPanel final : public QLabel
{
    Q_OBJECT

public:
    ClassroomDeskPanel(int index, QWidget *editor);

signals:
    void released(ClassroomDeskPanel *desk, QPoint dragStart);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_dragging = false;
    QPoint m_dragStart;
    QPoint m_lastCursor;
};

} // namespace korvel::rooms
