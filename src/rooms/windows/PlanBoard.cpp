/*
 * Lays out one number box per stored desk and hands the typed numbers back with their places.
 * showDesks fills m_boxes in the desks' order and typedNumbers later walks it in that order, so
 * each number keeps the place of its own desk.
 */
#include "rooms/windows/PlanBoard.h"

#include "ui/Widgets.h"

#include <QLineEdit>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::rooms {

namespace {
constexpr int longestNumber = 4;
}

PlanBoard::PlanBoard(QWidget *parent)
    : ClassroomArea(parent)
{
}

QPoint PlanBoard::boxPosition(StoredDeskPlace place, int groupSize)
{
    // Columns and rows count from 1. With groupSize 2, column 3 gives c = 2 and one extra gap of
    // 10, so x is two desks + 20; row 2 gives y = 65. The max keeps a group size of 0 from
    // dividing by zero.
    const int c = place.column - 1;
    return {classroomDeskSize * c + 10 + 10 * (c / std::max(1, groupSize)), 45 * (place.row - 1) + 20};
}

void PlanBoard::showDesks(const QList<ClassroomDesk> &desks)
{
    for (const Box &box : std::as_const(m_boxes))
        delete box.edit;
    m_boxes.clear();
    setMinimumSize(0, 0);
    if (desks.isEmpty())
        return;
    const int groupSize = desks.first().groupSize;
    QWidget *previous = nullptr;
    for (int v = 0; v < desks.size(); ++v) {
        QLineEdit *edit = ui::numberBox(planBoardNames::numberBox(v), this);
        edit->setAccessibleName(u"Sıra %1 Öğrenci Numarası"_s.arg(v + 1));
        edit->setAlignment(Qt::AlignCenter);
        edit->setFrame(false);
        edit->setMaxLength(longestNumber);
        edit->setText(desks[v].studentNumber);
        edit->setGeometry(QRect(boxPosition(desks[v].place, groupSize), QSize(classroomDeskSize, classroomDeskSize)));
        edit->setStyleSheet(u"border: 1px solid #808080;"_s);
        // A child added to a visible parent stays hidden until it is shown.
        edit->show();
        if (previous)
            setTabOrder(previous, edit);
        previous = edit;
        makeRoomFor(edit->pos(), edit->size());
        m_boxes.append({edit, desks[v].place});
    }
}

QList<PlacedStudent> PlanBoard::typedNumbers()
{
    QList<PlacedStudent> students;
    students.reserve(m_boxes.size());
    for (const Box &box : std::as_const(m_boxes)) {
        // Only this test trims; the text is returned as typed.
        if (box.edit->text().trimmed().isEmpty())
            box.edit->setText(u"0"_s);
        students.append({box.place, box.edit->text()});
    }
    return students;
}

} // namespace korvel::rooms
