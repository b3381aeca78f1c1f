/*
 * Builds the application shell over a test store and drives it as a user would: buttons are
 * clicked, windows are opened and closed, and titles, labels, visibility and focus are read back.
 * Most tests make their Shell from the fixture's services, while those for a read-only or
 * unopenable store put together their own services around another store and keep the fixture's
 * dialogs, printers and preview. Widgets are looked up by object name. Where layout, scrolling or
 * activation matters, the window is shown and events are processed before anything is measured,
 * because those results arrive through the event queue.
 */
#include "WindowFixture.h"
#include "app/HomePage.h"
#include "app/MainWindow.h"
#include "app/Ribbon.h"
#include "app/RibbonButton.h"
#include "app/SchoolInfoWindow.h"
#include "app/Shell.h"
#include "store/Backups.h"
#include "store/SchoolName.h"
#include "store/StoreLocation.h"
#include "ui/TaskWindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

using namespace Qt::StringLiterals;
namespace homePageNames = korvel::app::homePageNames;
namespace mainWindowNames = korvel::app::mainWindowNames;
namespace ribbonNames = korvel::app::ribbonNames;
namespace schoolInfoNames = korvel::app::schoolInfoNames;
using korvel::app::Shell;
using korvel::app::WindowId;

namespace {

// Counts its refreshes, so that a test can tell a window that was merely raised from one that was
// shown afresh and filled again.
class CountingWindow final : public korvel::ui::TaskWindow
{
public:
    explicit CountingWindow(korvel::ui::Services &services)
        : TaskWindow(services, u"Sayaç"_s)
    {
    }
    int shows = 0;

protected:
    void refreshOnShow() override { ++shows; }
};

class ShellTest : public korvel::testing::WindowFixture
{
};

} // namespace

TEST_F(ShellTest, TitleCarriesTheSchoolNameAndFollowsASave)
{
    Shell shell(services);
    shell.mainWindow().show();
    EXPECT_EQ(shell.mainWindow().windowTitle(), u"KORVEL"_s) << "no school name yet: no trailing dash";

    auto *school = qobject_cast<korvel::app::SchoolInfoWindow *>(&shell.windows().window(WindowId::SchoolInfo));
    // The cast gives null if the window under this id is of another type; stopping here keeps the
    // lookups below from working on a null parent.
    ASSERT_NE(school, nullptr);
    control<QLineEdit>(school, schoolInfoNames::schoolName)->setText(u"Gazi Anadolu Lisesi"_s);
    control<QPushButton>(school, schoolInfoNames::saveButton)->click();
    // The second save with another name shows that saving replaces: the table still holds one row
    // and the title carries the later name, not the first.
    control<QLineEdit>(school, schoolInfoNames::schoolName)->setText(u"Gazi Fen Lisesi"_s);
    control<QPushButton>(school, schoolInfoNames::saveButton)->click();

    EXPECT_EQ(shell.mainWindow().windowTitle(), u"KORVEL - Gazi Fen Lisesi"_s);
    EXPECT_EQ(db.count(u"okul_bilgisi"_s), 1);
    EXPECT_EQ(control<QLineEdit>(school, schoolInfoNames::schoolName)->text(), u"Gazi Fen Lisesi"_s);
}

TEST_F(ShellTest, TitleSaysWhenTheDatabaseIsReadOnly)
{
    // The name has to be written through the writable store, before the same file is opened a
    // second time in read-only mode.
    korvel::store::saveSchoolName(db.store(), u"Gazi Fen Lisesi"_s);
    auto readOnly = korvel::store::Store::open(db.store().filePath(), korvel::store::Store::OpenMode::ReadOnly);
    korvel::store::Backups readOnlyBackups(*readOnly);
    korvel::ui::Services readOnlyServices{*readOnly, readOnlyBackups, dialogs, printers, preview, services.today,
        services.seed, services.programFolder, db.folder()};
    // Declared after the store, the backups and the services it is built on, so it is destroyed
    // before them.
    Shell shell(readOnlyServices);
    shell.mainWindow().show();
    EXPECT_EQ(shell.mainWindow().windowTitle(), u"KORVEL - Gazi Fen Lisesi (salt okunur)"_s);
}

