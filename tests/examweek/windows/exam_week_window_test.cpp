/*
 * Runs the exam week window against a small made-up school and follows its week from the calendar
 * to the printed labels. Calendar entries with the same date and hour form one sitting, which the
 * window shows as a row with its students, seats and state, while clashes go to a list of their
 * own. Distributing fills the table tablo, but a clash such as too few seats stops it first, and
 * labels need a sitting that has been distributed. The whole run happens inside click(), so
 * answers to its questions are queued beforehand.
 */
#include "WindowFixture.h"
#include "examweek/ExamTakers.h"
#include "examweek/Sittings.h"
#include "examweek/WeekFacts.h"
#include "examweek/windows/ExamWeekWindow.h"
#include "prints/PrintLog.h"
#include "rooms/Halls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
namespace names = korvel::examweek::examWeekNames;
using korvel::examweek::ExamWeekWindow;

namespace {

// Two levels of one class each, 10 students; two halls of 12 seats; a
// calendar of two sittings on 11 January and one on the 12th.
class ExamWeekWindowTest : public korvel::testing::WindowFixture
{
protected:
    // The window member already exists when this body runs, so it has to pick up the school and
    // the calendar at show() or later.
    ExamWeekWindowTest()
    {
        // Student numbers are kept apart by level: 1 to 10 in 9/A, 101 to 110 in 10/A.
        for (int n = 1; n <= 10; ++n) {
            db.addStudent(u"9/A"_s, n);
            db.addStudent(u"10/A"_s, 100 + n);
        }
        // No exam below is for level 11, so 11/A causes one standing clash. Distribution can go on
        // despite it, but only after a question, which is why the tests that distribute queue an
        // answer.
        db.addStudent(u"11/A"_s, 200);
        for (int h = 1; h <= 2; ++h)
            korvel::rooms::insertHall(db.store(), {h, u"Salon %1"_s.arg(h), {}, {}, 12, u"A"_s, 4});
        // Matematik and Fizik share the day and the hour and so make one sitting of 10 + 10 = 20
        // students. The four calendar entries thus give three sittings.
        addExam(u"Matematik"_s, 11, u"1. Ders"_s, {u"9"_s});
        addExam(u"Fizik"_s, 11, u"1. Ders"_s, {u"10"_s});
        addExam(u"Kimya"_s, 11, u"3. Ders"_s, {u"9"_s, u"10"_s});
        addExam(u"Tarih"_s, 12, u"2. Ders"_s, {u"9"_s});
    }

    void addExam(const QString &subject, int day, const QString &hour, const QStringList &levels)
    {
        korvel::examweek::addExamWithTakers(db.store(),
            {subject, korvel::registry::examDate(QDate(2027, 1, day)), hour, u"1. Dönem"_s, u"1. Yazılı"_s},
            {levels, {}});
    }

