/*
 * Drives the hall editing window with key events on a real desktop and checks the outcome in the
 * store. The fixture fills a hall but for one desk, then starts the shell on that data; the test
 * opens the window, checks that the desks are in sight, walks to the plan with Tab, and moves and
 * then swaps a student. The swap builds on the move, so the order of the steps matters.
 */
#include "TempStore.h"
#include "XDesktop.h"
#include "app/Shell.h"
#include "distribution/windows/SeatBoard.h"
#include "report/PreviewService.h"
#include "report/Printers.h"
#include "rooms/Halls.h"
#include "store/Backups.h"
#include "ui/ScriptedDialogs.h"
#include "ui/Services.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;
using korvel::app::WindowId;
using korvel::testing::waitFor;
namespace xdesktop = korvel::testing::xdesktop;

namespace {

const QString exam = u"Ortak Sınav"_s;
const QString hall = u"Konferans Salonu"_s;
// Used for the hall's size, the number of students and the desk checks, so these stay in step.
constexpr int seats = 120;

// "Salon Düzenle" on the real desktop (1366 and 1024 wide) with a full 120-seat hall, worked with
// nothing but the keyboard, as a user without a mouse would.
class HallEditDesktopTest : public ::testing::Test
{
protected:
    // A failure or skip here keeps the test body from running, so the body can rely on the shell
    // and the main window being there.
    void SetUp() override
    {
        if (!xdesktop::available()) {
            // With this variable set, a desktop was promised, so a missing one fails the test
            // instead of skipping it.
            if (!qEnvironmentVariableIsEmpty("KORVEL_WINDOW_MANAGER"))
                FAIL() << xdesktop::missingReason().toStdString();
            GTEST_SKIP() << xdesktop::missingReason().toStdString();
        }
        rooms::insertHall(db.store(), {1, hall, {}, {}, seats, u"B"_s, 8});
        for (int seat = 1; seat <= seats; ++seat) {
            // Odd seats get 9/A and even seats 10/B. Seat 1 holds student 1001 of 9/A, and student
            // 1002 exists but has no seat, which leaves 119 rows in the table.
            const QString className = seat % 2 ? u"9/A"_s : u"10/B"_s;
            const QString name = u"ÖĞRENCİ%1 KARAMANOĞLU"_s.arg(seat);
            db.addStudent(className, 1000 + seat, name, u"KARAMANOĞLU"_s);
            if (seat == 2)
                continue; // a free desk to move onto
            db.store().exec(u"insert into tablo (sinif, sira_no, dagitim_no, dagitim_adi, salon, ogr_no, ogr_adi, "
                            "yer_no) values (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {className, seat, seat, exam, hall, 1000 + seat, name, seat});
        }
        // Made only now because its windows need the QApplication, which exists only when a
        // desktop was found, and so that they start with the rows above in the store.
        shell = std::make_unique<app::Shell>(services);
        app::MainWindow &main = shell->mainWindow();
        main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        main.showMaximized();
        ASSERT_TRUE(waitFor([&main] { return xdesktop::isViewable(main) && main.isMaximized(); }));
        // The condition never holds, so this runs the event loop for the full 300 ms and lets the
        // window settle.
        waitFor([] { return false; }, 300);
    }

    // Reads the store, not the board, so a move that was only drawn would be noticed. A free desk
    // gives a null string. The exam is not part of the query, which is enough while the fixture
    // writes only one.
    QString studentOn(int seat)
    {
        const auto rows = db.store().query(u"select ogr_no from tablo where salon = ? and yer_no = ?"_s, {hall, seat});
        return rows.isEmpty() ? QString() : rows.textAt(0, 0);
    }

    // A key as the X server would hand it to the focused control.
    static void press(Qt::Key key)
    {
        // Taken once, so the release goes to the same control even if the press moved the focus,
        // as Tab does.
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(focused, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(focused, &up);
        // Handles what the key left in the event queue before the test looks at the result.
        QApplication::processEvents();
    }

    korvel::testing::TempStore db;
    ui::ScriptedDialogs dialogs;
    report::RecordingPrinters printers{{{u"Yazıcı"_s, true}}};
    report::RecordingPreview preview;
    store::Backups backups{db.store()};
    // Holds references to the members above, which must therefore be declared first. The fixed
    // date and seed keep runs alike.
    ui::Services services{db.store(), backups, dialogs, printers, preview, [] { return QDate(2026, 12, 21); },
        [] { return 7u; }, QString::fromUtf8(KORVEL_TEMPLATES_DIR), db.folder()};
    // Declared last so that it is destroyed first, while the services it was given still exist.
    std::unique_ptr<app::Shell> shell;
};

TEST_F(HallEditDesktopTest, EveryDeskOfAFullHallCanBeReachedOnTheScreenAndTheKeyboardMovesAndSwapsStudents)
{
    shell->windows().open(WindowId::HallEdit);
    QWidget *window = &shell->windows().window(WindowId::HallEdit);
    ASSERT_TRUE(waitFor([window] { return xdesktop::isViewable(*window); }));
    window->activateWindow();
    // QApplication::focusWidget() is null until a window of the program is active, and press()
    // needs it.
    ASSERT_TRUE(waitFor([window] { return QApplication::activeWindow() == window; }));
    waitFor([] { return false; }, 300);
    EXPECT_TRUE(window->screen()->availableGeometry().contains(xdesktop::frame(*window)));

    auto *board = window->findChild<distribution::SeatBoard *>(distribution::seatBoardNames::board);
    auto *area = window->findChild<QScrollArea *>(u"plan_alani"_s);
    ASSERT_EQ(board->deskCount(), seats);
    // Desk rectangles are in board coordinates; mapped to the viewport they must lie wholly inside
    // it, or the user would have to scroll to see that desk.
    const QRect inSight = area->viewport()->rect();
    for (int seat = 1; seat <= seats; ++seat) {
        const QRect desk = board->deskRect(seat);
        const QRect onViewport(board->mapTo(area->viewport(), desk.topLeft()), desk.size());
        EXPECT_TRUE(inSight.contains(onViewport)) << "desk " << seat << " needs scrolling";
    }

    // From the window's first input to the plan with Tab only.
    for (int i = 0; i < 30 && QApplication::focusWidget() != board; ++i)
        press(Qt::Key_Tab);
    // The loop above gives up after 30 presses, so a plan that Tab cannot reach fails here instead
    // of looping forever.
    ASSERT_EQ(QApplication::focusWidget(), board) << "Tab never reaches the plan";
    ASSERT_EQ(board->chosen(), 1);
    EXPECT_EQ(board->reading(1), u"Sıra 1: ÖĞRENCİ1 KARAMANOĞLU, 9/A"_s);

    // Move: the first student onto the free desk beside.
    press(Qt::Key_Space);
    press(Qt::Key_Right);
    ASSERT_EQ(board->chosen(), 2);
    EXPECT_EQ(board->reading(2), u"Sıra 2: boş"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(dialogs.messages(), QStringList());
    // Student 1001 now has seat 2, and seat 1 is left without a row.
    EXPECT_EQ(studentOn(2), u"1001"_s);
    EXPECT_EQ(studentOn(1), QString());

    // Swap: that student with the one behind.
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    // Which desk lies behind depends on the layout of the hall, so its number is read from the
    // board.
    const int behind = board->chosen();
    ASSERT_NE(behind, 2);
    // Read before Return changes the seats. It must not be empty: a free desk, such as seat 1 by
    // now, would make this a second move and not a swap.
    const QString other = studentOn(behind);
    ASSERT_FALSE(other.isEmpty());
    press(Qt::Key_Return);
    // The record is not cleared in between, so this covers both the move and the swap.
    EXPECT_EQ(dialogs.messages(), QStringList());
    EXPECT_EQ(studentOn(behind), u"1001"_s);
    EXPECT_EQ(studentOn(2), other);
    EXPECT_TRUE(window->isVisible());
}

} // namespace
