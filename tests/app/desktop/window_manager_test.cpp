/*
 * Drives the program's windows with button clicks and key events on an X display and checks what
 * came of it there: mapping, focus, frame position, stacking and owner. The fixture builds a Shell
 * over a temporary store, while a repeating timer plays the user, answering message boxes and
 * keeping their texts in boxes. The display catches up some time after a Qt call returns, so
 * checks are polled through waitFor; with a predicate that stays false it serves as a plain pause.
 * A test closes one task window before it opens the next, because the new window is often found by
 * asking which one is active.
 */
#include "BiffFixture.h"
#include "TempStore.h"
#include "XDesktop.h"
#include "app/DatabaseAtStart.h"
#include "app/Ribbon.h"
#include "app/SchoolInfoWindow.h"
#include "app/Shell.h"
#include "registry/windows/EokulImportWindow.h"
#include "registry/windows/PlainImportWindow.h"
#include "report/PreviewService.h"
#include "report/Printers.h"
#include "report/Report.h"
#include "report/windows/PreviewWindow.h"
#include "report/windows/WindowPreview.h"
#include "store/Backups.h"
#include "store/DatabaseLock.h"
#include "store/SchoolName.h"
#include "store/StoreLocation.h"
#include "ui/QtDialogs.h"
#include "ui/Services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSysInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace mainWindowNames = korvel::app::mainWindowNames;
namespace ribbonNames = korvel::app::ribbonNames;
namespace plainImportNames = korvel::registry::plainImportNames;
namespace eokulImportNames = korvel::registry::eokulImportNames;
namespace schoolInfoNames = korvel::app::schoolInfoNames;
using korvel::app::WindowId;
using namespace korvel;
using korvel::testing::waitFor;
namespace xdesktop = korvel::testing::xdesktop;

