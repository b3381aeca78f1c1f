/*
 * Prints exam papers hall by hall through the window's own widgets and checks the result in
 * recorded print jobs and dialogs, so no real printer or message box is involved. The fixture
 * seats students in two distributions; a test then builds a window on the shared services, shows
 * it, chooses a distribution, ticks halls and presses print. A click runs the whole print before
 * it returns, which is why the answer to the check's question is queued beforehand and the jobs
 * are read right after. The order distribution, halls, print matters, because the hall list stays
 * empty until a distribution is chosen.
 */
#include "ListWindowFixture.h"
#include "exampapers/windows/HallExamPapersWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
namespace hallExamPapersNames = korvel::exampapers::hallExamPapersNames;
namespace headerControlsNames = korvel::prints::headerControlsNames;
namespace paperOptionNames = korvel::exampapers::paperOptionNames;
using korvel::exampapers::HallExamPapersWindow;

namespace {

class HallExamPapersWindowTest : public korvel::testing::WindowFixture
{
protected:
    HallExamPapersWindowTest()
    {
        // The last argument is the seat. Seat 4 is entered before seat 3 on purpose: papers
        // printed in order of entry would put BOŞ BOŞ third, while seat order puts MEHMET DOKUZ
        // there.
        tablo.seat(u"Salon 1"_s, u"9/A"_s, 101, u"AHMET DOKUZ"_s, 1);
        tablo.seat(u"Salon 1"_s, u"10/B"_s, 201, u"ZEYNEP ONUNCU"_s, 2);
        tablo.seat(u"Salon 1"_s, u"10/YOK"_s, 9001, u"BOŞ BOŞ"_s, 4);
        tablo.seat(u"Salon 1"_s, u"9/A"_s, 102, u"MEHMET DOKUZ"_s, 3);
        tablo.seat(u"Salon 2"_s, u"12/C"_s, 301, u"AYŞE ONİKİ"_s, 1);
        // A second distribution in the same store. Its Salon 9 must not turn up in the hall list,
        // nor its student in the totals, when "Ortak Sınav" is chosen.
        korvel::testing::Placements other{db.store(), u"Deneme Sınavı"_s};
        other.seat(u"Salon 9"_s, u"11/A"_s, 401, u"BAŞKA"_s, 1);
    }

    void click(QWidget *window, const QString &name) { control<QAbstractButton>(window, name)->click(); }

    // Gives the list's halls in their order, a ticked one with " +" after its name, so that one
    // comparison covers names, order and ticks: "Salon 1 +" is ticked, "Salon 1" is not.
    QStringList halls(QWidget *window)
    {
        QStringList out;
        auto *list = control<QListWidget>(window, hallExamPapersNames::halls);
        for (int i = 0; i < list->count(); ++i)
            out.append(list->item(i)->text() + (list->item(i)->checkState() == Qt::Checked ? u" +"_s : u""_s));
        return out;
    }

    void tick(QWidget *window, const QString &hall)
    {
        auto *list = control<QListWidget>(window, hallExamPapersNames::halls);
        // The hall has to be in the list already, so a distribution must be chosen first; first()
        // on an empty result is not allowed.
        list->findItems(hall, Qt::MatchExactly).first()->setCheckState(Qt::Checked);
    }

    korvel::testing::Placements tablo{db.store()};
};

} // namespace

