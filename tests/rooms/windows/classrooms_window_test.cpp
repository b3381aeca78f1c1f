/*
 * Drives the classrooms window through its own controls and checks what it shows, stores, previews
 * and deletes. Mouse and key events are built by hand and sent straight to the widgets, while
 * dialogs and print previews are recorded by the fixture instead of needing a user. A test usually
 * shows the window, changes or saves a classroom, then compares widget positions, recorded
 * messages and table rows. Plans and deletions need a saved classroom, so those tests save one
 * first.
 */
#include "WindowFixture.h"
#include "rooms/Classrooms.h"
#include "rooms/windows/ClassroomDeskPanel.h"
#include "rooms/windows/ClassroomEditor.h"
#include "rooms/windows/ClassroomsWindow.h"
#include "rooms/windows/PlanBoard.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
namespace classroomDeskPanelNames = korvel::rooms::classroomDeskPanelNames;
namespace classroomEditorNames = korvel::rooms::classroomEditorNames;
namespace planBoardNames = korvel::rooms::planBoardNames;
namespace classroomsNames = korvel::rooms::classroomsNames;
using korvel::rooms::ClassroomsWindow;

namespace {

class ClassroomsWindowTest : public korvel::testing::WindowFixture
{
protected:
    // Desks are named by an index from 0, so the default 30 desks are 0 to 29. A missing desk
    // gives nullptr, which is how the tests check where the row of desks ends.
    QLabel *desk(ClassroomsWindow &window, int index)
    {
        return window.findChild<QLabel *>(classroomDeskPanelNames::desk(index));
    }

    QLineEdit *box(ClassroomsWindow &window, int v)
    {
        return window.findChild<QLineEdit *>(planBoardNames::numberBox(v));
    }

    void click(ClassroomsWindow &window, const QString &name) { control<QAbstractButton>(&window, name)->click(); }