namespace {

// The real program (real message boxes and choosers) on a temporary store,
// under the X display's window manager. Every message box is answered as a
// user would, once the window manager shows it: Yes where it asks, else OK.
class WindowManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!xdesktop::available()) {
            // An unset or empty variable means a skip. Once it has a value, a missing display
            // fails the test, so a run that asks for a window manager cannot pass by skipping
            // everything.
            if (!qEnvironmentVariableIsEmpty("KORVEL_WINDOW_MANAGER"))
                FAIL() << xdesktop::missingReason().toStdString();
            // Both macros return from SetUp, and GoogleTest then leaves out the test body, so no
            // test reaches the shell while it is still null.
            GTEST_SKIP() << xdesktop::missingReason().toStdString();
        }
        // The timer runs before the shell is built, so that a modal box opened from then on finds
        // someone to answer it.
        connect();
        // Saved before the shell is made, since a test expects this name in the main window's
        // title.
        store::saveSchoolName(db.store(), school);
        shell = std::make_unique<app::Shell>(services);
        app::MainWindow &main = shell->mainWindow();
        main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        main.showMaximized();
        ASSERT_TRUE(waitFor([&main] { return xdesktop::isViewable(main) && main.isMaximized(); }));
        // Let the window manager settle the maximised frame.
        waitFor([] { return false; }, 300);
    }

    void connect()
    {
        QObject::connect(&boxAnswerer, &QTimer::timeout, [this] { answerOpenBox(); });
        // The timer keeps firing inside the nested event loop of a modal box. That is how a
        // click() that ends in such a box gets to return: the box is answered from within the
        // call.
        boxAnswerer.start(100);
    }

    // Handles at most one box per tick. A box that follows the first is met on a later tick, so
    // boxes holds the texts in the order they were answered.
    void answerOpenBox()
    {
        // Anything modal that is not a message box, such as a file chooser, gives null here and is
        // left alone.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !xdesktop::isViewable(*box))
            return;
        // The text is taken before the click, which may close and delete the box.
        boxes.append(box->text());
        QAbstractButton *answer = box->button(QMessageBox::Yes);
        if (!answer)
            answer = box->button(QMessageBox::Ok);
        // A box with custom buttons has neither Yes nor OK; its first button is pressed then. The
        // test of the second copy relies on this to open the database anyway.
        if (!answer && !box->buttons().isEmpty())
            answer = box->buttons().first();
        if (answer)
            answer->click();
    }

    // Both arguments must belong together: button is the object name of the ribbon button that
    // opens window. The window is returned even if it did not appear, because EXPECT_ records a
    // failure and goes on; ASSERT_ cannot be used in a function that returns a value.
    QWidget *openFromRibbon(const QString &button, WindowId window)
    {
        shell->mainWindow().findChild<QToolButton *>(button)->click();
        QWidget *w = &shell->windows().window(window);
        EXPECT_TRUE(waitFor([w] { return xdesktop::isViewable(*w); })) << w->objectName().toStdString();
        waitFor([] { return false; }, 200);
        return w;
    }

    // The user can work in it: mapped, whole on the screen and given the focus.
    void expectUsable(QWidget *window)
    {
        // A failure here leaves this helper but not the calling test; without a mapped window the
        // frame and focus checks would mean nothing.
        ASSERT_TRUE(waitFor([window] { return xdesktop::isViewable(*window); })) << "not mapped";
        EXPECT_TRUE(window->isVisible());
        const QRect frame = xdesktop::frame(*window);
        EXPECT_TRUE(window->screen()->geometry().contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        window->raise();
        window->activateWindow();
        // Activation is a request which the window manager may grant later, so the focus is polled
        // on the display instead of being taken from Qt.
        EXPECT_TRUE(waitFor([window] { return xdesktop::activeWindow() == quint64(window->winId()); })) << "no focus";
    }

    // A class list and a student list of one class with two students.
    void writeExports()
    {
        // Cells are given as row and column. The 2 in the last column agrees with the two pupils
        // written to the student list below.
        korvel::testing::BiffFixture classes;
        classes.text(1, 1, u"Sınıf Listesi"_s);
        classes.text(2, 1, u"-9. Sınıf / A Şubesi"_s);
        classes.number(2, 11, 1);
        classes.number(2, 13, 1);
        classes.number(2, 14, 2);
        classes.save(classFile);
        korvel::testing::BiffFixture students;
        students.text(1, 1, u"Sıra"_s);
        students.text(1, 2, u"Öğrenci No"_s);
        const QList<std::tuple<int, QString, QString, QString>> pupils{
            {101, u"Emre"_s, u"Kaya"_s, u"Erkek"_s}, {102, u"Elif"_s, u"Çelik"_s, u"Kız"_s}};
        // Row 1 holds the headings, so pupils start in row 2 and their serial number is row - 1:
        // Emre gets 1 in row 2, Elif 2 in row 3. The loop leaves row at 4 for the closing line.
        int row = 2;
        for (const auto &[number, name, surname, gender] : pupils) {
            students.number(row, 1, row - 1);
            students.number(row, 2, number);
            students.text(row, 4, name);
            students.text(row, 9, surname);
            students.text(row, 14, gender);
            ++row;
        }
        // A closing line without a student number. The import test counts two students, so this
        // line must not be taken for a pupil.
        students.text(row, 1, u"Toplam"_s);
        students.save(studentFile);
    }

    // Fills the two paths in directly, without the file choosers. The pause after the click spans
    // about three ticks of the box timer, so a box that opens a little late is still answered
    // before the caller looks at boxes.
    void import(QWidget *form, const QString &classList, const QString &studentList)
    {
        form->findChild<QLineEdit *>(eokulImportNames::classFile)->setText(classList);
        form->findChild<QLineEdit *>(eokulImportNames::studentFile)->setText(studentList);
        form->findChild<QPushButton *>(eokulImportNames::importButton)->click();
        waitFor([] { return false; }, 300);
    }

    const QString school = u"ŞEHİT JANDARMA ER MUSTAFA YILDIRIM MESLEKİ VE TEKNİK ANADOLU LİSESİ"_s;
    // The order of these members matters. backups, preview and services are built from the ones
    // above them, and destruction runs in reverse, so the shell goes before the services it was
    // given.
    korvel::testing::TempStore db;
    ui::QtDialogs dialogs;
    // Printing goes to a recording object, while the dialogs and the preview are the real ones.
    report::RecordingPrinters printers{{{u"Yazıcı"_s, true}}};
    report::WindowPreview preview{dialogs};
    store::Backups backups{db.store()};
    // The date and the number come from fixed functions, so they are the same on each run.
    ui::Services services{db.store(), backups, dialogs, printers, preview, [] { return QDate(2026, 12, 21); },
        [] { return 7u; }, QString::fromUtf8(KORVEL_TEMPLATES_DIR), db.folder()};
    // Made in SetUp instead of here, because the school's name has to be in the store first.
    std::unique_ptr<app::Shell> shell;
    QTimer boxAnswerer;
    // Texts of the answered boxes, oldest first. A test clears the list before the step whose
    // boxes it wants to count.
    QStringList boxes;
    QString classFile = db.folder() + u"/sinif_listesi.xls"_s;
    QString studentFile = db.folder() + u"/ogrenci_listesi.xls"_s;
};

} // namespace

