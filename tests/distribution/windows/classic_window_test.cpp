/*
 * Drives the classic distribution window through its own widgets and reads the outcome from
 * labels, lists, recorded dialogs and the tables tablo and ogrenciler. The fixture fills the
 * database before a test opens the window; add, chooseRow, setRoom and click then play the user,
 * while items, text and totals read what is shown. A run needs its steps in order: capacity,
 * classes, name, start. Expected numbers rest on seven counted students and on 30 seats a room
 * unless a test sets another capacity.
 */
#include "WindowFixture.h"
#include "distribution/windows/ClassicDistributionWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
namespace classicDistributionNames = korvel::distribution::classicDistributionNames;
using korvel::distribution::ClassicDistributionWindow;

namespace {

// The counted students are 3 in 9/A, 2 in 9/B and 2 in 10/A, 7 in all, with the exempt 104 as an
// eighth row. Changing a class size here shifts the totals, averages and seat counts that the
// tests below spell out.
class ClassicWindowTest : public korvel::testing::WindowFixture
{
protected:
    ClassicWindowTest()
    {
        // 9/A has a fourth, exempt student: never counted.
        for (qint64 no : {101, 102, 103, 104})
            db.addStudent(u"9/A"_s, no);
        for (qint64 no : {201, 202})
            db.addStudent(u"9/B"_s, no);
        for (qint64 no : {301, 302})
            db.addStudent(u"10/A"_s, no);
        db.store().exec(u"update ogrenciler set muaf = true where ogr_no = 104"_s);
        // Averages are compared as text, so the decimal sign must be fixed: 7 / 2 reads 3,5 in
        // Turkish but would read 3.5 under an English default.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }
    // The default locale belongs to the whole process; left Turkish, it could change number texts
    // in tests that run later.
    ~ClassicWindowTest() override { QLocale::setDefault(m_locale); }

    std::unique_ptr<ClassicDistributionWindow> openWindow()
    {
        // The test owns the window, so it dies at the end of the test body, before the fixture and
        // the services it was built with.
        auto window = std::make_unique<ClassicDistributionWindow>(services);
        window->show();
        return window;
    }

    QString text(ClassicDistributionWindow &w, const QString &label) { return control<QLabel>(&w, label)->text(); }
    void click(ClassicDistributionWindow &w, const QString &button) { control<QPushButton>(&w, button)->click(); }

    // Adds one class by selecting it in "sinif" and pressing ">".
    void add(ClassicDistributionWindow &w, const QString &className)
    {
        auto *list = control<QListWidget>(&w, classicDistributionNames::classList);
        const QList<QListWidgetItem *> found = list->findItems(className, Qt::MatchExactly);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on; the class
        // name in the message tells which call failed. It also keeps first() from being called on
        // an empty list.
        ASSERT_EQ(found.size(), 1) << className.toStdString();
        list->setCurrentItem(found.first());
        click(w, classicDistributionNames::addButton);
    }

    // Makes the row of "sinif_listesi" that holds className the current one.
    void chooseRow(ClassicDistributionWindow &w, const QString &className)
    {
        auto *rows = control<QTreeWidget>(&w, classicDistributionNames::chosenClasses);
        // Column 0 holds the class name; the same row carries its student count in column 1 and
        // its capacity in column 2.
        const QList<QTreeWidgetItem *> found = rows->findItems(className, Qt::MatchExactly, 0);
        ASSERT_EQ(found.size(), 1) << className.toStdString();
        rows->setCurrentItem(found.first());
    }

    QStringList items(ClassicDistributionWindow &w, const QString &list)
    {
        QStringList texts;
        auto *l = control<QListWidget>(&w, list);
        for (int row = 0; row < l->count(); ++row)
            texts.append(l->item(row)->text());
        return texts;
    }

    QStringList totals(ClassicDistributionWindow &w)
    {
        // The order is students, checked rooms, seats, average per room. With all three classes
        // added at 30 seats it reads 7, 3, 90 and 2,33333333333333.
        return {text(w, classicDistributionNames::totalStudents), text(w, classicDistributionNames::roomCount),
            text(w, classicDistributionNames::totalCapacity), text(w, classicDistributionNames::averageStudents)};
    }

    void setRoom(ClassicDistributionWindow &w, int row, Qt::CheckState state)
    {
        control<QListWidget>(&w, classicDistributionNames::rooms)->item(row)->setCheckState(state);
    }

    qint64 rankedStudents()
    {
        // Rows with a rank of 0 or null are left out, so a result of 0 means that no student holds
        // a drawn rank.
        return db.store().query(u"select count(*) from ogrenciler where derecesi <> 0"_s).number(0);
    }

private:
    // Initialised before the constructor body runs, so it still gets the default locale from
    // before the switch to Turkish.
    QLocale m_locale;
};

} // namespace

// Tries three ways of moving a class in turn: the add button, a double click and add all. The
// student total grows 2, 5, 7, and the buttons checked here are enabled only while their list has
// something to move.
TEST_F(ClassicWindowTest, AddingAClassCountsItsStudentsAndChecksItsRoom)
{
    auto w = openWindow();
    EXPECT_EQ(items(*w, classicDistributionNames::classList), (QStringList{u"9/A"_s, u"9/B"_s, u"10/A"_s}));
    EXPECT_FALSE(control<QPushButton>(w.get(), classicDistributionNames::removeButton)->isEnabled());

    add(*w, u"10/A"_s);
    auto *rows = control<QTreeWidget>(w.get(), classicDistributionNames::chosenClasses);
    ASSERT_EQ(rows->topLevelItemCount(), 1);
    EXPECT_EQ(rows->topLevelItem(0)->text(0), u"10/A"_s);
    EXPECT_EQ(rows->topLevelItem(0)->text(1), u"2"_s);
    EXPECT_EQ(rows->topLevelItem(0)->text(2), u"30"_s);
    EXPECT_EQ(control<QListWidget>(w.get(), classicDistributionNames::rooms)->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(totals(*w), (QStringList{u"2"_s, u"1"_s, u"30"_s, u"2"_s}));
    EXPECT_TRUE(control<QPushButton>(w.get(), classicDistributionNames::removeButton)->isEnabled());

    auto *classList = control<QListWidget>(w.get(), classicDistributionNames::classList);
    QListWidgetItem *nineA = classList->findItems(u"9/A"_s, Qt::MatchExactly).first();
    // A real double click makes the item current before the signal comes. Emitting the signal by
    // hand skips that, so it is done here.
    classList->setCurrentItem(nineA);
    emit classList->itemDoubleClicked(nineA); // a double click acts as ">"
    // Rooms stand in the order of adding, so 10/A stays before 9/A although the class list showed
    // it last.
    EXPECT_EQ(items(*w, classicDistributionNames::rooms), (QStringList{u"10/A"_s, u"9/A"_s}));
    EXPECT_EQ(text(*w, classicDistributionNames::totalStudents), u"5"_s); // the exempt student is not counted

    click(*w, classicDistributionNames::addAllButton);
    // 7 students over 3 rooms give 2.333..., shown with 15 significant digits and a comma; 3 rooms
    // of 30 give 90 seats.
    EXPECT_EQ(totals(*w), (QStringList{u"7"_s, u"3"_s, u"90"_s, u"2,33333333333333"_s}));
    EXPECT_TRUE(items(*w, classicDistributionNames::classList).isEmpty());
    EXPECT_FALSE(control<QPushButton>(w.get(), classicDistributionNames::addButton)->isEnabled());
    EXPECT_FALSE(control<QPushButton>(w.get(), classicDistributionNames::addAllButton)->isEnabled());
}

TEST_F(ClassicWindowTest, MovingAnEntryLeavesNothingChosenSoTheNextMoveTakesTheFirst)
{
    auto w = openWindow();
    add(*w, u"9/A"_s);
    // With 9/A gone the class list is 9/B, 10/A and has no chosen entry, so a bare click moves the
    // first one, 9/B.
    click(*w, classicDistributionNames::addButton);
    EXPECT_EQ(items(*w, classicDistributionNames::rooms), (QStringList{u"9/A"_s, u"9/B"_s}));

    click(*w, classicDistributionNames::addButton);
    chooseRow(*w, u"9/B"_s);
    click(*w, classicDistributionNames::removeButton);
    // The click before took the chosen 9/B. Nothing is chosen after it, so this one takes the
    // first row left, 9/A, and 10/A stays.
    click(*w, classicDistributionNames::removeButton);
    EXPECT_EQ(items(*w, classicDistributionNames::classList),
        (QStringList{u"9/B"_s, u"9/A"_s})); // given back in turn, not re-sorted
    EXPECT_EQ(items(*w, classicDistributionNames::rooms), QStringList{u"10/A"_s});
}

TEST_F(ClassicWindowTest, TotalsFollowTheCheckedRooms)
{
    auto w = openWindow();
    click(*w, classicDistributionNames::addAllButton);

    // Unchecking a room takes away its 30 seats but not its students: 7 stay, 90 seats fall to 60,
    // and the average becomes 7 / 2 = 3,5.
    setRoom(*w, 1, Qt::Unchecked);
    EXPECT_EQ(totals(*w), (QStringList{u"7"_s, u"2"_s, u"60"_s, u"3,5"_s}));
    setRoom(*w, 0, Qt::Unchecked);
    setRoom(*w, 2, Qt::Unchecked);
    // The average has no divisor once all rooms are unchecked and is shown as 0. The student count
    // stays 7 because it follows the chosen classes, not the rooms.
    EXPECT_EQ(totals(*w), (QStringList{u"7"_s, u"0"_s, u"0"_s, u"0"_s})); // no room, no average

    click(*w, classicDistributionNames::checkAllButton);
    EXPECT_EQ(totals(*w), (QStringList{u"7"_s, u"3"_s, u"90"_s, u"2,33333333333333"_s}));
}

TEST_F(ClassicWindowTest, CapacityIsFrozenIntoEachRowWhenAdded)
{
    auto w = openWindow();
    auto *capacity = control<QSpinBox>(w.get(), classicDistributionNames::capacity);
    capacity->setValue(25);
    add(*w, u"9/A"_s);
    // The new value must not reach the row already added: 9/A keeps 25 and 9/B gets 40, so the
    // total is 65 and not 2 x 40 = 80.
    capacity->setValue(40);
    add(*w, u"9/B"_s);

    auto *rows = control<QTreeWidget>(w.get(), classicDistributionNames::chosenClasses);
    EXPECT_EQ(rows->topLevelItem(0)->text(2), u"25"_s);
    EXPECT_EQ(rows->topLevelItem(1)->text(2), u"40"_s);
    EXPECT_EQ(text(*w, classicDistributionNames::totalCapacity), u"65"_s);
}

// Chosen classes and rooms are separate lists that must lose the same entry. The first row is
// removed on purpose: an index slip between the two lists would leave the wrong room behind.
TEST_F(ClassicWindowTest, RemovingGivesClassesBackAndKeepsTheListsParallel)
{
    auto w = openWindow();
    click(*w, classicDistributionNames::addAllButton);
    chooseRow(*w, u"9/A"_s);
    click(*w, classicDistributionNames::removeButton);

    EXPECT_EQ(items(*w, classicDistributionNames::classList), QStringList{u"9/A"_s});
    EXPECT_EQ(items(*w, classicDistributionNames::rooms), (QStringList{u"9/B"_s, u"10/A"_s}));
    // Taking out 9/A leaves 7 - 3 = 4 students, 2 rooms, 60 seats and an average of 4 / 2 = 2.
    EXPECT_EQ(totals(*w), (QStringList{u"4"_s, u"2"_s, u"60"_s, u"2"_s}));
    EXPECT_TRUE(control<QPushButton>(w.get(), classicDistributionNames::addButton)->isEnabled());

    control<QLineEdit>(w.get(), classicDistributionNames::distributionName)->setText(u"Deneme"_s);
    // A finished run gives the level label a value of its own. Without it, the later check that
    // removing all classes leaves the label alone would prove nothing.
    click(*w, classicDistributionNames::startButton);
    const QString levels = text(*w, classicDistributionNames::levelCount);

    click(*w, classicDistributionNames::removeAllButton);
    // 9/A was already back in the list; 9/B and 10/A follow it in the order of their rows.
    EXPECT_EQ(items(*w, classicDistributionNames::classList), (QStringList{u"9/A"_s, u"9/B"_s, u"10/A"_s}));
    EXPECT_TRUE(items(*w, classicDistributionNames::rooms).isEmpty());
    EXPECT_EQ(totals(*w), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(text(*w, classicDistributionNames::levelCount), levels); // "<<<" keeps the level counts
    EXPECT_FALSE(control<QPushButton>(w.get(), classicDistributionNames::removeAllButton)->isEnabled());
}

TEST_F(ClassicWindowTest, RunSeatsEveryoneAndReportsItsSteps)
{
    auto w = openWindow();
    // Set before the classes are added, since each row keeps the capacity of that moment. Three
    // rooms of 3 seats make 9 seats for 7 students, so one room stays partly empty.
    control<QSpinBox>(w.get(), classicDistributionNames::capacity)->setValue(3);
    for (const QString &className : {u"9/A"_s, u"9/B"_s, u"10/A"_s})
        add(*w, className);
    control<QLineEdit>(w.get(), classicDistributionNames::distributionName)->setText(u"1. Yazılı"_s);
    click(*w, classicDistributionNames::startButton);

    EXPECT_EQ(dialogs.messages(), (QStringList{u"Dağıtma İşine Geçiyorum."_s, u"İşlem Bitti"_s}));
    // 9/A and 9/B share level 9 and 10/A is level 10, which makes two levels; level 9 has the most
    // branches, two. The blanks before the closing bracket are part of the compared text.
    EXPECT_EQ(text(*w, classicDistributionNames::levelCount), u"2 (9 10  )"_s);
    EXPECT_EQ(text(*w, classicDistributionNames::mostBranches), u"2"_s);
    EXPECT_EQ(text(*w, classicDistributionNames::crowdedClassCount), u"0"_s);
    const auto rows
        = db.store().query(u"select salon, count(*) as seated from tablo where dagitim_adi = ? group by salon "
                           "order by salon"_s,
            {u"1. Yazılı"_s});
    ASSERT_EQ(rows.recordCount(), 3);
    // The query sorts salon as text, so 10/A comes before 9/A. Rooms fill in the order of adding:
    // 9/A and 9/B take 3 each, and 10/A gets the 1 student left.
    EXPECT_EQ(rows.textAt(0, 0), u"10/A"_s);
    EXPECT_EQ(rows.numberAt(0, u"seated"_s), 1);
    EXPECT_EQ(rows.numberAt(1, u"seated"_s), 3);
    EXPECT_EQ(rows.numberAt(2, u"seated"_s), 3);
}

// Each case breaks one rule and meets the others, so the expected message does not depend on the
// order in which the window checks them.
TEST_F(ClassicWindowTest, RefusalsStopTheRunWithNothingWritten)
{
    // This name has four characters, so it passes the length check and reaches the check for names
    // in use.
    db.store().exec(u"insert into tablo (dagitim_adi, ogr_no) values ('Eski', 1)"_s);
    struct Case
    {
        const char *why;
        std::function<void(ClassicDistributionWindow &)> prepare;
        QString message;
    };
    // The cases capture this lambda and name by reference, so both must stay alive until the loop
    // below has run.
    const auto addAll = [this](ClassicDistributionWindow &w) { click(w, classicDistributionNames::addAllButton); };
    const auto name = [this](ClassicDistributionWindow &w, const QString &text) {
        control<QLineEdit>(&w, classicDistributionNames::distributionName)->setText(text);
    };
    const QList<Case> cases = {
        {"no class chosen", [&](ClassicDistributionWindow &w) { name(w, u"Deneme"_s); },
            u"Dağıtılacak Sınıflar Eklenmemiş"_s},
        {"an unchecked room leaves 6 seats for 7 students",
            [&](ClassicDistributionWindow &w) {
                control<QSpinBox>(&w, classicDistributionNames::capacity)->setValue(3);
                addAll(w);
                setRoom(w, 2, Qt::Unchecked);
                name(w, u"Deneme"_s);
            },
            u"Dağıtılacak Öğrenci Sayısı Toplam Sınıf Kapasitesinden Büyük"_s},
        {"a name of 3 characters",
            [&](ClassicDistributionWindow &w) {
                addAll(w);
                name(w, u"abc"_s);
            },
            u"Dağıtım Adı En Az 4 Karakterli olmalıdır."_s},
        {"the length is that of the raw text: two blanks and two letters pass it, the name is then in use",
            [&](ClassicDistributionWindow &w) {
                db.store().exec(u"insert into tablo (dagitim_adi, ogr_no) values ('  ab', 1)"_s);
                addAll(w);
                name(w, u"  ab"_s);
            },
            u"Bu Dağıtım Adı Daha Önce Kullanılmış. Lütfen Farklı Bir Ad Yazınız."_s},
        {"a name already used",
            [&](ClassicDistributionWindow &w) {
                addAll(w);
                name(w, u"Eski"_s);
            },
            u"Bu Dağıtım Adı Daha Önce Kullanılmış. Lütfen Farklı Bir Ad Yazınız."_s},
    };
    for (const Case &c : cases) {
        dialogs.clear();
        // A new window for each case keeps chosen classes, capacity and name from carrying over.
        // The database is shared, so a row inserted by one case is still there for the next.
        auto w = openWindow();
        c.prepare(*w);
        // Counted after prepare, because one case inserts a row into tablo itself; counting
        // earlier would blame that row on the run.
        const int rowsBefore = db.count(u"tablo"_s);
        click(*w, classicDistributionNames::startButton);
        // The whole list is compared, so a refused run must not show the notice that a successful
        // run opens with.
        EXPECT_EQ(dialogs.messages(), QStringList{c.message}) << c.why;
        EXPECT_EQ(db.count(u"tablo"_s), rowsBefore) << c.why;
        EXPECT_EQ(rankedStudents(), 0) << c.why;
    }
}

// Four is the lower bound, and "Ekim" meets it exactly, while the three characters of "abc" are
// refused above. The 7 rows show that the run went through for all counted students.
TEST_F(ClassicWindowTest, NameOfExactlyFourCharactersIsAccepted)
{
    auto w = openWindow();
    click(*w, classicDistributionNames::addAllButton);
    control<QLineEdit>(w.get(), classicDistributionNames::distributionName)->setText(u"Ekim"_s);
    click(*w, classicDistributionNames::startButton);
    EXPECT_EQ(dialogs.lastMessage(), u"İşlem Bitti"_s);
    EXPECT_EQ(db.count(u"tablo"_s), 7);
}

TEST_F(ClassicWindowTest, ChangedClassIsRefusedBeforeAnythingIsWritten)
{
    auto w = openWindow();
    click(*w, classicDistributionNames::addAllButton);
    // Exempting 301 behind the window's back leaves its row for 10/A at 2 while the database now
    // counts 1.
    db.store().exec(u"update ogrenciler set muaf = true where ogr_no = 301"_s);
    control<QLineEdit>(w.get(), classicDistributionNames::distributionName)->setText(u"Deneme"_s);
    click(*w, classicDistributionNames::startButton);

    EXPECT_EQ(dialogs.messages(),
        QStringList{u"10/A sınıfının mevcudu, sınıf listeye eklendikten sonra değişmiş: listede 2, "
                    "veritabanında 1 öğrenci var. Sınıfı listeden çıkarıp yeniden ekleyiniz."_s});
    // 10/A is the last of the three rows. The empty table and the absent ranks show that the
    // unchanged 9/A and 9/B were not written before the mismatch was found.
    EXPECT_EQ(db.count(u"tablo"_s), 0);
    EXPECT_EQ(rankedStudents(), 0);
}

TEST_F(ClassicWindowTest, NewMethodShowsEachRowsLevelKeyAndOnlyRedrawsRanks)
{
    auto w = openWindow();
    for (const QString &className : {u"9/A"_s, u"9/B"_s, u"10/A"_s})
        add(*w, className);
    control<QCheckBox>(w.get(), classicDistributionNames::newMethod)->setChecked(true);
    control<QLineEdit>(w.get(), classicDistributionNames::distributionName)->setText(u"Deneme"_s);
    click(*w, classicDistributionNames::startButton);

    // One message comes for each row in the order added, holding the level alone. No closing
    // notice follows, tablo stays empty and the level label keeps its 0; the drawn ranks are the
    // only trace of this run.
    EXPECT_EQ(dialogs.messages(), (QStringList{u"9"_s, u"9"_s, u"10"_s}));
    EXPECT_EQ(db.count(u"tablo"_s), 0);
    EXPECT_GT(rankedStudents(), 0);
    EXPECT_EQ(text(*w, classicDistributionNames::levelCount), u"0"_s);
}

TEST_F(ClassicWindowTest, ClosingGivesEveryClassBack)
{
    auto w = openWindow();
    add(*w, u"9/B"_s);
    // Closing hides the window without destroying it, so the pointer stays good and the emptied
    // lists can still be read.
    w->close();
    EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(control<QTreeWidget>(w.get(), classicDistributionNames::chosenClasses)->topLevelItemCount(), 0);
    EXPECT_EQ(totals(*w), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s}));

    // Levels by value, branches by the Turkish alphabet.
    qint64 number = 501;
    // Added out of order, so that a list in order of insertion would fail. The student numbers
    // only have to be unique.
    for (const QString &className : {u"HAZIRLIK/A"_s, u"11/A"_s, u"10/İ"_s, u"10/I"_s, u"10/Ç"_s})
        db.addStudent(className, number++);
    // Showing the window again reads the classes anew. Levels compare as numbers, 9 before 10
    // before 11, with the wordy HAZIRLIK last; within level 10 the branches run A, Ç, I, İ.
    w->show();
    EXPECT_EQ(items(*w, classicDistributionNames::classList),
        (QStringList{u"9/A"_s, u"9/B"_s, u"10/A"_s, u"10/Ç"_s, u"10/I"_s, u"10/İ"_s, u"11/A"_s, u"HAZIRLIK/A"_s}));
}