    // Presses on the desk, moves the cursor by `by` and lets go.
    void drag(QLabel *panel, QPoint by, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The middle of a desk of 40 by 40 pixels. A shift drag sets the size from the cursor
        // position inside the desk, so this starting point is part of the sizes expected below.
        const QPointF grab(20, 20);
        QMouseEvent press(
            QEvent::MouseButtonPress, grab, panel->mapToGlobal(grab), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &press);
        const QPointF to = grab + by;
        // A move is caused by no button, so the left one appears just in the set of buttons held
        // down. The modifiers come with the move and the release; the press has none.
        QMouseEvent move(QEvent::MouseMove, to, panel->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(panel, &move);
        const QPointF at = panel->mapFromGlobal(panel->mapToGlobal(to));
        QMouseEvent release(
            QEvent::MouseButtonRelease, at, panel->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, modifiers);
        QApplication::sendEvent(panel, &release);
    }

    void saveClassroom(ClassroomsWindow &window, const QString &name)
    {
        control<QComboBox>(&window, classroomsNames::name)->setEditText(name);
        click(window, classroomsNames::saveButton);
    }

    void choosePlan(ClassroomsWindow &window, const QString &name)
    {
        auto *list = control<QComboBox>(&window, classroomsNames::planClassroom);
        // findText() gives -1 for an unknown name, and setting that index leaves no classroom
        // chosen.
        list->setCurrentIndex(list->findText(name));
    }
};

TEST_F(ClassroomsWindowTest, ShowsTheDefaultClassroomOnTheGrid)
{
    ClassroomsWindow window(services);
    window.show();
    EXPECT_EQ(control<QSpinBox>(&window, classroomsNames::capacity)->maximum(), 72);
    EXPECT_EQ(control<QComboBox>(&window, classroomsNames::groupSize)->currentText(), u"2"_s);
    EXPECT_EQ(control<QComboBox>(&window, classroomsNames::teacherSide)->currentText(), u"SAĞDA"_s);
    EXPECT_EQ(control<QLabel>(&window, classroomEditorNames::teacherDesk)->x(), 295);
    ASSERT_NE(desk(window, 29), nullptr);
    EXPECT_EQ(desk(window, 30), nullptr);
    EXPECT_EQ(desk(window, 0)->pos(), QPoint(10, 65));
    // Desk 29 is row 5, column 6. Five desks of 40 and two aisles of 10 to its left give x = 10 +
    // 200 + 20 = 230; four rows of 45 give y = 65 + 180 = 245.
    EXPECT_EQ(desk(window, 29)->pos(), QPoint(230, 245));
    EXPECT_TRUE(desk(window, 0)->text().isEmpty()) << "classroom desks are blank";

    choose(&window, classroomsNames::teacherSide, u"SOLDA"_s);
    EXPECT_EQ(control<QLabel>(&window, classroomEditorNames::teacherDesk)->x(), 10);
    choose(&window, classroomsNames::groupSize, u"1"_s);
    // With groups of one, an aisle follows each desk: column 6 is at 10 + 5 x 50 = 260.
    EXPECT_EQ(desk(window, 5)->pos(), QPoint(260, 65));
}

TEST_F(ClassroomsWindowTest, ADeskDroppedOnAnotherReturnsAndOnePastTheLastColumnSnapsToColumnK)
{
    ClassroomsWindow window(services);
    window.show();
    QLabel *first = desk(window, 0);
    // The drag ends at (50, 68), close to the place of desk 1 at (50, 65), which is taken.
    drag(first, {40, 3});
    EXPECT_EQ(first->pos(), QPoint(10, 65)) << "desk 1 stands there: back to where the drag began";

    QLabel *last = desk(window, 29);
    drag(last, {0, 45});
    EXPECT_EQ(last->pos(), QPoint(230, 290)) << "an empty place behind the back row";
    drag(last, {300, 0});
    EXPECT_EQ(last->pos(), QPoint(230, 290)) << "at most column K";

    // Desk 6 starts row 2 at (10, 110). The drag ends at (510, 200): x is held to column 6 and y
    // is that of row 4, where index 23 stands.
    drag(desk(window, 6), {500, 90});
    EXPECT_EQ(desk(window, 6)->pos(), QPoint(10, 110)) << "column K, but desk 24 stands there: back";
}

TEST_F(ClassroomsWindowTest, ShiftDragResizesADeskAndACapacityStepAfterHandEditsReLaysAll)
{
    ClassroomsWindow window(services);
    window.show();
    QLabel *d = desk(window, 3);
    // The new size is where the cursor ends inside the desk, not the old size plus the movement:
    // 20 + 30 = 50 wide and 20 + 10 = 30 high.
    drag(d, {30, 10}, Qt::ShiftModifier);
    EXPECT_EQ(d->size(), QSize(50, 30));
    // The cursor ends at (5, 5). A size that small is refused as a whole, so the desk keeps 50 by
    // 30 and does not shrink to the limit.
    drag(d, {-15, -15}, Qt::ShiftModifier);
    EXPECT_EQ(d->size(), QSize(50, 30)) << "never 20 pixels or less";
    drag(desk(window, 2), {0, 300});
    const QPoint moved = desk(window, 2)->pos();
    // Makes sure the desk really left its place, or the check after the capacity step would prove
    // nothing.
    ASSERT_NE(moved, QPoint(100, 65));

    auto *capacity = control<QSpinBox>(&window, classroomsNames::capacity);
    capacity->stepUp();
    ASSERT_NE(desk(window, 30), nullptr);
    EXPECT_EQ(desk(window, 30)->pos(), QPoint(10, 290));
    EXPECT_EQ(desk(window, 2)->pos(), QPoint(100, 65)) << "hand moves undone";
    EXPECT_EQ(desk(window, 3)->size(), QSize(40, 40)) << "sizes are not kept either";
    capacity->setValue(28);
    // findChild() also finds hidden widgets, so surplus desks have to be gone, not just out of
    // sight.
    EXPECT_EQ(desk(window, 28), nullptr);
    ASSERT_NE(desk(window, 27), nullptr);
}

TEST_F(ClassroomsWindowTest, KaydetStoresTheDesksWhereTheyStand)
{
    ClassroomsWindow window(services);
    window.show();
    drag(desk(window, 29), {0, 45});
    // Typed in lower case on purpose: the desks are read back under "9/A", so saving has to turn
    // the name to upper case.
    saveClassroom(window, u"9/a"_s);
    EXPECT_EQ(dialogs.messages(), QStringList{u"Sınıf Kayıt Edildi"_s});
    const QList<korvel::rooms::ClassroomDesk> desks = korvel::rooms::classroomDesks(db.store(), u"9/A"_s);
    ASSERT_EQ(desks.size(), 30);
    // The first number is the row, the second is one more than the column: column 1 is stored as 2
    // and column 5 as 7 - 1 = 6. The dragged desk in column 6 therefore has 7.
    EXPECT_EQ(desks[0].place, (korvel::rooms::StoredDeskPlace{1, 2}));
    EXPECT_EQ(desks[28].place, (korvel::rooms::StoredDeskPlace{5, 6}));
    EXPECT_EQ(desks[29].place, (korvel::rooms::StoredDeskPlace{6, 7})) << "the dragged desk, one row further back";
    EXPECT_EQ(desks[0].groupSize, 2);
    auto *list = control<QTreeWidget>(&window, classroomsNames::classroomList);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), u"Zemin Kat"_s);

