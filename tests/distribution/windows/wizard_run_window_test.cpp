/*
 * Takes the wizard through its three steps to a finished or refused run and compares messages,
 * labels and stored rows. Tests fill students and halls first; runThroughTheSteps then shows the
 * wizard, adds every class and hall, sets the name and starts. The chosen lists outlive a run, so
 * a second one needs just a new name and another click, but closing the wizard means that they
 * must be added again. Later tests add the placeholder method, the neighbour rule and the
 * comparison with an earlier distribution.
 */
#include "WindowFixture.h"
#include "distribution/RankDraw.h"
#include "distribution/windows/DistributionWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
namespace distributionWizardNames = korvel::distribution::distributionWizardNames;
using korvel::distribution::DistributionWizard;

namespace {

class WizardRunWindowTest : public korvel::testing::WindowFixture
{
protected:
    void addStudents(const QString &className, int count)
    {
        for (int i = 0; i < count; ++i)
            db.addStudent(className, ++lastNo);
    }
    // Leaves tipi and ilk_sira_sayisi unset; the tests for the neighbour rules insert their halls
    // themselves because they need both.
    void addHall(int number, const QString &place, int capacity)
    {
        db.store().exec(
            u"insert into salon (salon_no, salon_yeri, kapasitesi) values (?, ?, ?)"_s, {number, place, capacity});
    }
    void click(const QString &name) { control<QAbstractButton>(&wizard, name)->click(); }
    QString text(const QString &name) { return control<QLabel>(&wizard, name)->text(); }

    // The three steps as a user clicks through them: every class, every hall, a name, start.
    void runThroughTheSteps(const QString &name)
    {
        // Students and halls must be stored before this call, since the wizard was built along
        // with the fixture, before any test added rows.
        wizard.show();
        click(distributionWizardNames::addAllButton);
        click(distributionWizardNames::forwardButton);
        click(distributionWizardNames::addAllHallsButton);
        click(distributionWizardNames::forwardButton);
        control<QLineEdit>(&wizard, distributionWizardNames::distributionName)->setText(name);
        click(distributionWizardNames::startButton);
    }

    QStringList seatedClasses()
    {
        // Gives one text per seat in the order of dagitim_no, such as "H1 1 9/A". It names the
        // class and not the student, so a test can state the mix of levels without knowing the
        // drawn ranks.
        return db.store()
            .query(u"select salon || ' ' || yer_no || ' ' || sinif from tablo order by dagitim_no"_s)
            .firstColumn();
    }

    // Raised before each use, so numbers start at 1 and stay unique across all classes of a test.
    qint64 lastNo = 0;
    DistributionWizard wizard{services};
};

TEST_F(WizardRunWindowTest, ClickingThroughTheStepsSeatsTheStudentsAndSaysItIsDone)
{
    addStudents(u"9/A"_s, 3);
    addStudents(u"9/B"_s, 2);
    addStudents(u"10/A"_s, 2);
    addStudents(u"11/A"_s, 1);
    addHall(1, u"H1"_s, 4);
    addHall(2, u"H2"_s, 4);
    runThroughTheSteps(u"Dönem Sonu"_s);

    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'\n').toStdString();
    EXPECT_EQ(dialogs.messages(), QStringList{u"Dağıtım İşlemi Bitti"_s});
    // The list holds 10/A and 11/A before 9/A; each hall still starts with level 9, which has most left.
    EXPECT_EQ(seatedClasses(),
        (QStringList{u"H1 1 9/A"_s, u"H1 2 10/A"_s, u"H1 3 11/A"_s, u"H1 4 9/B"_s, u"H2 1 9/A"_s, u"H2 2 10/A"_s,
            u"H2 3 9/B"_s, u"H2 4 9/A"_s}));
    EXPECT_EQ(text(distributionWizardNames::stepState), u"3. Adım Yapılıyor"_s);
    EXPECT_EQ(text(distributionWizardNames::seatedCount), u"8"_s);
    EXPECT_EQ(control<QProgressBar>(&wizard, distributionWizardNames::classProgress)->value(), 100);
    EXPECT_EQ(control<QProgressBar>(&wizard, distributionWizardNames::studentProgress)->value(), 100);

    // The same name again is refused; the lists are kept for another run.
    click(distributionWizardNames::startButton);
    EXPECT_EQ(dialogs.lastMessage(), u"Bu Dağıtım Adı Kayıtlı Lütfen Dağıtım Adını Değiştirin"_s);
    EXPECT_EQ(db.count(u"tablo"_s), 8);
}

