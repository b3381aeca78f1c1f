/*
 * Drives the distribution wizard as a user would: students and halls are written to the test
 * database, the wizard is shown, and its buttons are clicked by object name. Results are read back
 * as plain text from the lists and labels, and in places from the database or the recorded dialog
 * messages. Rows have to be stored before show(), and each click builds on the state left by the
 * one before it.
 */
#include "WindowFixture.h"
#include "distribution/windows/DistributionWizard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
namespace distributionWizardNames = korvel::distribution::distributionWizardNames;
using korvel::distribution::DistributionWizard;

namespace {

class WizardWindowTest : public korvel::testing::WindowFixture
{
protected:
    // Joins the columns of each row with "|", so a whole list is compared at once: 9/B with one
    // student reads "9|B" on the left and "9|B|1|1" once chosen.
    QStringList rows(const QString &list)
    {
        QStringList out;
        auto *tree = control<QTreeWidget>(&wizard, list);
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < tree->columnCount(); ++c)
                cells << tree->topLevelItem(i)->text(c);
            out << cells.join(u'|');
        }
        return out;
    }
    // The row is a position in the list as it stands now, so it shifts after earlier moves. It
    // must exist, since topLevelItem() gives null past the end.
    void select(const QString &list, int row)
    {
        control<QTreeWidget>(&wizard, list)->topLevelItem(row)->setSelected(true);
    }
    void click(const QString &name) { control<QAbstractButton>(&wizard, name)->click(); }
    QString text(const QString &name) { return control<QLabel>(&wizard, name)->text(); }
    // The captions of the level buttons that are shown, top to bottom.
    QStringList shownButtons(QString (*levelButton)(int))
    {
        QStringList out;
        for (int i = 1; i <= 6; ++i) {
            auto *b = control<QPushButton>(&wizard, levelButton(i));
            // isHidden() tells whether the button itself was hidden. isVisible() would also be
            // false when a parent is not on screen, such as a tab that is not current.
            if (!b->isHidden())
                out << b->text();
        }
        return out;
    }
    void addHall(int number, const QString &place, int capacity)
    {
        db.store().exec(
            u"insert into salon (salon_no, salon_yeri, kapasitesi) values (?, ?, ?)"_s, {number, place, capacity});
    }

    // Built before the test body runs, when the test's students are not stored yet, so the lists
    // cannot be filled in the constructor. The fixture base is built first and destroyed last, so
    // it outlives the wizard.
    DistributionWizard wizard{services};
};

TEST_F(WizardWindowTest, LevelButtonsFollowTheLevelsOfBothLists)
{
    db.addStudent(u"9/A"_s, 1);
    db.addStudent(u"9/B"_s, 2);
    db.addStudent(u"10/A"_s, 3);
    wizard.show();
    // In the order a school reads them: 9 before 10.
    EXPECT_EQ(rows(distributionWizardNames::classList), (QStringList{u"9|A"_s, u"9|B"_s, u"10|A"_s}));
    EXPECT_EQ(shownButtons(distributionWizardNames::addLevelButton),
        (QStringList{u"9. Sınıfları Ekle >"_s, u"10. Sınıfları Ekle >"_s}));
    EXPECT_TRUE(shownButtons(distributionWizardNames::removeLevelButton).isEmpty());

    // Button 1 belongs to level 9, the first in the list, and moves both its branches. Each row of
    // buttons then follows its own list: 10 on the left, 9 on the right.
    click(distributionWizardNames::addLevelButton(1));
    EXPECT_EQ(rows(distributionWizardNames::classList), QStringList{u"10|A"_s});
    EXPECT_EQ(rows(distributionWizardNames::chosenClasses), (QStringList{u"9|A|1|1"_s, u"9|B|1|1"_s}));
    EXPECT_EQ(shownButtons(distributionWizardNames::addLevelButton), QStringList{u"10. Sınıfları Ekle >"_s});
    EXPECT_EQ(shownButtons(distributionWizardNames::removeLevelButton), QStringList{u"< 9. Sınıfları Çıkart"_s});

    // A removed class goes to the end of the left list.
    select(distributionWizardNames::chosenClasses, 1);
    click(distributionWizardNames::removeButton);
    EXPECT_EQ(rows(distributionWizardNames::classList), (QStringList{u"10|A"_s, u"9|B"_s}));
    // Only 9/A is still chosen, so this moves a single class. It lands behind 9/B: the left list
    // is not sorted again after a removal.
    click(distributionWizardNames::removeLevelButton(1));
    EXPECT_EQ(rows(distributionWizardNames::classList), (QStringList{u"10|A"_s, u"9|B"_s, u"9|A"_s}));
    EXPECT_TRUE(rows(distributionWizardNames::chosenClasses).isEmpty());
    EXPECT_TRUE(shownButtons(distributionWizardNames::removeLevelButton).isEmpty());
}

