/*
 * Checks that choosing one sitting fills in the controls of three print windows: lessons,
 * distribution, term, exam and date. The fixture stores students, a hall and two exams,
 * distributes them, and keeps the loaded sitting. The distribution name of that sitting ties the
 * tests together, being the list entry they choose and the text they expect back. Each test opens
 * its window on the prepared store, chooses the sitting and reads the controls by their names.
 */
#include "WindowFixture.h"
#include "distribution/RankDraw.h"
#include "exampapers/windows/ExamHeaderWindow.h"
#include "exampapers/windows/HallExamPapersWindow.h"
#include "exampapers/windows/SelectiveExamPapersNames.h"
#include "exampapers/windows/SelectiveExamPapersWindow.h"
#include "exampapers/windows/SittingChooser.h"
#include "examweek/ExamTakers.h"
#include "examweek/WeekDistribution.h"
#include "examweek/WeekFacts.h"
#include "prints/windows/HeaderControls.h"
#include "rooms/Halls.h"

#include <QDateEdit>
#include <QListWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace korvel::exampapers;
namespace header = korvel::prints::headerControlsNames;

namespace {

// One sitting on 12 January: 9th grade Matematik, 10th Fizik (2nd term, 2nd
// exam), distributed into one hall.
class SittingChooserTest : public korvel::testing::WindowFixture
{
protected:
    SittingChooserTest()
    {
        // Numbers 1 to 4 go to 9/A and 11 to 14 to 10/A, so the two classes share no student
        // number.
        for (int n = 1; n <= 4; ++n) {
            db.addStudent(u"9/A"_s, n);
            db.addStudent(u"10/A"_s, 10 + n);
        }
        korvel::rooms::insertHall(db.store(), {1, u"Salon 1"_s, {}, {}, 20, u"A"_s, 4});
        const QString date = korvel::registry::examDate(QDate(2027, 1, 12));
        // The takers are given as levels first, single classes second. Both exams have the same
        // date and hour, so they load as one sitting and first() below holds the two of them.
        korvel::examweek::addExamWithTakers(
            db.store(), {u"Matematik"_s, date, u"3. Ders"_s, u"2. Dönem"_s, u"2. Yazılı"_s}, {{u"9"_s}, {}});
        korvel::examweek::addExamWithTakers(
            db.store(), {u"Fizik"_s, date, u"3. Ders"_s, u"2. Dönem"_s, u"2. Yazılı"_s}, {{u"10"_s}, {}});
        sitting = korvel::examweek::loadSittings(db.store()).first();
        korvel::distribution::RankDraw ranks(1);
        korvel::examweek::distributeWeek(
            db.store(), {{{sitting, korvel::examweek::usableHalls(db.store())}}}, [&ranks] { return ranks.next(); });
    }

    void chooseSitting(QWidget *window) { choose(window, sittingChooserNames::list, sitting.distributionName()); }

    // The exams are stored with "2. Dönem" and "2. Yazılı", while the header lists show Roman
    // numerals in capitals, so this also checks that the stored wording is matched to the header's
    // own.
    void expectHeader(QWidget *window)
    {
        EXPECT_EQ(control<QComboBox>(window, header::term)->currentText(), u"II. DÖNEM"_s);
        EXPECT_EQ(control<QComboBox>(window, header::exam)->currentText(), u"II. YAZILI"_s);
        EXPECT_EQ(control<QDateEdit>(window, header::examDate)->date(), QDate(2027, 1, 12));
    }

    korvel::examweek::Sitting sitting;
};

TEST_F(SittingChooserTest, TheHallPrintTakesEachLevelsLessonAndTheDistribution)
{
    HallExamPapersWindow window(services);
    window.show();
    chooseSitting(&window);
    EXPECT_EQ(control<QComboBox>(&window, hallExamPapersNames::lesson(9))->currentText(), u"MATEMATİK"_s);
    EXPECT_EQ(control<QComboBox>(&window, hallExamPapersNames::lesson(10))->currentText(), u"FİZİK"_s);
    EXPECT_EQ(control<QComboBox>(&window, hallExamPapersNames::distribution)->currentText(),
        u"12.01.2027 3. Ders - 9 Matematik, 10 Fizik"_s);
    EXPECT_EQ(control<QListWidget>(&window, hallExamPapersNames::halls)->count(), 1);
    expectHeader(&window);
    // Filling in the controls must not raise any message to the user.
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(SittingChooserTest, TheHeaderPrintTakesTheLessonOfTheChosenClass)
{
    ExamHeaderWindow window(services);
    window.show();
    // The class is chosen before the sitting, because the lesson depends on both: 10/A sits Fizik.
    // Changing to 9/A further down must switch the lesson to Matematik without choosing the
    // sitting again.
    choose(&window, examHeaderNames::classList, u"10/A"_s);
    chooseSitting(&window);
    EXPECT_EQ(control<QComboBox>(&window, examHeaderNames::lesson)->currentText(), u"FİZİK"_s);
    EXPECT_EQ(control<QComboBox>(&window, examHeaderNames::distribution)->currentText(), sitting.distributionName());
    expectHeader(&window);
    choose(&window, examHeaderNames::classList, u"9/A"_s);
    EXPECT_EQ(control<QComboBox>(&window, examHeaderNames::lesson)->currentText(), u"MATEMATİK"_s);
}

TEST_F(SittingChooserTest, TheSelectivePrintAndItsPdfTakeALessonRowPerClass)
{
    SelectiveExamPapersWindow window(services);
    window.show();
    chooseSitting(&window);
    auto *rows = control<QTreeWidget>(&window, selectiveExamPapersNames::lessonList);
    // Asserted, not just expected, because the lines below dereference rows 0 and 1.
    ASSERT_EQ(rows->topLevelItemCount(), 2);
    EXPECT_EQ(rows->topLevelItem(0)->text(0), u"9/A"_s);
    EXPECT_EQ(rows->topLevelItem(0)->text(1), u"MATEMATİK"_s);
    EXPECT_EQ(rows->topLevelItem(0)->text(3), u"II. YAZILI"_s);
    EXPECT_EQ(rows->topLevelItem(1)->text(1), u"FİZİK"_s);
    EXPECT_EQ(
        control<QComboBox>(&window, selectiveExamPapersNames::distribution)->currentText(), sitting.distributionName());
    expectHeader(&window);
}

} // namespace
