/*
 * Drives the hall editing window as a user would, with mouse drags, keys and button clicks on its
 * seat board, and checks the result in three places: the rows of `tablo`, the prepared seating
 * sheet, and the messages or questions raised. The fixture fills one hall before a test body
 * starts, and each test changes those rows as it needs before it creates the window. Events are
 * sent straight to the board and handled before the call returns, so the checks can follow at
 * once.
 */
#include "WindowFixture.h"
#include "distribution/windows/HallEditWindow.h"
#include "distribution/windows/SeatBoard.h"
#include "prints/HandChangeSheets.h"
#include "prints/SeatingSheet.h"
#include "registry/StudentArrangements.h"
#include "rooms/HallNeeds.h"
#include "rooms/Halls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

using namespace Qt::StringLiterals;
namespace hallEditNames = korvel::distribution::hallEditNames;
namespace seatBoardNames = korvel::distribution::seatBoardNames;
using korvel::distribution::HallEditWindow;
using korvel::distribution::SeatBoard;

namespace {

// A press or release of the left button at a point of the widget, as Qt
// delivers it.
void mouse(QWidget *widget, QEvent::Type type, const QPoint &at)
{
    // The last button argument is the set still held down after the event, which is why a release
    // carries none while a press carries the left button.
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Sends the key press directly to the widget, without a matching release.
void press(QWidget *widget, Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

const QString exam = u"Ortak Sınav"_s;
const QString hall = u"Kütüphane"_s;

// A full 30-seat hall, levels 9 and 10 taking the seats in turn.
class HallEditWindowTest : public korvel::testing::WindowFixture
{
protected:
    // Odd seats hold 9/A and even seats 10/A, and the student number is 100 plus the seat: seat 12
    // holds student 112 of 10/A. Running and order numbers both equal the seat, so after a swap
    // they show whether they stayed with the desk.
    HallEditWindowTest()
    {
        korvel::rooms::insertHall(db.store(), {1, hall, {}, {}, 30, u"A"_s, 6});
        for (int seat = 1; seat <= 30; ++seat) {
            const QString sinif = seat % 2 ? u"9/A"_s : u"10/A"_s;
            db.addStudent(sinif, 100 + seat, u"Ad%1"_s.arg(seat), u"Soyad"_s);
            db.store().exec(u"insert into tablo (sinif, sira_no, dagitim_no, dagitim_adi, salon, ogr_no, ogr_adi, "
                            "yer_no) values (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {sinif, seat, seat, exam, hall, 100 + seat, u"Ad%1 Soyad"_s.arg(seat), seat});
        }
    }

    // Reads the row from the store, not from the window: student number, class, running number,
    // order number. A seat without a row gives an empty list, so a comparison fails cleanly
    // instead of reading a missing row.
    QStringList seat(int seatNo)
    {
        const auto rows = db.store().query(
            u"select ogr_no, sinif, dagitim_no, sira_no from tablo where salon = ? and yer_no = ?"_s, {hall, seatNo});
        QStringList cells;
        for (int c = 0; c < 4 && !rows.isEmpty(); ++c)
            cells << rows.textAt(0, c);
        return cells;
    }

    // Built from the base fixture's store and date source, which exist by then because base
    // members are constructed first.
    korvel::prints::HandChangeSheets sheets{db.store(), services.today};

    // Where the sheet prints a text, from the paper's top-left corner.
    QPointF printedAt(const HallEditWindow &window, const QString &text)
    {
        // A text that is not on the first page is reported here and gives the point (0, 0). The
        // box is measured from the printable area, so that area's own corner is added to reach the
        // paper's corner.
        const auto &page = window.preparedSheet().pages.at(0);
        const auto *found = page.findText(text);
        EXPECT_NE(found, nullptr) << text.toStdString();
        return found ? found->box.topLeft() + page.setup.printableRect().topLeft() : QPointF();
    }
};

TEST_F(HallEditWindowTest, DraggingOneStudentOntoAnotherSwapsTheirRowsAndTheSheet)
{
    HallEditWindow window(services, sheets);
    window.show();
    auto *board = control<SeatBoard>(&window, seatBoardNames::board);
    // Entry n - 1 belongs to seat n, so desks[11] is the desk of seat 12. The size is asserted
    // because the entries are indexed below.
    const QList<QRectF> desks = korvel::prints::seatingSheetDesks(db.store(), exam, hall);
    ASSERT_EQ(desks.size(), 30);
    EXPECT_EQ(printedAt(window, u"Ad1 Soyad"_s), desks[0].topLeft());
    const QStringList seat1 = seat(1);
    const QStringList seat12 = seat(12);

    mouse(board, QEvent::MouseButtonPress, board->centreOf(1));
    mouse(board, QEvent::MouseButtonRelease, board->centreOf(12));

    EXPECT_EQ(dialogs.messages(), QStringList());
    // The students change desks; each desk keeps its running and order numbers.
    EXPECT_EQ(seat(1), (QStringList{u"112"_s, u"10/A"_s, u"1"_s, u"1"_s}));
    // Student 101 brings the class 9/A along, while 12 and 12 were already on this desk.
    EXPECT_EQ(seat(12), (QStringList{u"101"_s, u"9/A"_s, u"12"_s, u"12"_s}));
    EXPECT_NE(seat(1), seat1);
    EXPECT_NE(seat(12), seat12);
    EXPECT_EQ(printedAt(window, u"Ad1 Soyad"_s), desks[11].topLeft());
    EXPECT_EQ(printedAt(window, u"Ad12 Soyad"_s), desks[0].topLeft());
    // Two rows changed, but the swap is listed as one change, and one undo takes both back.
    EXPECT_EQ(control<QListWidget>(&window, hallEditNames::changes)->count(), 1);

    control<QAbstractButton>(&window, hallEditNames::undoButton)->click();
    EXPECT_EQ(seat(1), seat1);
    EXPECT_EQ(seat(12), seat12);
    EXPECT_EQ(printedAt(window, u"Ad1 Soyad"_s), desks[0].topLeft());
}

TEST_F(HallEditWindowTest, MovingOntoADeskOutOfUseIsRefusedAndTheAuditIsShown)
{
    // The row goes first, so the desk is both empty and out of use. That leaves the 29 students
    // that the audit text counts.
    db.store().exec(u"delete from tablo where yer_no = 30"_s);
    db.store().exec(u"insert into kullanilmayan_sira (salon_yeri, yer_no) values (?, 30)"_s, {hall});
    HallEditWindow window(services, sheets);
    window.show();
    auto *board = control<SeatBoard>(&window, seatBoardNames::board);
    const QString before = control<QLabel>(&window, hallEditNames::audit)->text();
    EXPECT_TRUE(before.startsWith(u"Komşu denetimi (aynı seviyeden çiftler, 29 öğrenci)"_s)) << before.toStdString();

    mouse(board, QEvent::MouseButtonPress, board->centreOf(29));
    mouse(board, QEvent::MouseButtonRelease, board->centreOf(30));
    EXPECT_EQ(dialogs.messages(),
        QStringList{u"Kütüphane salonunun 30 numaralı sırası kullanılmıyor; bu sıraya öğrenci oturtulamaz."_s});
    // A refused move leaves both the row and the audit text as they were.
    EXPECT_EQ(seat(29), (QStringList{u"129"_s, u"9/A"_s, u"29"_s, u"29"_s}));
    EXPECT_EQ(control<QLabel>(&window, hallEditNames::audit)->text(), before);
}

TEST_F(HallEditWindowTest, AChangeThatBreaksAnArrangementIsAskedFirstAndNoKeepsTheSeats)
{
    korvel::registry::StudentArrangement front;
    front.studentNumber = 101; // on seat 1, the front row
    front.frontRow = true;
    korvel::registry::saveArrangement(db.store(), front);
    HallEditWindow window(services, sheets);
    window.show();
    auto *board = control<SeatBoard>(&window, seatBoardNames::board);
    const QStringList seat1 = seat(1);

    // The question comes up while the release is being handled, so the answer has to be set before
    // the drag.
    dialogs.answerQuestion(false);
    mouse(board, QEvent::MouseButtonPress, board->centreOf(1));
    mouse(board, QEvent::MouseButtonRelease, board->centreOf(30));
    EXPECT_EQ(dialogs.questions(),
        QStringList{u"Bu değişiklik özel düzenlemeyi bozar:\n101 Ad1 Soyad (9/A), \"ön sıra\": "
                    "ön sırada değil\nYine de yapılsın mı?"_s});
    EXPECT_EQ(dialogs.messages(), QStringList{u"İşlem İptal Edildi."_s});
    EXPECT_EQ(seat(1), seat1);

    // A swap within the front row breaks nothing and asks nothing.
    const int otherFront
        = korvel::rooms::frontRowSeats(korvel::rooms::DeskLayout(30, 6, korvel::rooms::DeskType::A)).value(1);
    mouse(board, QEvent::MouseButtonPress, board->centreOf(1));
    mouse(board, QEvent::MouseButtonRelease, board->centreOf(otherFront));
    // The list of questions covers the whole test, so a size of 1 means that the second drag added
    // none.
    EXPECT_EQ(dialogs.questions().size(), 1);
    EXPECT_EQ(seat(otherFront).value(0), u"101"_s);
}

// Without a mouse: arrows go along the row, Space picks the student up, Enter
// drops them on another student's desk (they swap), Escape lets go.
TEST_F(HallEditWindowTest, TheKeyboardAloneSwapsTwoStudentsAndEachDeskReadsItsStudent)
{
    db.store().exec(u"delete from tablo where yer_no = 30"_s);
    db.store().exec(u"insert into kullanilmayan_sira (salon_yeri, yer_no) values (?, 30)"_s, {hall});
    // The row stays in the table, but a student of this name makes the desk read as empty ("boş")
    // below.
    db.store().exec(u"update tablo set ogr_adi = 'BOŞ BOŞ' where yer_no = 29"_s);
    HallEditWindow window(services, sheets);
    window.show();
    auto *board = control<SeatBoard>(&window, seatBoardNames::board);
    // A widget gets the keyboard focus only inside an active window, so the activation is
    // processed before setFocus().
    window.activateWindow();
    QApplication::processEvents();
    board->setFocus();
    ASSERT_EQ(board->chosen(), 1) << "the first desk is chosen when the board takes the focus";

    // Children are counted from 0, seats from 1: child(28) is seat 29.
    QAccessibleInterface *plan = QAccessible::queryAccessibleInterface(board);
    ASSERT_EQ(plan->childCount(), 30);
    EXPECT_EQ(plan->child(0)->text(QAccessible::Name), u"Sıra 1: Ad1 Soyad, 9/A"_s);
    EXPECT_EQ(plan->child(28)->text(QAccessible::Name), u"Sıra 29: boş"_s);
    EXPECT_EQ(plan->child(29)->text(QAccessible::Name), u"Sıra 30: kullanılmıyor"_s);
    // Accessible rectangles are in screen coordinates, so the board's own rectangle is mapped to
    // the screen before comparing.
    EXPECT_TRUE(plan->child(0)->rect().intersects(QRect(board->mapToGlobal(QPoint(0, 0)), board->size())));

    press(board, Qt::Key_Right);
    // The seat to the right is read from the board, not assumed to be 2, and is then verified by
    // its position.
    const int second = board->chosen();
    ASSERT_NE(second, 1);
    EXPECT_GT(board->centreOf(second).x(), board->centreOf(1).x());
    EXPECT_NEAR(board->centreOf(second).y(), board->centreOf(1).y(), 2) << "Right stays on the row";
    press(board, Qt::Key_Left);
    EXPECT_EQ(board->chosen(), 1);

    press(board, Qt::Key_Space);
    // picked() gives the seat whose student is held, and 0 when nobody is.
    EXPECT_EQ(board->picked(), 1);
    press(board, Qt::Key_Escape);
    EXPECT_EQ(board->picked(), 0) << "Escape lets go";
    EXPECT_TRUE(window.isVisible()) << "and does not close the window while a student is held";

    const QStringList first = seat(1);
    const QStringList other = seat(second);
    // Seat 1 is still the chosen one after Escape, so Space picks up its student. Right then moves
    // the choice while the student stays held, and Return drops them there.
    press(board, Qt::Key_Space);
    press(board, Qt::Key_Right);
    press(board, Qt::Key_Return);
    EXPECT_EQ(dialogs.messages(), QStringList());
    // Only the student number and class are compared, since the other two cells belong to the desk
    // and do not move.
    EXPECT_EQ(seat(1).mid(0, 2), other.mid(0, 2));
    EXPECT_EQ(seat(second).mid(0, 2), first.mid(0, 2));
    EXPECT_EQ(board->picked(), 0);
    EXPECT_EQ(board->chosen(), second);
    // The same accessible object must give the new text after the swap. The class 10/A holds
    // because the neighbour's seat number is even.
    EXPECT_EQ(plan->child(0)->text(QAccessible::Name), u"Sıra 1: Ad%1 Soyad, 10/A"_s.arg(second));
}

TEST_F(HallEditWindowTest, TheBoardFitsTheWindowAndZoomsInAndOut)
{
    HallEditWindow window(services, sheets);
    window.resize(1000, 600);
    window.show();
    // Lets the pending layout work finish, so the sizes and the fitted zoom read below are the
    // settled ones.
    QApplication::processEvents();
    auto *board = control<SeatBoard>(&window, seatBoardNames::board);
    auto *area = board->parentWidget();
    EXPECT_LE(board->width(), area->width());
    EXPECT_LE(board->height(), area->height());
    const qreal fitted = board->zoom();
    control<QAbstractButton>(&window, u"buyut"_s)->click();
    EXPECT_GT(board->zoom(), fitted);
    control<QAbstractButton>(&window, u"kucult"_s)->click();
    // The first step back undoes the enlargement; the second is needed to get below the fitted
    // zoom.
    control<QAbstractButton>(&window, u"kucult"_s)->click();
    EXPECT_LT(board->zoom(), fitted);
    control<QAbstractButton>(&window, u"sigdir"_s)->click();
    EXPECT_DOUBLE_EQ(board->zoom(), fitted);
    // Mouse work follows the zoom.
    EXPECT_EQ(board->seatAt(board->centreOf(7)), 7);
}

} // namespace