TEST_F(WizardWindowTest, OnlyTheFirstSixLevelsGetButtonsAndANameWithoutSlashHasAnEmptyLevel)
{
    for (const QString &c : {u"5/A"_s, u"6/A"_s, u"7/A"_s, u"8/A"_s, u"9/A"_s, u"10/A"_s, u"11/A"_s, u"Kütüphane"_s})
        db.addStudent(c, 1);
    wizard.show();
    // The numbered levels run from 5 to 11, seven in all, and the name without a slash adds an
    // empty one. Six buttons cover 5 to 10.
    EXPECT_EQ(shownButtons(distributionWizardNames::addLevelButton),
        (QStringList{u"5. Sınıfları Ekle >"_s, u"6. Sınıfları Ekle >"_s, u"7. Sınıfları Ekle >"_s,
            u"8. Sınıfları Ekle >"_s, u"9. Sınıfları Ekle >"_s, u"10. Sınıfları Ekle >"_s}));
    EXPECT_EQ(rows(distributionWizardNames::classList).last(), u"|Kütüphane"_s);

    select(distributionWizardNames::classList, 7);
    click(distributionWizardNames::addButton);
    EXPECT_EQ(rows(distributionWizardNames::chosenClasses), QStringList{u"|Kütüphane|0|0"_s});
    // The remove buttons are dealt out from the chosen list alone, so the empty level comes first
    // there and gets one, with nothing before the dot.
    EXPECT_EQ(shownButtons(distributionWizardNames::removeLevelButton), QStringList{u"< . Sınıfları Çıkart"_s});
}

TEST_F(WizardWindowTest, AddingAClassWithEveryStudentClearsItsExemptionsAndCountsIt)
{
    for (int i = 1; i <= 3; ++i)
        db.addStudent(u"9/A"_s, i);
    db.addStudent(u"10/A"_s, 4);
    db.store().exec(u"update ogrenciler set muaf = true where ogr_no in (2, 4)"_s);
    wizard.show();
    select(distributionWizardNames::classList, 0);
    click(distributionWizardNames::addButton);
    EXPECT_EQ(rows(distributionWizardNames::chosenClasses), QStringList{u"9|A|3|3"_s});
    // Adding 9/A has already cleared the flag of student 2 in the database. Student 4 is in 10/A,
    // which is not chosen yet, and stays exempt.
    EXPECT_EQ(
        db.store().query(u"select ogr_no from ogrenciler where muaf = true"_s).firstColumn(), QStringList{u"4"_s});

    // This brings in 10/A and clears student 4 too, so the totals become 3 + 1 = 4 students, all
    // taking part, in 2 classes.
    click(distributionWizardNames::addAllButton);
    const QList<std::pair<QString, QString>> labels
        = {{distributionWizardNames::exemptCount, u"0"_s}, {distributionWizardNames::takingPartCount, u"4"_s},
            {distributionWizardNames::classCount, u"2"_s}, {distributionWizardNames::studentCount, u"4"_s}};
    for (const auto &[name, value] : labels)
        EXPECT_EQ(text(name), value) << name.toStdString();
}

TEST_F(WizardWindowTest, OpenSeatsComeFromTheCapacityOrFromTheTypedNumberWhenTheHallIsAdded)
{
    addHall(1, u"H1"_s, 30);
    addHall(2, u"H2"_s, 40);
    addHall(3, u"H3"_s, 10);
    wizard.show();
    click(distributionWizardNames::forwardButton);
    EXPECT_EQ(rows(distributionWizardNames::hallList), (QStringList{u"1|H1|30"_s, u"2|H2|40"_s, u"3|H3|10"_s}));
    auto *sdos = control<QLineEdit>(&wizard, distributionWizardNames::seatCount);
    EXPECT_FALSE(sdos->isEnabled());
    EXPECT_EQ(sdos->text(), u"20"_s);

    // H1 is added while the capacity still decides and keeps its 30 after the switch to the typed
    // number: the mode counts at the moment of adding, not for halls already chosen.
    select(distributionWizardNames::hallList, 0);
    click(distributionWizardNames::addHallButton);
    click(distributionWizardNames::byTypedCount);
    EXPECT_TRUE(sdos->isEnabled());
    sdos->setText(u"25"_s);
    click(distributionWizardNames::addAllHallsButton);
    EXPECT_EQ(
        rows(distributionWizardNames::chosenHalls), (QStringList{u"1|H1|30|30"_s, u"2|H2|40|25"_s, u"3|H3|10|25"_s}));
    EXPECT_EQ(text(distributionWizardNames::hallCount), u"3"_s);
    // Both sums come to 80: the capacities are 30 + 40 + 10, the open seats 30 + 25 + 25.
    EXPECT_EQ(text(distributionWizardNames::hallCapacity), u"80"_s);
    EXPECT_EQ(text(distributionWizardNames::openSeats), u"80"_s);
    // H3 has 10 seats and is given 25: it is added, with a warning naming it.
    const QString overCapacity = u"Açık yer sayısı (25) salonun kapasitesinden fazla: H3 (kapasitesi 10). Kapasiteden "
                                 "fazla yerlerin salonda sırası yoktur; bu yerlere oturan öğrenciler oturma planında "
                                 "görünmez."_s;
    EXPECT_EQ(dialogs.messages(), QStringList{overCapacity});

    select(distributionWizardNames::chosenHalls, 0);
    click(distributionWizardNames::removeHallButton);
    EXPECT_EQ(rows(distributionWizardNames::hallList), QStringList{u"1|H1|30"_s});
    EXPECT_EQ(text(distributionWizardNames::openSeats), u"50"_s);

    // With the typed number in force and the field empty, no hall is moved. The recorded messages
    // add up over the test, so the earlier warning is still first.
    sdos->clear();
    click(distributionWizardNames::addAllHallsButton);
    EXPECT_EQ(dialogs.messages(), (QStringList{overCapacity, u"Salonda Kullanılacak Yer Sayısını Yazınız"_s}));
    EXPECT_EQ(rows(distributionWizardNames::hallList), QStringList{u"1|H1|30"_s});
}