// Under openbox the import window used to stay unmapped after the error box of
// a refused import, out of reach of its ribbon button until a restart.
TEST_F(WindowManagerTest, TheImportWindowStaysUsableAfterRefusedImports)
{
    // The first import has to succeed. It shows that both files are readable, so the refusals
    // further down come from how the files are passed and not from their content.
    writeExports();
    QWidget *form = openFromRibbon(ribbonNames::eokulImportButton, WindowId::EokulImport);
    import(form, classFile, studentFile);
    ASSERT_EQ(db.count(u"ogrenciler"_s), 2) << boxes.join(u" | "_s).toStdString();
    expectUsable(form);

    // The first and last cases swap the two lists; the middle one names a class list that was not
    // written. Repeating the swap shows that an earlier refusal and reopening leave nothing behind
    // that changes the outcome.
    const QList<std::pair<QString, QString>> refusals{
        {studentFile, classFile}, {db.folder() + u"/yok.xls"_s, studentFile}, {studentFile, classFile}};
    for (const auto &[classList, studentList] : refusals) {
        boxes.clear();
        import(form, classList, studentList);
        EXPECT_EQ(boxes.size(), 1) << "the refusal was not shown";
        // Asked before expectUsable, which activates the window itself and would hide a focus that
        // had not come back on its own.
        EXPECT_TRUE(waitFor([form] { return xdesktop::activeWindow() == quint64(form->winId()); }))
            << "the focus did not come back from the error box";
        // Still the two students of the first import: a refusal must neither add nor remove rows.
        EXPECT_EQ(db.count(u"ogrenciler"_s), 2);
        expectUsable(form);
        // Read through the property system, so the concrete class of the bar does not matter here.
        // A refused import must leave it at 0.
        EXPECT_EQ(form->findChild<QWidget *>(eokulImportNames::classBar)->property("value").toInt(), 0);

        form->close();
        ASSERT_TRUE(waitFor([form] { return !xdesktop::isViewable(*form); }));
        // The returned pointer is ignored on purpose: form is checked again, so the button has to
        // bring back the same window object.
        openFromRibbon(ribbonNames::eokulImportButton, WindowId::EokulImport);
        expectUsable(form);
    }
}