    dialogs.clear();
    saveClassroom(window, u"9/A"_s);
    EXPECT_EQ(dialogs.messages(), QStringList{u"Bu Sınıf Adı Daha Önce Kayıt Edilmiş!"_s});
    // The refused second save must neither add desks nor replace them, so the 30 rows of the first
    // save remain.
    EXPECT_EQ(db.count(u"sinif_duzeni"_s), 30);
}

// A classroom is never left without its desks: the desks cannot be written
// here, so the classroom is not stored either.
TEST_F(ClassroomsWindowTest, AFailedSaveStoresNothingAndSaysSo)
{
    // The trigger lets the classroom row through and stops the first desk row, the point where a
    // half-finished save could remain. Its text must also reach the user as the reason.
    db.store().exec(
        u"create trigger full_disk before insert on sinif_duzeni begin select raise(abort, 'disk dolu'); end"_s);
    ClassroomsWindow window(services);
    window.show();
    saveClassroom(window, u"9/A"_s);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].startsWith(u"Bir Sorun Oluştu"_s)) << dialogs.messages()[0].toStdString();
    EXPECT_TRUE(dialogs.messages()[0].contains(u"disk dolu"_s));
    EXPECT_EQ(db.count(u"siniflar"_s), 0);
    EXPECT_EQ(control<QTreeWidget>(&window, classroomsNames::classroomList)->topLevelItemCount(), 0);
}

TEST_F(ClassroomsWindowTest, TypedNamesTurnToUpperCase)
{
    ClassroomsWindow window(services);
    window.show();
    QLineEdit *name = control<QComboBox>(&window, classroomsNames::name)->lineEdit();
    // Sent as key presses because the conversion is tested while typing. The last letter shows the
    // Turkish rule: i becomes İ, where the language-neutral upper case would be I.
    for (const QChar c : u"10/fi"_s) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(name, &key);
    }
    EXPECT_EQ(name->text(), u"10/Fİ"_s);
}

TEST_F(ClassroomsWindowTest, AnEmptyBoxIsSavedAsZeroAndShownAsZeroNextTime)
{
    ClassroomsWindow window(services);
    window.show();
    saveClassroom(window, u"9/A"_s);
    choosePlan(window, u"9/A"_s);
    click(window, classroomsNames::showPlanButton);
    ASSERT_NE(box(window, 29), nullptr);
    EXPECT_EQ(box(window, 30), nullptr);
    EXPECT_EQ(box(window, 0)->geometry(), QRect(10, 65, 40, 40));
    EXPECT_EQ(box(window, 2)->pos(), QPoint(100, 65));
    EXPECT_EQ(box(window, 0)->maxLength(), 4);
    box(window, 0)->setText(u"1234"_s);
    click(window, classroomsNames::savePlanButton);
    // Saving writes the 0 into the empty box at once; the second click on show then checks that
    // the stored values come back.
    EXPECT_EQ(box(window, 1)->text(), u"0"_s);

    click(window, classroomsNames::showPlanButton);
    EXPECT_EQ(box(window, 0)->text(), u"1234"_s);
    EXPECT_EQ(box(window, 1)->text(), u"0"_s);
    EXPECT_EQ(box(window, 29)->text(), u"0"_s);
}