TEST_F(HallExamPapersWindowTest, ShowingFillsTheListsAndTumunuSecTicksEveryHall)
{
    HallExamPapersWindow window(services);
    window.show();
    EXPECT_EQ(window.windowTitle(), u"KORVEL - Yazılı Kağıdı Yazdır"_s);
    EXPECT_EQ(control<QComboBox>(&window, hallExamPapersNames::distribution)->count(), 2);
    // No distribution is chosen at the start, and the hall list is empty for that reason.
    EXPECT_EQ(control<QComboBox>(&window, hallExamPapersNames::distribution)->currentIndex(), -1);
    EXPECT_TRUE(halls(&window).isEmpty());
    EXPECT_EQ(control<QComboBox>(&window, hallExamPapersNames::lesson(9))->count(), 23);
    // Levels 11 and 12 spell the lesson at index 21 differently, with a hyphen in level 12, so
    // each level needs its own list of lessons.
    EXPECT_EQ(
        control<QComboBox>(&window, hallExamPapersNames::lesson(11))->itemText(21), u"ÇAĞDAŞ TÜRK DÜNYA TARİHİ"_s);
    EXPECT_EQ(
        control<QComboBox>(&window, hallExamPapersNames::lesson(12))->itemText(21), u"ÇAĞDAŞ TÜRK- DÜNYA TARİHİ"_s);
    EXPECT_EQ(control<QComboBox>(&window, hallExamPapersNames::levelCaption(11))->currentText(), u"11. Sınıflar"_s);
    EXPECT_EQ(control<QComboBox>(&window, paperOptionNames::logoAlignment)->currentText(), u"Sağda"_s);
    EXPECT_FALSE(control<QComboBox>(&window, paperOptionNames::orientation)->isEnabled());

    choose(&window, hallExamPapersNames::distribution, u"Ortak Sınav"_s);
    EXPECT_EQ(halls(&window), QStringList({u"Salon 1"_s, u"Salon 2"_s}));
    click(&window, hallExamPapersNames::tickAllButton);
    EXPECT_EQ(halls(&window), QStringList({u"Salon 1 +"_s, u"Salon 2 +"_s}));
}

TEST_F(HallExamPapersWindowTest, OneJobPerTickedHallPapersInSeatOrderWithTheirLevelsLesson)
{
    HallExamPapersWindow window(services);
    window.show();
    choose(&window, hallExamPapersNames::distribution, u"Ortak Sınav"_s);
    // Only levels 10 and 12 get a lesson here. Level 9 keeps the one it starts with, which the
    // expected texts below show to be MATEMATİK.
    choose(&window, hallExamPapersNames::lesson(10), u"FİZİK"_s);
    choose(&window, hallExamPapersNames::lesson(12), u"TARİH"_s);
    choose(&window, headerControlsNames::term, u"II. DÖNEM"_s);
    click(&window, hallExamPapersNames::tickAllButton);
    dialogs.answerQuestion(true);
    click(&window, hallExamPapersNames::printButton);

    ASSERT_EQ(printers.jobs().size(), 2);
    const auto &hall1 = printers.jobs()[0];
    EXPECT_EQ(hall1.printer, u"Yazıcı 1"_s);
    EXPECT_EQ(hall1.title, u"Yazılı Kağıdı Yazdır - Salon 1"_s);
    EXPECT_EQ(hall1.sides, korvel::report::Sides::TwoSidedLongEdge);
    // Four papers of two sides each make 8 pages, so the front of paper n is page 2 * n: the third
    // paper, n = 2, starts at index 4.
    ASSERT_EQ(hall1.pageCount, 8);
    const QStringList order{u"AHMET DOKUZ"_s, u"ZEYNEP ONUNCU"_s, u"MEHMET DOKUZ"_s, u"BOŞ BOŞ"_s};
    // The empty seat of 10/YOK comes last and carries FİZİK: a seat without a student still takes
    // the lesson of its class's level.
    const QStringList lessons{u"MATEMATİK DERSİ II. DÖNEM"_s, u"FİZİK DERSİ II. DÖNEM"_s,
        u"MATEMATİK DERSİ II. DÖNEM"_s, u"FİZİK DERSİ II. DÖNEM"_s};
    for (int paper = 0; paper < 4; ++paper) {
        EXPECT_TRUE(hall1.pageTexts[2 * paper].contains(order[paper])) << hall1.pageTexts[2 * paper].toStdString();
        EXPECT_TRUE(hall1.pageTexts[2 * paper].contains(lessons[paper])) << paper;
    }
    EXPECT_TRUE(printers.jobs()[1].pageTexts[0].contains(u"TARİH DERSİ II. DÖNEM"_s));

    // Neither question pages nor bos.docx exist: the check said so once before the run, the
    // user went on, the views stay empty, and the run ends saying what went where.
    ASSERT_EQ(dialogs.questions().size(), 1);
    EXPECT_EQ(dialogs.questions().first().count(u"bos.docx"_s), 1) << dialogs.questions().first().toStdString();
    // Salon 1 gives 4 papers and Salon 2 gives 1, hence 5 papers from 2 halls.
    EXPECT_EQ(dialogs.messages(), QStringList({u"2 salonun 5 kağıdı yazıcıya gönderildi (Yazıcı 1: 5 kağıt)."_s}));
}