TEST_F(WizardRunWindowTest, EveryRunDrawsItsRanksFromOneGeneratorSeededOnce)
{
    addStudents(u"9/A"_s, 3);
    addStudents(u"10/A"_s, 3);
    addHall(1, u"H1"_s, 6);
    runThroughTheSteps(u"Birinci Dağıtım"_s);

    // The chosen list holds 9/A before 10/A: its students are drawn first, in stored order.
    korvel::distribution::RankDraw draws(seed);
    // Repeats the draw outside the wizard with the fixture's seed: six students, six numbers,
    // compared in the order in which they were handed out.
    QStringList expected;
    for (int i = 0; i < 6; ++i)
        expected << QString::number(draws.next());
    // The comparison in the sort yields 0 for 9/A and 1 for 10/A, which puts 9/A first; rowid then
    // keeps the stored order within a class.
    EXPECT_EQ(
        db.store().query(u"select derecesi from ogrenciler order by sinif = '10/A', rowid"_s).firstColumn(), expected);

    const auto order = [this](const QString &name) {
        return db.store()
            .query(u"select ogr_no from tablo where dagitim_adi = ? order by dagitim_no"_s, {name})
            .firstColumn();
    };
    control<QLineEdit>(&wizard, distributionWizardNames::distributionName)->setText(u"İkinci Dağıtım"_s);
    click(distributionWizardNames::startButton);
    // Equal orders show that the second run ranks the students as the first did. A generator
    // carried on from the first run would be expected to mix them differently.
    EXPECT_EQ(order(u"İkinci Dağıtım"_s), order(u"Birinci Dağıtım"_s));
}

TEST_F(WizardRunWindowTest, TheNewMethodShowsItsPlaceholderRowsAndFillsEveryOpenSeat)
{
    addStudents(u"9/A"_s, 3);
    addStudents(u"10/A"_s, 2);
    // Seven seats for 3 + 2 = 5 students leave two open, which is why two placeholders are
    // expected.
    addHall(1, u"H1"_s, 7);
    control<QCheckBox>(&wizard, distributionWizardNames::newMethod)->setChecked(true);
    runThroughTheSteps(u"Dönem Sonu"_s);

    EXPECT_EQ(dialogs.messages(), (QStringList{u"Kontrol"_s, u"Dağıtım İşlemi Bitti"_s}));
    auto *chosen = control<QTreeWidget>(&wizard, distributionWizardNames::chosenClasses);
    QStringList rows;
    // The four columns are level, branch, class size and number taking part, so "10|YOK|1|1" is a
    // placeholder class holding one student.
    for (int i = 0; i < chosen->topLevelItemCount(); ++i)
        rows << QStringList{chosen->topLevelItem(i)->text(0), chosen->topLevelItem(i)->text(1),
            chosen->topLevelItem(i)->text(2), chosen->topLevelItem(i)->text(3)}
                    .join(u'|');
    // 9/A comes first in the left list, so level 9 leads; each level gets one placeholder to fill the hall.
    EXPECT_EQ(rows, (QStringList{u"9|A|3|3"_s, u"10|A|2|2"_s, u"10|YOK|1|1"_s, u"9|YOK|1|1"_s}));
    EXPECT_EQ(text(distributionWizardNames::summaryTakingPart), text(distributionWizardNames::summaryOpenSeats));
    // 5 real students and 2 placeholders are all seated, so tablo gets a row for each of the 7
    // seats.
    EXPECT_EQ(db.count(u"tablo"_s), 7);
    // Placeholders are stored as students too, under a class ending in /YOK. Each number is the
    // level followed by 001, and the one for level 10 is written first.
    EXPECT_EQ(
        db.store().query(u"select ogr_no from ogrenciler where sinif like '%/YOK' order by rowid"_s).firstColumn(),
        (QStringList{u"10001"_s, u"9001"_s}));
}

TEST_F(WizardRunWindowTest, TheNeighbourRuleIsUntickedAndWhenTickedSeparatesTheLevels)
{
    addStudents(u"9/A"_s, 15);
    addStudents(u"10/A"_s, 15);
    db.store().exec(u"insert into salon (salon_no, salon_yeri, kapasitesi, tipi, ilk_sira_sayisi) "
                    "values (1, 'Kütüphane', 30, 'B', 6)"_s);
    auto *rule = control<QCheckBox>(&wizard, distributionWizardNames::neighbourRule);
    EXPECT_EQ(rule->text(), u"Komşu Kuralına Göre Yerleştir"_s);
    EXPECT_FALSE(rule->isChecked());
    runThroughTheSteps(u"Birinci Yazılı"_s);
    // The figure fits 30 seats in five rows of six: 4 gaps between rows times 6 seats is 24, so
    // without the rule every front and back pair shares a level.
    EXPECT_EQ(dialogs.lastMessage(), u"Dağıtım İşlemi Bitti\nAynı seviyeden önlü arkalı oturan: 24 çift"_s);

    rule->setChecked(true);
    // A new name is needed because the first is now registered; classes and halls are still chosen
    // from the run before.
    control<QLineEdit>(&wizard, distributionWizardNames::distributionName)->setText(u"İkinci Yazılı"_s);
    click(distributionWizardNames::startButton);
    // With two levels, keeping neighbours beside and behind apart forces diagonal ones to match.
    // Five rows of six have 4 x 5 x 2 = 40 diagonal pairs, so 40 is also the least possible.
    EXPECT_EQ(dialogs.lastMessage(),
        u"Dağıtım İşlemi Bitti\nSıra arkadaşı: Kuralı bozan 0 çift (en az 0 olabilirdi)\n"
        "Önlü arkalı: Kuralı bozan 0 çift (en az 0 olabilirdi)\n"
        "Koridorun iki yanı: Kuralı bozan 0 çift (en az 0 olabilirdi)\n"
        "Çapraz: Kuralı bozan 40 çift (en az 40 olabilirdi)"_s);
}