TEST_F(WindowManagerTest, EveryTaskWindowOpensOnTheScreenBelowTheRibbonAndStaysAboveTheMainWindow)
{
    app::MainWindow &main = shell->mainWindow();
    EXPECT_EQ(xdesktop::title(main), u"KORVEL - "_s + school);
    auto *ribbon = main.findChild<QTabWidget *>(mainWindowNames::ribbon);
    // Point (0, height) lies just below the last pixel row of the ribbon. With the ribbon at y 30
    // and a height of 120, its rows are 30 to 149 and this is 150, so a window whose frame starts
    // at 150 does not cover it.
    const int ribbonBottom = ribbon->mapToGlobal(QPoint(0, ribbon->height())).y();
    const QRect available = main.screen()->availableGeometry();

    int opened = 0;
    for (QToolButton *button : main.findChildren<QToolButton *>()) {
        // click() does nothing on a disabled button, and the wait for a new window would then run
        // out.
        if (!button->objectName().startsWith(u"dxBarLargeButton"_s) || !button->isEnabled())
            continue;
        button->click();
        QWidget *window = QApplication::activeWindow();
        // The active window is read anew on each poll, since the new one takes over some time
        // after the click. The main window is ruled out because it may still be the active one.
        ASSERT_TRUE(waitFor([&] {
            window = QApplication::activeWindow();
            return window && window != &main && xdesktop::isViewable(*window);
        })) << button->text().toStdString();
        waitFor([] { return false; }, 200);
        const std::string name = window->objectName().toStdString();
        const QRect frame = xdesktop::frame(*window);
        EXPECT_TRUE(available.contains(frame))
            << name << " " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_GE(frame.top(), ribbonBottom) << name << " covers the ribbon";
        // The transient hint tells the window manager which window this one belongs to; the
        // stacking check below looks at its effect.
        EXPECT_EQ(xdesktop::transientFor(*window), quint64(main.winId())) << name;

        // A click on the main window does not send it behind.
        main.activateWindow();
        // The result is not checked: whether or not the main window gets the focus, the stacking
        // order is what counts.
        waitFor([&main] { return xdesktop::activeWindow() == quint64(main.winId()); });
        const QList<quint64> stack = xdesktop::stackingOrder();
        // A later place in the list means higher up. A task window missing from the list has index
        // -1, which cannot be greater than the other index, so that fails as well.
        EXPECT_GT(stack.indexOf(quint64(window->winId())), stack.indexOf(quint64(main.winId()))) << name;

        // It has to be gone before the next round, or the wait there could take this window for
        // the new one.
        window->close();
        waitFor([window] { return !xdesktop::isViewable(*window); });
        ++opened;
    }
    // Keeps the loop from passing without having tested anything, for instance after the buttons'
    // object names change.
    EXPECT_GE(opened, 10);
}

// The sample of the plain import is opened by that window, not by the ribbon.
TEST_F(WindowManagerTest, AWindowOpenedByAnotherIsPlacedBelowTheRibbonToo)
{
    QWidget *import = openFromRibbon(ribbonNames::plainImportButton, WindowId::PlainImport);
    import->findChild<QPushButton *>(plainImportNames::sampleButton)->click();
    QWidget *sample = &shell->windows().window(WindowId::PlainImportSample);
    ASSERT_TRUE(waitFor([sample] { return xdesktop::isViewable(*sample); }));
    waitFor([] { return false; }, 200);
    auto *ribbon = shell->mainWindow().findChild<QTabWidget *>(mainWindowNames::ribbon);
    const QRect frame = xdesktop::frame(*sample);
    EXPECT_GE(frame.top(), ribbon->mapToGlobal(QPoint(0, ribbon->height())).y());
    EXPECT_TRUE(sample->screen()->availableGeometry().contains(frame));
    // The owner is the main window, not the import window whose button opened the sample.
    EXPECT_EQ(xdesktop::transientFor(*sample), quint64(shell->mainWindow().winId()));
}

TEST_F(WindowManagerTest, ATaskWindowKeepsItsPlaceBetweenShowings)
{
    QWidget *halls = openFromRibbon(ribbonNames::hallsButton, WindowId::Halls);
    // Moves away from the place the window was given, so that one put back there on reopening
    // would not match. From (400, 300) it goes to (360, 280).
    halls->move(halls->pos() + QPoint(-40, -20));
    // pos() gives the new position right after move(), while the frame on the display follows
    // later. For a top-level window pos() includes the frame, so the two corners can be compared.
    ASSERT_TRUE(waitFor([halls, moved = halls->pos()] { return xdesktop::frame(*halls).topLeft() == moved; }));
    const QRect before = xdesktop::frame(*halls);
    halls->close();
    ASSERT_TRUE(waitFor([halls] { return !xdesktop::isViewable(*halls); }));
    openFromRibbon(ribbonNames::hallsButton, WindowId::Halls);
    // The whole rectangle is compared, so a changed size fails too.
    EXPECT_EQ(xdesktop::frame(*halls), before);
}

