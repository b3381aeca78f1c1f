#pragma once

#include "rooms/Classrooms.h"
#include "rooms/windows/ClassroomArea.h"

#include <QList>
#include <QString>

class QLineEdit;

namespace korvel::rooms::planBoardNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
// The student-number box of the desk at `index` (from 0).
inline QString numberBox(int index)
{
    return QStringLiteral("masa") + QString::number(index);
}

} // namespace korvel::rooms::planBoardNames

namespace korvel::rooms {

// The "Oturma Planı" area: one small box per stored desk, at its stored
// column and row, into which the user types the student's number. The boxes
// stay until the next plan is shown.
class PlanBoard final : public ClassroomArea
{
    Q_OBJECT

public:
    explicit PlanBoard(QWidget *parent = nullptr);

    // Replaces the boxes with one per desk, in the desks' order.
    void showDesks(const QList<ClassroomDesk> &desks);
    bool isEmpty() const { return m_boxes.isEmpty(); }

    // Every box with the place it stands for; a blank box first gets "0".
    QList<PlacedStudent> typedNumbers();

    // Top-left of the box of a stored column and row.
    static QPoint boxPosition(StoredDeskPlace place, int groupSize);

private:
    struct Box
    {
        QLineEdit *edit;
        StoredDeskPlace place;
    };
    QList<Box> m_boxes;
};

} // namespace korvel::rooms