TEST_F(WizardWindowTest, OnlyTheCurrentStepIsShownAndTheThirdCountsThePupilsPerLevel)
{
    db.addStudent(u"9/A"_s, 1);
    db.addStudent(u"9/B"_s, 2);
    db.addStudent(u"9/B"_s, 3);
    db.addStudent(u"10/A"_s, 4);
    wizard.show();
    auto *steps = control<QTabWidget>(&wizard, distributionWizardNames::steps);
    const auto visibleTabs = [steps] {
        QList<bool> out;
        for (int i = 0; i < steps->count(); ++i)
            out << steps->isTabVisible(i);
        return out;
    };
    EXPECT_EQ(visibleTabs(), (QList<bool>{true, false, false}));
    // Going back from the first step changes nothing; further down, one forward too many likewise
    // stays on the last.
    click(distributionWizardNames::backButton);
    EXPECT_EQ(visibleTabs(), (QList<bool>{true, false, false}));
    click(distributionWizardNames::addAllButton);
    click(distributionWizardNames::forwardButton);
    EXPECT_EQ(visibleTabs(), (QList<bool>{false, true, false}));
    click(distributionWizardNames::forwardButton);
    click(distributionWizardNames::forwardButton);
    EXPECT_EQ(visibleTabs(), (QList<bool>{false, false, true}));
    EXPECT_EQ(steps->currentWidget()->objectName(), distributionWizardNames::runStep);
    // The labels are filled in list order: level 9 has 1 + 2 = 3 students over its two branches,
    // level 10 has 1. A label left without a level shows "...".
    EXPECT_EQ(text(u"sev1"_s), u"9. Sınıf Öğrenci Sayısı :"_s);
    EXPECT_EQ(text(u"sev1_say"_s), u"3"_s);
    EXPECT_EQ(text(u"sev2"_s), u"10. Sınıf Öğrenci Sayısı :"_s);
    EXPECT_EQ(text(u"sev2_say"_s), u"1"_s);
    EXPECT_EQ(text(u"sev3"_s), u"..."_s);
    EXPECT_EQ(text(distributionWizardNames::summaryTakingPart), u"4"_s);
    click(distributionWizardNames::backButton);
    EXPECT_EQ(visibleTabs(), (QList<bool>{false, true, false}));
}

TEST_F(WizardWindowTest, EscapeClosesTheWizardAndANewOpeningStartsWithNothingChosen)
{
    db.addStudent(u"9/A"_s, 1);
    wizard.show();
    click(distributionWizardNames::addAllButton);
    click(distributionWizardNames::forwardButton);
    auto *list = control<QTreeWidget>(&wizard, distributionWizardNames::hallList);
    list->setFocus();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to a list inside the second step, not to the wizard itself, so Escape must work
    // from a child widget. sendEvent() delivers before it returns, so the result can be read at
    // once.
    QApplication::sendEvent(list, &escape);
    EXPECT_FALSE(wizard.isVisible());

    // The same object is shown again, so the earlier choice must really be dropped. It was closed
    // on the second step and reopens on the first.
    wizard.show();
    EXPECT_TRUE(rows(distributionWizardNames::chosenClasses).isEmpty());
    EXPECT_EQ(rows(distributionWizardNames::classList), QStringList{u"9|A"_s});
    EXPECT_TRUE(shownButtons(distributionWizardNames::removeLevelButton).isEmpty());
    EXPECT_EQ(text(distributionWizardNames::takingPartCount), u"0"_s);
    EXPECT_TRUE(control<QTabWidget>(&wizard, distributionWizardNames::steps)->isTabVisible(0));
}

} // namespace