TEST_F(HallExamPapersWindowTest, NoTickedHallPrintsNothingAndAMissingTemplateIsNamed)
{
    HallExamPapersWindow window(services);
    window.show();
    choose(&window, hallExamPapersNames::distribution, u"Ortak Sınav"_s);
    click(&window, hallExamPapersNames::printButton);
    EXPECT_TRUE(printers.jobs().isEmpty());
    // Without a ticked hall the press ends silently: no question, no message and no error.
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // The program folder is switched after the window was built, so the template has to be looked
    // up when printing starts. An empty folder makes that lookup fail, and the error must name the
    // template.
    QTemporaryDir empty;
    services.programFolder = empty.path();
    tick(&window, u"Salon 2"_s);
    dialogs.answerQuestion(true);
    click(&window, hallExamPapersNames::printButton);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains(u"yazili_kagidi.fr3"_s)) << dialogs.errors().first().toStdString();
    EXPECT_TRUE(printers.jobs().isEmpty());
}

TEST_F(HallExamPapersWindowTest, WithPrintersButNoDefaultTheWindowSaysSoAndTheChosenOneGetsTheJobs)
{
    // The recorder is assigned in place and before the window is built, so the window finds two
    // printers, neither marked as the default.
    printers = korvel::report::RecordingPrinters({{u"Kat 1"_s, false}, {u"Kat 2"_s, false}});
    HallExamPapersWindow window(services);
    window.show();
    auto *printer = control<QComboBox>(&window, hallExamPapersNames::printer);
    EXPECT_TRUE(printer->isVisible());
    EXPECT_TRUE(control<QLabel>(&window, hallExamPapersNames::printerNote)->isVisible());
    EXPECT_EQ(control<QLabel>(&window, hallExamPapersNames::printerNote)->text(),
        u"Sistemde varsayılan yazıcı tanımlı değil. Kağıtların gideceği yazıcıyı aşağıdan seçin."_s);
    ASSERT_EQ(printer->count(), 2);
    EXPECT_EQ(printer->currentIndex(), -1);

    choose(&window, hallExamPapersNames::distribution, u"Ortak Sınav"_s);
    tick(&window, u"Salon 2"_s);
    click(&window, hallExamPapersNames::printButton);
    EXPECT_TRUE(printers.jobs().isEmpty()) << "nothing goes before a printer is chosen";
    EXPECT_EQ(dialogs.lastMessage(), control<QLabel>(&window, hallExamPapersNames::printerNote)->text());

    choose(&window, hallExamPapersNames::printer, u"Kat 2"_s);
    // The press above got no answer because it stops at the missing printer. This one reaches the
    // check, which needs one.
    dialogs.answerQuestion(true);
    click(&window, hallExamPapersNames::printButton);
    ASSERT_EQ(printers.jobs().size(), 1);
    EXPECT_EQ(printers.jobs()[0].printer, u"Kat 2"_s);
    EXPECT_EQ(dialogs.lastMessage(), u"1 salonun 1 kağıdı yazıcıya gönderildi (Kat 2: 1 kağıt)."_s);

    // With a default printer there is nothing to choose.
    printers = korvel::report::RecordingPrinters({{u"Kat 1"_s, true}});
    // The printers are looked at again on showing, so the window has to be closed and reopened
    // before the printer box can disappear.
    window.close();
    window.show();
    EXPECT_FALSE(printer->isVisible());
}

TEST_F(HallExamPapersWindowTest, IptalAtTheCheckSendsNothing)
{
    HallExamPapersWindow window(services);
    window.show();
    choose(&window, hallExamPapersNames::distribution, u"Ortak Sınav"_s);
    click(&window, hallExamPapersNames::tickAllButton);
    dialogs.answerQuestion(false);
    click(&window, hallExamPapersNames::printButton);
    ASSERT_EQ(dialogs.questions().size(), 1);
    const QString asked = dialogs.questions().first();
    // 9/A has two students in Salon 1 yet may be named only once: missing pages are reported per
    // class, not per paper.
    for (const QString &className : {u"9/A"_s, u"10/B"_s, u"10/YOK"_s, u"12/C"_s})
        EXPECT_EQ(asked.count(className + u" sınıfı, 1. sayfa: kaydedilmemiş"_s), 1) << asked.toStdString();
    EXPECT_TRUE(printers.jobs().isEmpty());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // After a cancelled run the window must be usable again.
    EXPECT_TRUE(window.isEnabled());
}