TEST_F(WizardRunWindowTest, AnotherSittingAwayFromAnEarlierDistributionNeedsTheRuleAndTheEarlierOne)
{
    addStudents(u"9/A"_s, 12);
    addStudents(u"10/A"_s, 12);
    for (int h = 1; h <= 2; ++h) {
        db.store().exec(u"insert into salon (salon_no, salon_yeri, kapasitesi, tipi, ilk_sira_sayisi) "
                        "values (?, ?, 12, 'A', 4)"_s,
            {h, u"Salon %1"_s.arg(h)});
    }
    auto *rule = control<QCheckBox>(&wizard, distributionWizardNames::neighbourRule);
    auto *away = control<QCheckBox>(&wizard, distributionWizardNames::earlierRule);
    auto *earlier = control<QComboBox>(&wizard, distributionWizardNames::earlierDistribution);
    EXPECT_EQ(away->text(), u"Önceki Sınavdan Farklı Yer"_s);
    EXPECT_FALSE(away->isChecked());
    // The choice of another place depends on the neighbour rule: it stays disabled until that box
    // is ticked, and ticking it in turn leaves the list of earlier distributions enabled.
    EXPECT_FALSE(away->isEnabled());
    rule->setChecked(true);
    EXPECT_TRUE(away->isEnabled());
    away->setChecked(true);
    EXPECT_TRUE(earlier->isEnabled());
    // No distribution exists yet, so there is none to keep away from and the start is refused.
    runThroughTheSteps(u"Birinci Yazılı"_s);
    EXPECT_EQ(dialogs.lastMessage(), u"Önceki Sınavdan Farklı Yer için önceki dağıtımı seçin."_s);
    EXPECT_EQ(db.count(u"tablo"_s), 0);

    away->setChecked(false);
    // The refused run stored nothing, so the same name is still free, and the steps need not be
    // repeated because the lists were kept.
    click(distributionWizardNames::startButton);
    wizard.close();
    wizard.show(); // the earlier distributions are read again on showing
    ASSERT_EQ(earlier->findText(u"Birinci Yazılı"_s), 0);
    // Closing emptied the chosen classes and halls, so the steps are walked again. They are
    // spelled out because the earlier rule must be ticked before the start.
    click(distributionWizardNames::addAllButton);
    click(distributionWizardNames::forwardButton);
    click(distributionWizardNames::addAllHallsButton);
    click(distributionWizardNames::forwardButton);
    away->setChecked(true);
    control<QLineEdit>(&wizard, distributionWizardNames::distributionName)->setText(u"İkinci Yazılı"_s);
    click(distributionWizardNames::startButton);
    // Two halls of 12 hold all 24 students, so a count of 0 in the same hall means that each
    // student changed halls; 0 in the same seat follows from that. Only this part of the longer
    // message is compared.
    EXPECT_TRUE(dialogs.lastMessage().contains(u"Önceki dağıtımla karşılaştırma: Birinci Yazılı\n"
                                               "İki dağıtımda da oturan öğrenci: 24\n"
                                               "Aynı salonda oturan: 0, aynı salonda aynı yerde oturan: 0"_s))
        << dialogs.lastMessage().toStdString();
}

// The steps are written out because the extra student must arrive after the class is added and
// before the start, which runThroughTheSteps leaves no room for.
TEST_F(WizardRunWindowTest, AStudentAddedWhileTheWizardIsOpenStopsTheRunWithNothingWritten)
{
    addStudents(u"10/A"_s, 7);
    // With 30 seats for 8 students the capacity cannot be the reason for the refusal.
    addHall(1, u"H1"_s, 30);
    wizard.show();
    click(distributionWizardNames::addAllButton);
    addStudents(u"10/A"_s, 1); // typed in the student window meanwhile
    click(distributionWizardNames::forwardButton);
    click(distributionWizardNames::addAllHallsButton);
    click(distributionWizardNames::forwardButton);
    control<QLineEdit>(&wizard, distributionWizardNames::distributionName)->setText(u"Dönem Sonu"_s);
    click(distributionWizardNames::startButton);
    // The list still holds the 7 counted when 10/A was added, while the database has 7 + 1 = 8.
    // The run stops on the difference instead of taking either number.
    EXPECT_EQ(dialogs.messages(),
        QStringList{
            u"10/A sınıfının girecek öğrenci sayısı, sınıf listeye eklendikten sonra değişmiş: listede 7, "
            "veritabanında 8 öğrenci var. Sınıfı listeden çıkarıp yeniden ekleyiniz. Hiçbir kayıt yapılmadı."_s});
    EXPECT_EQ(db.count(u"tablo"_s), 0);
}

} // namespace