TEST_F(WindowManagerTest, ThePreviewFitsTheScreen)
{
    report::Report sheets;
    sheets.addPage({}).addTitleBand().addText({0, 0, 300, 30}, u"Kapı Listesi"_s);
    // Comes after the page and its band are added and before prepared() is handed to the preview.
    sheets.prepare();
    preview.show(sheets.prepared(), u"Kapı Listesi - Kütüphane"_s);
    QWidget *window = nullptr;
    // The preview is not fetched from the shell by a WindowId, so it is recognised as the active
    // window with the preview's object name.
    ASSERT_TRUE(waitFor([&window] {
        window = QApplication::activeWindow();
        return window && window->objectName() == korvel::report::previewNames::window && xdesktop::isViewable(*window);
    }));
    waitFor([] { return false; }, 200);
    const QRect frame = xdesktop::frame(*window);
    EXPECT_TRUE(window->screen()->availableGeometry().contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    window->close();
}

namespace {

// Scrolls every scroll area that holds the control so that it shows; its place on the screen then.
QRect reachedRect(QWidget *control)
{
    // Goes from the innermost area outwards: a control inside nested areas must first show in the
    // inner one, which the outer one can then bring into view. Without a scroll area nothing
    // moves.
    for (QWidget *p = control->parentWidget(); p; p = p->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(p))
            scroll->ensureWidgetVisible(control, 0, 0);
    }
    // Lets pending layout and scroll events run, so that the coordinates read next are the final
    // ones.
    QApplication::processEvents();
    // This is the full size of the control, not the part that shows, so a button cut off at the
    // screen's edge fails the caller's contains() check.
    return QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
}

// Tells the window's own buttons from those that Qt puts inside composite controls, such as the
// arrows of a tab bar. isVisibleTo also drops buttons that would stay hidden with the window open,
// like those on a tab page that is not current.
bool isOwnButton(const QAbstractButton *button, const QWidget *window)
{
    if (button->objectName().startsWith(u"qt_"_s) || !button->isVisibleTo(window))
        return false;
    for (const QWidget *p = button->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (p->inherits("QComboBox") || p->inherits("QAbstractSpinBox") || p->inherits("QAbstractItemView")
            || p->inherits("QTabBar"))
            return false;
    }
    return true;
}

} // namespace

