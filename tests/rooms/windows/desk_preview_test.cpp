/*
 * Checks the desk preview in the halls window: which desks exist and where they stand after the
 * capacity, the desks per row or the type changes. Expected positions come from at(), which turns
 * a column and a row into pixels, for example column 3, row 1 into (10 + 80 + 10, 10) = (100, 10).
 * Some tests drag a desk first, to tell a desk that was left alone from one that was laid out
 * again.
 */
#include "WindowFixture.h"
#include "rooms/windows/DeskPanel.h"
#include "rooms/windows/HallsWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;
namespace deskPanelNames = korvel::rooms::deskPanelNames;
namespace hallsNames = korvel::rooms::hallsNames;
using korvel::rooms::HallsWindow;

namespace {

class DeskPreviewTest : public korvel::testing::WindowFixture
{
protected:
    QLabel *desk(HallsWindow &window, int seat) { return window.findChild<QLabel *>(deskPanelNames::desk(seat - 1)); }

    // Counts from seat 1 and stops at the first one missing, so a gap at seat 5 gives 4 whatever
    // follows it.
    int deskCount(HallsWindow &window)
    {
        int count = 0;
        while (desk(window, count + 1))
            ++count;
        return count;
    }

    // Top-left corner of a desk at column c, row r, both from 1.
    static QPoint at(int c, int r) { return {10 + 40 * (c - 1) + 10 * ((c - 1) / 2), 10 + 45 * (r - 1)}; }

    void drag(QLabel *panel, QPoint by)
    {
        const QPointF grab(20, 20);
        QMouseEvent press(
            QEvent::MouseButtonPress, grab, panel->mapToGlobal(grab), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &press);
        // No release is sent: the tests need the desk just where the cursor took it, which is the
        // start plus the movement.
        QMouseEvent move(
            QEvent::MouseMove, grab + by, panel->mapToGlobal(grab + by), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &move);
    }
};

TEST_F(DeskPreviewTest, ShowingLaysOutTheWorkedExampleAndATypeClickReLaysIt)
{
    HallsWindow window(services);
    control<QSpinBox>(&window, hallsNames::capacity)->setValue(28);
    window.show();
    ASSERT_EQ(deskCount(window), 28);
    // The same label is checked after each change below, so laying out again has to move the desks
    // and not replace them.
    QLabel *eleven = desk(window, 11);
    EXPECT_EQ(eleven->text(), u"11"_s);
    EXPECT_EQ(eleven->size(), QSize(40, 40));
    EXPECT_EQ(eleven->pos(), at(3, 1)) << "type A: the second pair starts at the front";
    EXPECT_EQ(desk(window, 28)->pos(), at(6, 4));
    EXPECT_EQ(desk(window, 20)->pos(), at(4, 5)) << "the short last row keeps its leftmost desks";

    control<QRadioButton>(&window, hallsNames::typeB)->click();
    // Type B counts along the rows: 7 to 12 fill row 2, which puts 11 in column 5. With five desks
    // per row, 11 opens row 3.
    EXPECT_EQ(eleven->pos(), at(5, 2));
    EXPECT_EQ(desk(window, 28)->pos(), at(4, 5));

    control<QSpinBox>(&window, hallsNames::desksPerRow)->setValue(5);
    EXPECT_EQ(eleven->pos(), at(1, 3)) << "a step of desks per row re-lays every desk";
    EXPECT_EQ(deskCount(window), 28);
}

TEST_F(DeskPreviewTest, CapacityStepTypeBAddsOneDeskAndMovesNoOther)
{
    HallsWindow window(services);
    control<QRadioButton>(&window, hallsNames::typeB)->setChecked(true);
    window.show();
    QLabel *five = desk(window, 5);
    drag(five, {7, 200});
    const QPoint dragged = five->pos();
    // Column 5, row 1 is (190, 10), so the desk now stands at (197, 210), a spot no layout gives.
    ASSERT_EQ(dragged, at(5, 1) + QPoint(7, 200));

    auto *capacity = control<QSpinBox>(&window, hallsNames::capacity);
    capacity->stepUp();
    ASSERT_EQ(deskCount(window), 31);
    EXPECT_EQ(desk(window, 31)->pos(), at(1, 6));
    EXPECT_EQ(five->pos(), dragged) << "growing a type B hall leaves the other desks where they are";

    capacity->stepDown();
    EXPECT_EQ(deskCount(window), 30);
    EXPECT_EQ(five->pos(), at(5, 1)) << "shrinking re-lays every desk";
}

TEST_F(DeskPreviewTest, CapacityStepTypeAReLaysForSixRowsAndBack)
{
    HallsWindow window(services);
    window.show();
    auto *capacity = control<QSpinBox>(&window, hallsNames::capacity);
    EXPECT_EQ(desk(window, 11)->pos(), at(3, 1));

    capacity->stepUp();
    ASSERT_EQ(deskCount(window), 31);
    // The first pair now reaches into row 6 with one desk, so it holds 1 to 11 and the second pair
    // starts at 12.
    EXPECT_EQ(desk(window, 11)->pos(), at(1, 6));
    EXPECT_EQ(desk(window, 12)->pos(), at(3, 1));
    EXPECT_EQ(desk(window, 31)->pos(), at(6, 5));

    capacity->stepDown();
    ASSERT_EQ(deskCount(window), 30);
    EXPECT_EQ(desk(window, 11)->pos(), at(3, 1));
    EXPECT_EQ(desk(window, 30)->pos(), at(6, 5));
}

TEST_F(DeskPreviewTest, ABigStepStillLeavesOneDeskPerSeat)
{
    HallsWindow window(services);
    window.show();
    auto *capacity = control<QSpinBox>(&window, hallsNames::capacity);
    // One change of 60 desks, then one that removes 89: the window cannot count on steps of one.
    capacity->setValue(90);
    EXPECT_EQ(deskCount(window), 90);
    capacity->setValue(1);
    EXPECT_EQ(deskCount(window), 1);
}

TEST_F(DeskPreviewTest, ShowingAgainPutsDraggedDesksBack)
{
    HallsWindow window(services);
    window.show();
    drag(desk(window, 1), {60, 60});
    ASSERT_NE(desk(window, 1)->pos(), at(1, 1));
    // The same window object is shown twice, so laying out has to happen on showing and not just
    // on creation.
    window.close();
    window.show();
    EXPECT_EQ(deskCount(window), 30);
    EXPECT_EQ(desk(window, 1)->pos(), at(1, 1));
}

} // namespace