TEST_F(ShellTest, RibbonHasItsTabsAndEveryButtonItsCaption)
{
    Shell shell(services);
    auto *ribbon = control<QTabWidget>(&shell.mainWindow(), mainWindowNames::ribbon);
    ASSERT_EQ(ribbon->count(), 4);
    EXPECT_EQ(ribbon->tabText(0), u"KORVEL"_s);
    EXPECT_EQ(ribbon->tabText(1), u"Öğrenci İşleri"_s);
    EXPECT_EQ(ribbon->tabText(2), u"Gözetmenler"_s);
    EXPECT_EQ(ribbon->tabText(3), u"Genel Bilgiler"_s);
    EXPECT_EQ(ribbon->currentIndex(), 0);

    auto *general = control<QToolButton>(&shell.mainWindow(), ribbonNames::schoolInfoButton);
    EXPECT_EQ(general->text(), u"Genel Bilgiler"_s);
    EXPECT_EQ(general->toolTip(), general->text());
    EXPECT_TRUE(general->isEnabled());
    EXPECT_FALSE(general->icon().isNull());

    for (QToolButton *button : shell.mainWindow().findChildren<QToolButton *>()) {
        // The search by type also returns tool buttons that Qt makes itself, such as the scroll
        // arrows of a tab bar. Only the ribbon's own buttons carry this name prefix.
        if (!button->objectName().startsWith(u"dxBarLargeButton"_s))
            continue;
        EXPECT_EQ(button->toolTip(), button->text()) << button->objectName().toStdString();
    }
}

// On a narrow screen the ribbon's last buttons are reached by the mouse wheel,
// not only by its thin scroll bar.
TEST_F(ShellTest, TheWheelScrollsANarrowRibbonSideways)
{
    Shell shell(services);
    shell.mainWindow().resize(600, 600);
    shell.mainWindow().show();
    // The scroll bar gets its range from the layout, which is settled only once the show and
    // resize events have been handled.
    QApplication::processEvents();
    auto *ribbon = control<QTabWidget>(&shell.mainWindow(), mainWindowNames::ribbon);
    ribbon->setCurrentIndex(0);
    QApplication::processEvents();
    QScrollArea *page = nullptr;
    // Climbs from a button on the current tab through its parents until one of them is a scroll
    // area. With no button or no such parent the pointer stays null and the assertion below ends
    // the test.
    for (QWidget *w = ribbon->currentWidget()->findChild<QToolButton *>(); w && !page; w = w->parentWidget())
        page = qobject_cast<QScrollArea *>(w);
    ASSERT_NE(page, nullptr);
    QScrollBar *sideways = page->horizontalScrollBar();
    ASSERT_GT(sideways->maximum(), 0) << "the page is not wider than the window";
    // Where a turn over a button ends up: a button takes no wheel (and Qt
    // passes a sent one on to no parent).
    QWidget *under = page->viewport();
    const QPointF at(10, 10);
    // One notch of an ordinary vertical wheel turned towards the user: the angle delta is -120 in
    // y and 0 in x. The horizontal bar must move although the event has no sideways part.
    QWheelEvent wheel(
        at, under->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(under, &wheel);
    EXPECT_GT(sideways->value(), 0);
}

TEST_F(ShellTest, RibbonRaisesAnOpenWindowWithoutRefillingIt)
{
    QWidget owner;
    korvel::app::WindowSet set(services, owner);
    auto counting = std::make_unique<CountingWindow>(services);
    // The plain pointer is taken before the move, because the unique_ptr is empty once the set has
    // adopted the window.
    CountingWindow *window = counting.get();
    set.adopt(WindowId::Halls, std::move(counting));
    // The window was constructed with a title only; the name expected here belongs to the id it
    // was adopted under.
    EXPECT_EQ(window->objectName(), u"TForm16"_s);

    set.open(WindowId::Halls);
    // The window is already visible, so this call may raise it but must not refresh it, which
    // would throw away what the user has typed. The count therefore stays at 1, and reaches 2 only
    // after a close and a new open.
    set.open(WindowId::Halls);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->shows, 1);

    window->close();
    EXPECT_FALSE(window->isVisible());
    set.open(WindowId::Halls);
    EXPECT_EQ(window->shows, 2);
}

TEST_F(ShellTest, GeneralButtonOpensTheSchoolWindow)
{
    Shell shell(services);
    control<QToolButton>(&shell.mainWindow(), ribbonNames::schoolInfoButton)->click();
    EXPECT_TRUE(shell.windows().window(WindowId::SchoolInfo).isVisible());
}