// 1024 × 768 too (projectors, older school PCs): the main window fits the
// screen, and every button of the ribbon and of each task window can be reached.
TEST_F(WindowManagerTest, EveryRibbonAndTaskWindowButtonCanBeReachedOnTheScreen)
{
    app::MainWindow &main = shell->mainWindow();
    const QRect screen = main.screen()->availableGeometry();
    // The frame is held against the full screen, whereas the buttons below must lie in the
    // available area, which leaves out panels.
    EXPECT_TRUE(main.screen()->geometry().contains(xdesktop::frame(main)));
    auto *ribbon = main.findChild<QTabWidget *>(mainWindowNames::ribbon);
    QList<QToolButton *> ribbonButtons;
    for (int tab = 0; tab < ribbon->count(); ++tab) {
        // A page is laid out when it is shown, so each tab becomes current before its buttons are
        // measured.
        ribbon->setCurrentIndex(tab);
        QApplication::processEvents();
        for (QToolButton *button : ribbon->widget(tab)->findChildren<QToolButton *>()) {
            if (!button->objectName().startsWith(u"dxBarLargeButton"_s))
                continue;
            const QRect at = reachedRect(button);
            EXPECT_TRUE(screen.contains(at)) << button->text().toStdString() << " at " << at.x() << "," << at.y();
            // Disabled buttons must be reachable too, but they open nothing and so are left out of
            // the second pass.
            if (button->isEnabled())
                ribbonButtons.append(button);
        }
    }
    ASSERT_GT(ribbonButtons.size(), 15);
    for (QToolButton *button : ribbonButtons) {
        ribbon->setCurrentWidget(ribbon->widget(0));
        // The list does not say which tab a button came from, so the page that holds it is looked
        // up and made current before the click.
        for (int tab = 0; tab < ribbon->count(); ++tab) {
            if (ribbon->widget(tab)->isAncestorOf(button))
                ribbon->setCurrentIndex(tab);
        }
        reachedRect(button);
        button->click();
        QWidget *window = nullptr;
        ASSERT_TRUE(waitFor([&] {
            window = QApplication::activeWindow();
            return window && window != &main && xdesktop::isViewable(*window);
        })) << button->text().toStdString();
        waitFor([] { return false; }, 200);
        const std::string name = window->objectName().toStdString();
        const QRect frame = xdesktop::frame(*window);
        EXPECT_TRUE(screen.contains(frame)) << name << " " << frame.width() << "x" << frame.height();
        for (QAbstractButton *own : window->findChildren<QAbstractButton *>()) {
            if (!isOwnButton(own, window))
                continue;
            const QRect at = reachedRect(own);
            EXPECT_TRUE(screen.contains(at)) << name << " / " << own->objectName().toStdString() << " at " << at.x()
                                             << "," << at.y() << " " << at.width() << "x" << at.height();
        }
        window->close();
        waitFor([window] { return !xdesktop::isViewable(*window); });
    }
}

// Sideways scrolling hides a button from a user who does not know it is there:
// on a small screen every task window shows every button of its width at once
// (it may still scroll down).
TEST_F(WindowManagerTest, EveryTaskWindowButtonCanBeReachedOnTheScreenWithoutScrollingSideways)
{
    const QRect screen = shell->mainWindow().screen()->availableGeometry();
    for (WindowId id : korvel::app::allWindowIds()) {
        // Opened by id instead of through the ribbon, which also covers listed windows that have
        // no ribbon button of their own.
        shell->windows().open(id);
        QWidget *window = &shell->windows().window(id);
        ASSERT_TRUE(waitFor([window] { return xdesktop::isViewable(*window); })) << window->objectName().toStdString();
        waitFor([] { return false; }, 200);
        const std::string name = window->objectName().toStdString();
        for (QAbstractButton *own : window->findChildren<QAbstractButton *>()) {
            if (!isOwnButton(own, window))
                continue;
            // Measured without reachedRect, which would scroll sideways to the button and so hide
            // what this test looks for. Only the left and right edges are compared, since
            // scrolling down is allowed.
            const QRect at(own->mapToGlobal(QPoint(0, 0)), own->size());
            EXPECT_TRUE(at.left() >= screen.left() && at.right() <= screen.right())
                << name << " / " << own->objectName().toStdString() << " at x " << at.x() << ", " << at.width()
                << " wide";
            for (QWidget *p = own->parentWidget(); p && p != window; p = p->parentWidget()) {
                auto *scroll = qobject_cast<QScrollArea *>(p);
                if (!scroll)
                    continue;
                // Being on the screen is not enough, as a viewport can cut the button off. With a
                // viewport from x 100 to 499, a button at 450 that is 80 wide ends at 529 and
                // fails on a 1024 wide screen.
                const QRect shown(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
                EXPECT_TRUE(at.left() >= shown.left() && at.right() <= shown.right())
                    << name << " / " << own->objectName().toStdString() << " needs sideways scrolling";
            }
        }
        window->close();
        waitFor([window] { return !xdesktop::isViewable(*window); });
    }
}

TEST_F(WindowManagerTest, EscapeClosesEveryTaskWindow)
{
    int closed = 0;
    for (WindowId id : korvel::app::allWindowIds()) {
        shell->windows().open(id);
        QWidget *window = &shell->windows().window(id);
        ASSERT_TRUE(waitFor([window] { return xdesktop::isViewable(*window); })) << window->objectName().toStdString();
        window->activateWindow();
        waitFor([window] { return xdesktop::activeWindow() == quint64(window->winId()); });
        // The key goes to the focused control, as it does for a user, and climbs to the window if
        // no one takes it. A field that swallows Escape therefore shows up here.
        QWidget *target = window->focusWidget() ? window->focusWidget() : window;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &escape);
        EXPECT_TRUE(waitFor([window] { return !xdesktop::isViewable(*window); })) << window->objectName().toStdString();
        ++closed;
    }
    EXPECT_GT(closed, 10);
}