    QTreeWidget *sittings() { return control<QTreeWidget>(&window, names::sittings); }
    QStringList row(int r)
    {
        // The cells are date, hour, levels with their subjects, students, seats and state, so
        // index 4 is the seats and index 5 the state.
        QStringList cells;
        for (int c = 0; c < sittings()->columnCount(); ++c)
            cells << sittings()->topLevelItem(r)->text(c);
        return cells;
    }
    QStringList clashes()
    {
        QStringList texts;
        auto *list = control<QListWidget>(&window, names::clashes);
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    void click(const QString &name) { control<QPushButton>(&window, name)->click(); }

    ExamWeekWindow window{services};
};

// A click as the mouse makes it, through the application's event filters.
void clickWithMouse(QWidget *widget)
{
    // The centre of the widget lies inside the button, which a press and a release both need to
    // count as a click. QPushButton::click() would not do here, because it sends no mouse events
    // and so passes no event filter.
    const QPointF at = QRectF(widget->rect()).center();
    QMouseEvent press(
        QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(
        QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

TEST_F(ExamWeekWindowTest, ListsTheSittingsInTimeOrderWithTheirClashesAndState)
{
    window.show();
    ASSERT_EQ(sittings()->topLevelItemCount(), 3);
    // The two halls of 12 seats give 24 places for the 20 students.
    EXPECT_EQ(row(0),
        (QStringList{
            u"11.01.2027"_s, u"1. Ders"_s, u"9: Matematik   10: Fizik"_s, u"20"_s, u"24"_s, u"Dağıtılmadı"_s}));
    EXPECT_EQ(row(1)[2], u"9, 10: Kimya"_s);
    EXPECT_EQ(clashes(), QStringList{u"11/A sınıfı bu haftanın hiçbir sınavına girmiyor."_s});

    // One hall left out of the first sitting: 20 students on 12 seats.
    auto *halls = control<QListWidget>(&window, names::halls);
    ASSERT_EQ(halls->count(), 2);
    // No row has been selected, yet the change lands on the first sitting: it is the current one
    // after show(). Its seats fall from 24 to 12, fewer than its 20 students.
    halls->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(row(0)[4], u"12"_s);
    EXPECT_EQ(clashes().first(),
        u"11.01.2027 1. Ders oturumunda (9 Matematik, 10 Fizik) 20 öğrenci sınava giriyor, seçili salonlarda ise 12 "
        "kullanılabilir yer var."_s);

    // No answer is queued, since a seat shortage is refused with a message and cannot be confirmed
    // away like the clash of 11/A. The empty table shows that not even the sittings with enough
    // seats were made.
    click(names::distributeButton);
    EXPECT_EQ(dialogs.messages().last().section(u'\n', 0, 0), u"Oturumlar dağıtılmadı, önce şu çakışmaları giderin:"_s);
    EXPECT_EQ(db.count(u"tablo"_s), 0);

    // The school allows one exam a day: the 9th and 10th grades sit two on the 11th.
    auto *most = control<QSpinBox>(&window, names::mostInADay);
    most->setValue(1);
    // setValue() does not emit editingFinished, which QSpinBox sends when the user leaves the
    // field or presses Enter, so the test emits it by hand.
    emit most->editingFinished();
    EXPECT_TRUE(clashes().contains(
        u"11.01.2027 günü 9/A sınıfı 2 sınava giriyor (okulun sınırı günde 1): 1. Ders Matematik, 3. Ders Kimya."_s))
        << clashes().join(u'\n').toStdString();
    EXPECT_TRUE(clashes().contains(
        u"11.01.2027 günü 10/A sınıfı 2 sınava giriyor (okulun sınırı günde 1): 1. Ders Fizik, 3. Ders Kimya."_s));
    EXPECT_EQ(korvel::examweek::mostExamsInADay(db.store()), 1) << "the school's rule is kept";
}

TEST_F(ExamWeekWindowTest, DistributesEverySittingAfterTheQuestionAndShowsWhatIsDone)
{
    window.show();
    dialogs.answerQuestion(true); // go on despite 11/A sitting nothing
    click(names::distributeButton);
    EXPECT_EQ(dialogs.questions().size(), 1);
    EXPECT_TRUE(dialogs.questions().first().startsWith(u"Sınav haftasında şu çakışmalar var:\n11/A sınıfı"_s));
    EXPECT_EQ(dialogs.messages().last(), u"3 oturumdan 3 tanesi dağıtıldı."_s);
    const QList<korvel::examweek::Sitting> week = korvel::examweek::loadSittings(db.store());
    // One row for each student of the sitting, stored under its distribution name: 10 of 9/A and
    // 10 of 10/A.
    EXPECT_EQ(
        db.store().query(u"select count(*) from tablo where dagitim_adi = ?"_s, {week[0].distributionName()}).number(0),
        20);
    EXPECT_TRUE(row(0)[5].startsWith(u"Dağıtıldı; kapı listeleri 0/"_s)) << row(0)[5].toStdString();

    // Made again only when asked, after a backup.
    dialogs.answerQuestion(true);
    // Without the remake box, sittings that already have a distribution are skipped, so the same
    // click now makes 0 of 3.
    click(names::distributeButton);
    EXPECT_EQ(
        dialogs.messages().last(), u"3 oturumdan 0 tanesi dağıtıldı.\nDaha önce dağıtılmış 3 oturuma dokunulmadı."_s);
    control<QCheckBox>(&window, names::remake)->setChecked(true);
    // Two answers are ready here, where the first run asked a single question.
    dialogs.answerQuestion(true);
    dialogs.answerQuestion(true);
    click(names::distributeButton);
    EXPECT_EQ(dialogs.messages().last(), u"3 oturumdan 3 tanesi dağıtıldı."_s);
    EXPECT_EQ(backupOperations(), QStringList{u"Oturumları yeniden dağıtma"_s});

    // Programme slips of 9/A and labels of the first sitting go to the preview and the print log.
    choose(&window, names::programmeClass, u"9/A"_s);
    click(names::programmeButton);
    EXPECT_EQ(preview.lastTitle(), u"Öğrenci Sınav Programı"_s);
    EXPECT_EQ(preview.last().pageCount(), 3) << "ten slips, four a sheet";
    // Labels are made for the current row, so the first sitting is picked explicitly.
    sittings()->setCurrentItem(sittings()->topLevelItem(0));
    click(names::labelsButton);
    EXPECT_EQ(preview.lastTitle(), u"Sıra Etiketleri"_s);
    EXPECT_EQ(preview.last().pageCount(), 1) << "20 labels on one 3 x 8 sheet";
    preview.deliverLast(u"/tmp/etiketler.pdf"_s);
    // week was loaded before the sittings were made again, so this also needs the sitting to keep
    // its distribution name through a remake. Otherwise the log would have nothing under the old
    // name.
    EXPECT_FALSE(
        korvel::prints::printedHalls(db.store(), korvel::prints::PrintKind::DeskLabels, week[0].distributionName())
            .isEmpty());
}

TEST_F(ExamWeekWindowTest, LabelsOfASittingNotYetDistributedAreRefusedWithAMessage)
{
    window.show();
    // The first row is current without being selected, so the message names the sitting of
    // 11.01.2027 1. Ders.
    click(names::labelsButton);
    EXPECT_EQ(dialogs.messages(),
        QStringList{u"\"11.01.2027 1. Ders\" oturumu henüz dağıtılmadı: önce \"Oturumları Dağıt\" ile dağıtın."_s});
    EXPECT_EQ(preview.shownCount(), 0);
}

TEST_F(ExamWeekWindowTest, IptalStopsAfterTheSittingBeingMade)
{
    window.show();
    dialogs.answerQuestion(true);
    auto *cancel = control<QPushButton>(&window, names::cancelButton);
    EXPECT_FALSE(cancel->isEnabled()) << "nothing to stop yet";
    QPushButton elsewhere(u"Başka Pencere"_s);
    elsewhere.show();
    int elsewhereClicked = 0;
    QObject::connect(&elsewhere, &QPushButton::clicked, [&elsewhereClicked] { ++elsewhereClicked; });
    // Pressed while the first sitting is being made: the window hands events on between seats.
    QTimer::singleShot(0, cancel, [cancel, &elsewhere] {
        ASSERT_TRUE(cancel->isEnabled());
        clickWithMouse(&elsewhere);
        clickWithMouse(cancel);
    });
    click(names::distributeButton);
    // The sitting under way is finished, not dropped halfway: 1 made and 2 left out add up to 3.
    EXPECT_EQ(
        dialogs.messages().last(), u"3 oturumdan 1 tanesi dağıtıldı.\nİptal edildi: sonraki 2 oturum dağıtılmadı."_s);
    EXPECT_EQ(elsewhereClicked, 0) << "no other handler runs in the middle of a sitting";
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_TRUE(control<QPushButton>(&window, names::distributeButton)->isEnabled());
}

} // namespace