TEST_F(ShellTest, AStoreThatCannotOpenIsReportedAndEveryWindowStillOpens)
{
    QTemporaryDir dir;
    const QString path = korvel::store::databasePath(dir.path());
    {
        // The inner scope closes the file, and so flushes its bytes to disk, before the store
        // tries to open the same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Standard Jet DB, not SQLite");
    }
    auto closed = korvel::store::Store::open(path);
    korvel::store::Backups closedBackups(*closed);
    korvel::ui::Services closedServices{*closed, closedBackups, dialogs, printers, preview, services.today,
        services.seed, services.programFolder, dir.path()};
    Shell shell(closedServices);
    shell.mainWindow().show();
    // Windows that read the store while they are made and shown repeat the reason: it is said once.
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains(path)) << dialogs.errors().first().toStdString();
    EXPECT_EQ(shell.mainWindow().windowTitle(), u"KORVEL"_s);

    // Runs whatever start-up left in the event queue before the recorded errors are cleared, so
    // that the single error counted next comes from opening Halls alone.
    QCoreApplication::processEvents();
    dialogs.clear();
    shell.windows().open(WindowId::Halls);
    EXPECT_EQ(dialogs.errors().size(), 1) << "once started, every refused read is said again";
    // Closed here because the loop below opens Halls again: opening an already visible window
    // would prove nothing.
    shell.windows().window(WindowId::Halls).close();
    for (WindowId id :
        {WindowId::StudentRecords, WindowId::Halls, WindowId::DistributionWizard, WindowId::ClassicDistribution}) {
        shell.windows().open(id);
        EXPECT_TRUE(shell.windows().window(id).isVisible()) << korvel::app::idName(id).toStdString();
    }
}

TEST_F(ShellTest, ClosingTheMainWindowEndsTheProgramWhileTaskWindowsAreOpen)
{
    Shell shell(services);
    shell.mainWindow().show();
    shell.windows().open(WindowId::SchoolInfo);
    // The zero timer fires only once exec is running its loop. A close made before exec would have
    // no loop to end.
    QTimer::singleShot(0, &shell.mainWindow(), [&shell] { shell.mainWindow().close(); });
    // Keeps a failure from hanging the run: if the close does not end the loop while the school
    // window is still open, exec returns 1 after five seconds and the comparison fails.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(ShellTest, ClosingATaskWindowGivesTheFocusBackToTheMainWindow)
{
    Shell shell(services);
    shell.mainWindow().show();
    QWidget *school = &shell.windows().window(WindowId::SchoolInfo);
    shell.windows().open(WindowId::SchoolInfo);
    QApplication::processEvents();
    // Makes sure the school window really had the focus; otherwise the last check could pass
    // without the focus ever having moved.
    ASSERT_EQ(QApplication::activeWindow(), school);

    school->close();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &shell.mainWindow());
}

TEST_F(ShellTest, EveryRibbonCaptionShowsWhole)
{
    // A desktop's usual font size, at which "Resimli Öğrenci Listesi" took three lines.
    const QFont before = QApplication::font();
    QApplication::setFont(QFont(before.family(), 11));
    // The font belongs to the whole application and would leak into later tests. The guard also
    // restores it when the assertion below returns early, and it runs after the shell, declared
    // later, has been destroyed.
    const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
    Shell shell(services);
    shell.mainWindow().resize(1366, 768);
    shell.mainWindow().show();
    QApplication::processEvents();
    const auto buttons = shell.mainWindow().findChildren<korvel::app::RibbonButton *>();
    // Without a lower bound, an empty search would skip the loop and the test would pass without
    // checking a caption.
    ASSERT_GT(buttons.size(), 15);
    for (const korvel::app::RibbonButton *button : buttons) {
        const QRect room = button->captionRect();
        const QRect needs = button->captionNeeds();
        // Containment compares position as well as size, so a caption that is small enough but
        // sticks out on one side fails too.
        EXPECT_TRUE(room.contains(needs)) << button->text().toStdString() << ": needs " << needs.width() << "x"
                                          << needs.height() << ", has " << room.width() << "x" << room.height();
    }
}

TEST_F(ShellTest, TheHomePageShowsTheSchoolAndFollowsWhatATaskWindowChanged)
{
    Shell shell(services);
    shell.mainWindow().show();
    auto *counts = control<QLabel>(&shell.mainWindow(), homePageNames::counts);
    EXPECT_EQ(counts->text(), u"Öğrenci: 0    Sınıf: 0    Salon: 0    Dağıtım: 0"_s);

    shell.windows().open(WindowId::StudentRecords);
    db.addStudent(u"9/A"_s, 1);
    db.addStudent(u"9/A"_s, 2);
    // A placeholder row in a class of its own. Of the three rows added, only the two in 9/A may
    // count, giving 2 students and 1 class rather than 3 and 2.
    db.addStudent(u"9/YOK"_s, 9001, u"BOŞ"_s, u"BOŞ"_s);
    // No events are processed between this close and the check, so the label has to be brought up
    // to date during the close itself.
    shell.windows().window(WindowId::StudentRecords).close();
    EXPECT_EQ(counts->text(), u"Öğrenci: 2    Sınıf: 1    Salon: 0    Dağıtım: 0"_s) << "placeholders are no students";

    shell.mainWindow().findChild<QPushButton *>(homePageNames::stepButton(2))->click();
    EXPECT_TRUE(shell.windows().window(WindowId::Halls).isVisible());
}