// A second start on a database a running copy has open says who has it.
TEST_F(WindowManagerTest, ASecondCopyIsToldWhoHasTheDatabaseOpen)
{
    // Supplies the id of a living process other than this one, for the lock file to name. It has
    // to outlast the start below.
    QProcess running;
    running.start(u"sleep"_s, {u"30"_s});
    ASSERT_TRUE(running.waitForStarted());
    QTemporaryDir program;
    const QString database = store::databasePath(program.path());
    // Creates the database; the returned store is dropped at once, so nothing in this test holds
    // the file open.
    store::Store::open(database);
    {
        // The block closes the file, which writes it out before the start reads it. The lock names
        // this very machine and a running process.
        QFile lock(store::DatabaseLock::lockPath(database));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(
            u"bilgisayar=%1\nkullanici=mudur\nbaslama=2027-01-12T08:15:00\npid=%2\n"_s.arg(QSysInfo::machineHostName())
                .arg(running.processId())
                .toUtf8());
    }
    boxes.clear();
    const auto opened = app::openDatabaseAtStart(dialogs, program.path(), program.filePath(u"kullanici"_s));
    // Ended before the assertions, because a failed ASSERT_ would leave the test at once.
    running.kill();
    running.waitForFinished();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().contains(u"başka bir KORVEL'de açık"_s)) << boxes.first().toStdString();
    EXPECT_TRUE(boxes.first().contains(u"mudur"_s));
    EXPECT_TRUE(opened.lock) << "the first button opens it anyway";
}

// One copy restored a backup; a save in the other is refused as such, not as a permission problem.
TEST_F(WindowManagerTest, ASaveAfterAnotherCopyRestoredABackupSaysTheDatabaseWasReplaced)
{
    {
        // The backup is restored right after it was made, so the rows stay the same and it is the
        // file that changes under the first store. The block closes the second store before the
        // save.
        auto other = store::Store::open(db.store().filePath());
        store::Backups otherBackups(*other);
        otherBackups.restore(otherBackups.create(u"Şimdi Yedekle"_s));
    }
    QWidget *general = openFromRibbon(ribbonNames::schoolInfoButton, WindowId::SchoolInfo);
    boxes.clear();
    general->findChild<QLineEdit *>(schoolInfoNames::schoolName)->setText(u"GAZİ LİSESİ"_s);
    general->findChild<QPushButton *>(schoolInfoNames::saveButton)->click();
    // Two boxes are expected, the refusal and then the news of the reopening. The wait also makes
    // sure that boxes[1] exists.
    ASSERT_TRUE(waitFor([this] { return boxes.size() >= 2; })) << boxes.join(u"\n"_s).toStdString();
    EXPECT_TRUE(boxes.first().startsWith(u"Veritabanı başka bir KORVEL tarafından değiştirildi"_s))
        << boxes.first().toStdString();
    EXPECT_FALSE(boxes.first().contains(u"izin"_s));
    EXPECT_TRUE(boxes[1].startsWith(u"Veritabanı yeniden açıldı"_s)) << boxes[1].toStdString();
    // The name is not typed again, so the field must have kept it through the refusal and the
    // reopening.
    general->findChild<QPushButton *>(schoolInfoNames::saveButton)->click();
    waitFor([] { return false; }, 300);
    EXPECT_EQ(store::schoolName(db.store()), u"GAZİ LİSESİ"_s) << "saved into the reopened file";
}