TEST_F(ClassroomsWindowTest, AClassroomWithoutDesksIsNotShownOrPrinted)
{
    ClassroomsWindow window(services);
    window.show();
    click(window, classroomsNames::showPlanButton);
    click(window, classroomsNames::printPlanButton);
    // One message for each of the two clicks: showing and printing both refuse when no classroom
    // is chosen.
    EXPECT_EQ(
        dialogs.messages(), (QStringList{u"Bu Sınıf Adı Kayıt Edilmemiş!"_s, u"Bu Sınıf Adı Kayıt Edilmemiş!"_s}));
    EXPECT_EQ(preview.shownCount(), 0);
}

TEST_F(ClassroomsWindowTest, YazdirShowsThePlanAlone)
{
    ClassroomsWindow window(services);
    window.show();
    saveClassroom(window, u"9/A"_s);
    saveClassroom(window, u"9/B"_s);
    choosePlan(window, u"9/A"_s);
    click(window, classroomsNames::printPlanButton);
    choosePlan(window, u"9/B"_s);
    click(window, classroomsNames::printPlanButton);
    ASSERT_EQ(preview.shownCount(), 2);
    // Two plans were printed, so a preview that kept its old pages would have two here.
    ASSERT_EQ(preview.last().pageCount(), 1) << "a preview starts afresh";
    EXPECT_NE(preview.last().pages[0].findText(u"9/B SINIFI OTURMA PLANI"_s), nullptr);
}

TEST_F(ClassroomsWindowTest, DeletesTheChosenClassroomsFromBothTablesAfterAYes)
{
    ClassroomsWindow window(services);
    window.show();
    for (const QString &name : {u"9/A"_s, u"9/B"_s, u"10/A"_s})
        saveClassroom(window, name);
    dialogs.clear();
    auto *list = control<QTreeWidget>(&window, classroomsNames::classroomList);
    ASSERT_EQ(list->topLevelItemCount(), 3);
    list->topLevelItem(1)->setSelected(true); // 9/B
    list->topLevelItem(2)->setSelected(true); // 10/A

    // The answer is set before the click because the question is asked while the click is handled.
    // After a no, neither the tables nor the backups may change, and the selection must survive
    // for the second try.
    dialogs.answerQuestion(false);
    click(window, classroomsNames::deleteButton);
    EXPECT_EQ(dialogs.messages(), QStringList{u"İşlem İptal Edildi."_s});
    EXPECT_EQ(db.count(u"siniflar"_s), 3);
    EXPECT_EQ(backupOperations(), QStringList());

    dialogs.answerQuestion(true);
    click(window, classroomsNames::deleteButton);
    // The first question, the cancel message and the second question; a successful deletion adds
    // no message of its own.
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown()[2].title, u"Sınıflar"_s);
    EXPECT_EQ(dialogs.shown()[2].text, u"SINIF Silme İşlemine Devam Edilsin mi?"_s);
    EXPECT_EQ(backupOperations(), QStringList{u"Sınıf planı silme"_s}) << "backed up before deleting";
    EXPECT_EQ(db.count(u"siniflar"_s), 1);
    // Three classrooms of 30 desks made 90 rows; the two deleted ones take 60 with them.
    EXPECT_EQ(db.count(u"sinif_duzeni"_s), 30);
    EXPECT_EQ(korvel::rooms::classroomDesks(db.store(), u"9/A"_s).size(), 30);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(control<QComboBox>(&window, classroomsNames::planClassroom)->count(), 1);
}

} // namespace
