/*
 * Prints the papers of chosen students, halls or classes through a window with many toggles, and
 * checks captions, ticks and recorded print jobs. Tests seat students through a shared set of
 * placements, open a hall, tick rows and press one of the print buttons; the jobs then show which
 * printer got which hall and what each page says. Two separate marks decide the printer: ticked
 * printers take the halls of a full run in turn, while a highlighted line takes the single-hall
 * print. The recorder of print jobs is replaced between steps to start from an empty list, and
 * closing and reopening the window makes it read the printers again. Questions are answered from a
 * queue filled beforehand.
 */
#include "ListWindowFixture.h"
#include "OfficeDocument.h"
#include "exampapers/windows/ExamPaperControls.h"
#include "exampapers/windows/SelectiveExamPapersWindow.h"
#include "ui/ProgressDisplay.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using korvel::exampapers::SelectiveExamPapersWindow;
using korvel::report::PrinterInfo;
using korvel::report::RecordingPrinters;
namespace headerControlsNames = korvel::prints::headerControlsNames;
namespace paperOptionNames = korvel::exampapers::paperOptionNames;
namespace selectiveExamPapersNames = korvel::exampapers::selectiveExamPapersNames;

namespace {

// Notes the calls in the order they arrive as plain strings, so the whole course of a build can be
// compared as one list, such as "start 3" followed by "0".
class RecordingProgress final : public korvel::ui::ProgressDisplay
{
public:
    void start(int total) override { steps.append(u"start %1"_s.arg(total)); }
    void advance(int done) override { steps.append(QString::number(done)); }
    QStringList steps;
};

class SelectiveWindowTest : public korvel::testing::WindowFixture
{
protected:
    // Most papers here have no question pages: the check before each print
    // says so, and these tests go on ("Devam Et") to look at what is printed.
    SelectiveWindowTest()
    {
        // Twenty answers are more than a test here uses up, so a test that does not care about the
        // check need not queue its own.
        for (int i = 0; i < 20; ++i)
            dialogs.answerQuestion(true);
    }

    void click(QWidget *window, const QString &name) { control<QAbstractButton>(window, name)->click(); }
    QString caption(QWidget *window, const QString &name) { return control<QAbstractButton>(window, name)->text(); }

    // The student rows as "seat class +" ("+" when ticked).
    QStringList rows(QWidget *window)
    {
        QStringList out;
        auto *list = control<QTreeWidget>(window, selectiveExamPapersNames::students);
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = list->topLevelItem(i);
            out.append(item->text(0) + u' ' + item->text(1) + (item->checkState(0) == Qt::Checked ? u" +"_s : u""_s));
        }
        return out;
    }

    // Takes the class out of each ticked row: "3 10/YOK +" splits at the spaces and field 1 is
    // "10/YOK". A class appears once per ticked student, so the size of the list is the number of
    // ticked students.
    QStringList tickedClasses(QWidget *window)
    {
        QStringList out;
        for (const QString &row : rows(window)) {
            if (row.endsWith(u" +"_s))
                out.append(row.section(u' ', 1, 1));
        }
        return out;
    }

    // The distribution has to be chosen first, because it fills the box the hall is then picked
    // from. Neither step ticks a student.
    void openHall(QWidget *window, const QString &hall)
    {
        choose(window, selectiveExamPapersNames::distribution, tablo.distribution);
        choose(window, selectiveExamPapersNames::hall, hall);
    }

    void tickLine(QWidget *window, const QString &list, const QString &text, bool ticked = true)
    {
        auto *lines = control<QListWidget>(window, list);
        // The text must match a line exactly and the line must exist, since first() needs at least
        // one hit.
        lines->findItems(text, Qt::MatchExactly).first()->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }

    // Names the printers in the order the jobs were sent, one entry per job, so a rotation reads
    // as a single line.
    QString jobPrinters() const
    {
        QStringList out;
        for (const auto &job : printers.jobs())
            out.append(job.printer);
        return out.join(u", "_s);
    }

    // The whole text of a job, one paper after the other.
    static QString jobText(const RecordingPrinters::Job &job) { return job.pageTexts.join(u"\n"_s); }

    // The content is no real document. It serves tests where only the presence of a page's file
    // counts.
    static void touch(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("soru");
    }

    // Term and exam are fixed to the window's starting choices; only the exam number differs
    // between the folders.
    QString examFolder(const QString &examNumber) const
    {
        return QDir(db.folder()).filePath(u"yazililar/I. DÖNEM/I.  YAZILI/"_s + examNumber);
    }

    korvel::testing::Placements tablo{db.store()};
};

} // namespace

TEST_F(SelectiveWindowTest, ToggleCaptionsFollowTheirPressesAsTheTableSays)
{
    tablo.seat(u"Salon 1"_s, u"9/A"_s, 101, u"AHMET DOKUZ"_s, 1);
    tablo.seat(u"Salon 1"_s, u"10/B"_s, 201, u"ZEYNEP ONUNCU"_s, 2);
    tablo.seat(u"Salon 1"_s, u"10/YOK"_s, 9001, u"BOŞ BOŞ"_s, 3);
    tablo.seat(u"Salon 1"_s, u"12/C"_s, 301, u"AYŞE ONİKİ"_s, 4);
    SelectiveExamPapersWindow window(services);
    window.show();
    EXPECT_EQ(window.windowTitle(), u"KORVEL - Yazılı Kağıdı Seçimli Yazdır"_s);
    EXPECT_EQ(control<QLineEdit>(&window, selectiveExamPapersNames::firstHall)->text(), u"0"_s);
    EXPECT_EQ(control<QLineEdit>(&window, selectiveExamPapersNames::duration)->text(), u"40 dk"_s);
    EXPECT_EQ(control<QComboBox>(&window, selectiveExamPapersNames::lesson)->currentText(), u"MATEMATİK"_s);
    EXPECT_FALSE(control<QComboBox>(&window, paperOptionNames::headerSide)->isEnabled());
    openHall(&window, u"Salon 1"_s);
    EXPECT_EQ(rows(&window), QStringList({u"1 9/A"_s, u"2 10/B"_s, u"3 10/YOK"_s, u"4 12/C"_s}));
    // The caption starts at "Kaldır" although nothing is ticked, so the first press has nothing to
    // untick and merely turns the caption.
    EXPECT_EQ(caption(&window, selectiveExamPapersNames::emptySeatsButton), u"Boşları Kaldır"_s);

    // "Boşları Kaldır" twice: the empty seat is unticked, then ticked again.
    click(&window, selectiveExamPapersNames::emptySeatsButton);
    EXPECT_EQ(caption(&window, selectiveExamPapersNames::emptySeatsButton), u"Boşları Seç"_s);
    EXPECT_TRUE(tickedClasses(&window).isEmpty());
    click(&window, selectiveExamPapersNames::emptySeatsButton);
    EXPECT_EQ(caption(&window, selectiveExamPapersNames::emptySeatsButton), u"Boşları Kaldır"_s);
    EXPECT_EQ(tickedClasses(&window), QStringList{u"10/YOK"_s});

    // A level button after "Tümünü Seç" unticks its level, and again ticks it.
    click(&window, selectiveExamPapersNames::tickAllButton);
    // Ticking all students must also turn the level buttons. Otherwise the next press of a level
    // would tick what is already ticked instead of unticking it.
    for (const int grade : {9, 10, 11, 12})
        EXPECT_EQ(caption(&window, selectiveExamPapersNames::levelButton(grade)),
            QString::number(grade) + u". Sınıfları Kaldır"_s);
    click(&window, selectiveExamPapersNames::levelButton(10));
    EXPECT_EQ(caption(&window, selectiveExamPapersNames::levelButton(10)), u"10. Sınıfları Seç"_s);
    // Level 10 takes 10/YOK along with 10/B: an empty seat belongs to the level of its class.
    EXPECT_EQ(tickedClasses(&window), QStringList({u"9/A"_s, u"12/C"_s}));
    click(&window, selectiveExamPapersNames::levelButton(10));
    EXPECT_EQ(caption(&window, selectiveExamPapersNames::levelButton(10)), u"10. Sınıfları Kaldır"_s);
    EXPECT_EQ(tickedClasses(&window), QStringList({u"9/A"_s, u"10/B"_s, u"10/YOK"_s, u"12/C"_s}));

    // "Tümünü Temizle" resets the level buttons; "Boşları …" keeps its caption.
    click(&window, selectiveExamPapersNames::emptySeatsButton);
    click(&window, selectiveExamPapersNames::clearAllButton);
    EXPECT_TRUE(tickedClasses(&window).isEmpty());
    EXPECT_EQ(caption(&window, selectiveExamPapersNames::levelButton(12)), u"12. Sınıfları Seç"_s);
    EXPECT_EQ(caption(&window, selectiveExamPapersNames::emptySeatsButton), u"Boşları Seç"_s);
    // Because the clearing put the level buttons back to "Seç", a single press ticks level 9. Had
    // it stayed at "Kaldır", the press would have unticked nothing.
    click(&window, selectiveExamPapersNames::levelButton(9));
    EXPECT_EQ(tickedClasses(&window), QStringList{u"9/A"_s});
    // Unlike clearing, ticking all does turn the empty seats' caption, from "Seç" to "Kaldır".
    click(&window, selectiveExamPapersNames::tickAllButton);
    EXPECT_EQ(caption(&window, selectiveExamPapersNames::emptySeatsButton), u"Boşları Kaldır"_s);

    // Closing empties the hall and its students.
    window.close();
    window.show();
    EXPECT_EQ(control<QComboBox>(&window, selectiveExamPapersNames::hall)->count(), 0);
    EXPECT_TRUE(rows(&window).isEmpty());
}

TEST_F(SelectiveWindowTest, PrinterRotationOverTheTickedPrintersHallByHall)
{
    for (const QString &hall : {u"Salon A"_s, u"Salon B"_s, u"Salon C"_s, u"Salon D"_s})
        tablo.seat(hall, u"9/A"_s, 100 + hall.back().unicode(), u"ÖĞRENCİ "_s + hall, 1);
    printers = RecordingPrinters({{u"Birinci"_s, false}, {u"İkinci"_s, true}, {u"Üçüncü"_s, false}});
    SelectiveExamPapersWindow window(services);
    window.show();
    choose(&window, selectiveExamPapersNames::distribution, tablo.distribution);
    auto *list = control<QListWidget>(&window, selectiveExamPapersNames::printers);
    ASSERT_EQ(list->count(), 3);
    // At first only the default printer is ticked and no line is highlighted. The two marks are
    // independent, and the steps below use one without the other.
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->currentItem(), nullptr);

    // The ticks by position in the printer list, and the printers expected for Salon A to Salon D
    // in that order.
    struct Case
    {
        QList<bool> ticked;
        QString printers;
    };
    const QList<Case> cases{
        {{true, true, true}, u"Birinci, İkinci, Üçüncü, Birinci"_s},
        {{false, false, true}, u"Üçüncü, Üçüncü, Üçüncü, Üçüncü"_s},
        // None ticked: the default printer.
        {{false, false, false}, u"İkinci, İkinci, İkinci, İkinci"_s},
    };
    for (const Case &c : cases) {
        for (int i = 0; i < 3; ++i)
            list->item(i)->setCheckState(c.ticked[i] ? Qt::Checked : Qt::Unchecked);
        // A new recorder with the same printers drops the jobs of the case before, so only this
        // run is compared.
        printers = RecordingPrinters(printers.installed());
        click(&window, selectiveExamPapersNames::printAllHallsButton);
        EXPECT_EQ(jobPrinters(), c.printers);
    }

    // With none highlighted a print goes to the default printer, else to the highlighted one.
    window.close();
    window.show();
    openHall(&window, u"Salon B"_s);
    click(&window, selectiveExamPapersNames::tickAllButton);
    printers = RecordingPrinters(printers.installed());
    click(&window, selectiveExamPapersNames::printTickedButton);
    // Row 2 is Üçüncü. The recorder was not renewed between the two presses, so both jobs stand
    // side by side in the comparison below.
    list->setCurrentRow(2);
    click(&window, selectiveExamPapersNames::printTickedButton);
    EXPECT_EQ(jobPrinters(), u"İkinci, Üçüncü"_s);

    // No printer at all: a message, and nothing is lost.
    printers = RecordingPrinters(QList<PrinterInfo>());
    click(&window, selectiveExamPapersNames::printTickedButton);
    EXPECT_TRUE(printers.jobs().isEmpty());
    EXPECT_TRUE(dialogs.lastMessage().contains(u"yazıcı yok"_s)) << dialogs.lastMessage().toStdString();
    // The student is still ticked after the refused print, so the user can print again without
    // choosing anew.
    EXPECT_EQ(tickedClasses(&window), QStringList{u"9/A"_s});
}

// Printers but none the default: the window says so before anything is asked,
// and the printer ticked in the list takes the papers of one hall too.
TEST_F(SelectiveWindowTest, WithoutADefaultPrinterTheTickedPrinterTakesTheHall)
{
    tablo.seat(u"Salon A"_s, u"9/A"_s, 101, u"AHMET DOKUZ"_s, 1);
    tablo.seat(u"Salon B"_s, u"9/A"_s, 102, u"AYŞE DOKUZ"_s, 1);
    printers = RecordingPrinters({{u"Birinci"_s, false}, {u"İkinci"_s, false}});
    SelectiveExamPapersWindow window(services);
    window.show();
    EXPECT_TRUE(control<QLabel>(&window, selectiveExamPapersNames::printerNote)->isVisible());
    openHall(&window, u"Salon A"_s);
    click(&window, selectiveExamPapersNames::tickAllButton);
    // Clears whatever was shown up to here, so that each press in the loop must account for
    // exactly one message.
    dialogs.clear();
    const QString note
        = u"Sistemde varsayılan yazıcı tanımlı değil. Kağıtların gideceği yazıcıyı \"Yazıcı Listesi\"nden işaretleyin."_s;
    // The run for one hall and the run for all halls must both stop at the missing printer, before
    // the check asks about question pages.
    for (const QString &run :
        {selectiveExamPapersNames::printTickedButton, selectiveExamPapersNames::printAllHallsButton}) {
        click(&window, run);
        EXPECT_EQ(dialogs.messages(), QStringList{note}) << run.toStdString();
        EXPECT_TRUE(dialogs.questions().isEmpty()) << "asked before the printer was known";
        EXPECT_TRUE(printers.jobs().isEmpty());
        dialogs.clear();
    }

    tickLine(&window, selectiveExamPapersNames::printers, u"İkinci"_s);
    // Opens the hall and ticks its students afresh, so the print below does not depend on what the
    // all-halls press left in the window.
    openHall(&window, u"Salon A"_s);
    click(&window, selectiveExamPapersNames::tickAllButton);
    // The dialogs were cleared above, so the check gets its answer queued again here.
    dialogs.answerQuestion(true);
    click(&window, selectiveExamPapersNames::printTickedButton);
    ASSERT_EQ(jobPrinters(), u"İkinci"_s);
    EXPECT_TRUE(jobText(printers.jobs().first()).contains(u"AHMET DOKUZ"_s));

    // A highlighted line still goes first.
    control<QListWidget>(&window, selectiveExamPapersNames::printers)->setCurrentRow(0);
    dialogs.answerQuestion(true);
    click(&window, selectiveExamPapersNames::printTickedButton);
    EXPECT_EQ(jobPrinters(), u"İkinci, Birinci"_s);

    // Shown again with a default printer: no note.
    printers = RecordingPrinters({{u"Birinci"_s, false}, {u"İkinci"_s, true}});
    // The note is decided when the window is shown, so the new default printer takes effect only
    // after reopening.
    window.close();
    window.show();
    EXPECT_FALSE(control<QLabel>(&window, selectiveExamPapersNames::printerNote)->isVisible());
}

TEST_F(SelectiveWindowTest, GrupYazdirGivesOddSeatsExam1AndEvenSeatsExam2)
{
    tablo.fill(u"Salon 1"_s, u"9/A"_s, 30);
    // Exam 1 gets pages 1 to 3 and exam 2 only page 1, so the two groups differ in length and a
    // paper of the wrong exam would shift all the pages after it.
    for (const QString &page : {u"9A_1.doc"_s, u"9A_2.doc"_s, u"9A_3.doc"_s})
        touch(QDir(examFolder(u"1"_s)).filePath(page));
    touch(QDir(examFolder(u"2"_s)).filePath(u"9A_1.doc"_s));
    SelectiveExamPapersWindow window(services);
    window.show();
    openHall(&window, u"Salon 1"_s);
    click(&window, selectiveExamPapersNames::printGroupsButton);

    // The exam number is left at 2, the exam of the even seats, once the run is over.
    EXPECT_EQ(control<QComboBox>(&window, headerControlsNames::examNumber)->currentText(), u"2"_s);
    EXPECT_EQ(tickedClasses(&window).size(), 30);
    // Both groups go out as one job, so the hall's papers come out of the printer in seat order
    // and need no sorting.
    ASSERT_EQ(printers.jobs().size(), 1);
    const auto &job = printers.jobs().first();
    // Exam 1 has pages 1 to 3: two sheets, four sides; exam 2 only page 1:
    // one side and a blank back.
    ASSERT_EQ(job.pageCount, 15 * 4 + 15 * 2);
    int page = 0;
    for (int seat = 1; seat <= 30; ++seat) {
        // The lookahead refuses a further digit, without which seat 1 would also match "Öğrenci
        // 9/A 10".
        const QRegularExpression name(u"Öğrenci 9/A %1(?!\\d)"_s.arg(seat));
        EXPECT_TRUE(name.match(job.pageTexts[page]).hasMatch()) << seat << " on page " << page;
        // Moves to the front of the next paper: seat 1 starts at page 0, seat 2 at 4, seat 3 at 6
        // and seat 4 at 10.
        page += seat % 2 != 0 ? 4 : 2;
    }
}

TEST_F(SelectiveWindowTest, AllHallsLeaveOutLevel12EveryEmptySeatAndTheListedNumbers)
{
    tablo.seat(u"Salon 1"_s, u"9/A"_s, 101, u"AHMET DOKUZ"_s, 1);
    tablo.seat(u"Salon 1"_s, u"12/B"_s, 301, u"AYŞE ONİKİ"_s, 2);
    tablo.seat(u"Salon 1"_s, u"9/YOK"_s, 9001, u"BOŞ BOŞ"_s, 3);
    tablo.seat(u"Salon 1"_s, u"11/C"_s, 401, u"CAN ONBİR"_s, 4);
    tablo.seat(u"Salon 1"_s, u"11/C"_s, 402, u"LİSTEDEKİ ÖĞRENCİ"_s, 5);
    tablo.seat(u"Salon 2"_s, u"12/B"_s, 302, u"ALİ ONİKİ"_s, 1);
    tablo.seat(u"Salon 2"_s, u"10/A"_s, 201, u"ZEYNEP ONUNCU"_s, 2);
    tablo.seat(u"Salon 2"_s, u"12/YOK"_s, 9002, u"BOŞ BOŞ"_s, 3);
    SelectiveExamPapersWindow window(services);
    window.show();
    choose(&window, selectiveExamPapersNames::distribution, tablo.distribution);
    // Three rules meet here. Level 12 goes by this box and 402 by the number list, while empty
    // seats are left out without any setting. Salon 1 keeps 101 and 401 of its five seats, and
    // Salon 2 keeps only 201 of its three.
    control<QCheckBox>(&window, selectiveExamPapersNames::leaveOut12)->setChecked(true);
    control<QLineEdit>(&window, selectiveExamPapersNames::number)->setText(u"402"_s);
    click(&window, selectiveExamPapersNames::addNumberButton);
    click(&window, selectiveExamPapersNames::printAllHallsButton);

    ASSERT_EQ(printers.jobs().size(), 2);
    const QString hall1 = jobText(printers.jobs()[0]);
    const QString hall2 = jobText(printers.jobs()[1]);
    EXPECT_TRUE(hall1.contains(u"AHMET DOKUZ"_s) && hall1.contains(u"CAN ONBİR"_s)) << hall1.toStdString();
    EXPECT_TRUE(hall2.contains(u"ZEYNEP ONUNCU"_s));
    // Each word stands for one rule: ONİKİ is in the name of both level 12 students, BOŞ marks the
    // empty seats and LİSTEDEKİ is the student with the listed number.
    for (const QString &left : {u"ONİKİ"_s, u"BOŞ"_s, u"LİSTEDEKİ"_s}) {
        EXPECT_FALSE(hall1.contains(left)) << left.toStdString();
        EXPECT_FALSE(hall2.contains(left)) << left.toStdString();
    }
    // The run leaves the buttons showing what it did: the empty seats and level 12 are unticked,
    // so both captions now offer to tick them.
    EXPECT_EQ(caption(&window, selectiveExamPapersNames::emptySeatsButton), u"Boşları Seç"_s);
    EXPECT_EQ(caption(&window, selectiveExamPapersNames::levelButton(12)), u"12. Sınıfları Seç"_s);

    // "Sadece Listedeki Öğrencileri Yazdır" from the second hall on: nobody listed is there.
    printers = RecordingPrinters(printers.installed());
    // The starting hall counts from 0, so 1 skips Salon 1, the only hall with student 402. The
    // list that kept a number out of the all-halls run now picks the one to print.
    control<QLineEdit>(&window, selectiveExamPapersNames::firstHall)->setText(u"1"_s);
    click(&window, selectiveExamPapersNames::printListedButton);
    EXPECT_TRUE(printers.jobs().isEmpty());
    control<QLineEdit>(&window, selectiveExamPapersNames::firstHall)->setText(u"0"_s);
    click(&window, selectiveExamPapersNames::printListedButton);
    ASSERT_EQ(printers.jobs().size(), 1);
    EXPECT_TRUE(jobText(printers.jobs()[0]).contains(u"LİSTEDEKİ ÖĞRENCİ"_s));

    // "Seçili Sınıfı Yaz": the class in every hall, whatever `devam` says.
    printers = RecordingPrinters(printers.installed());
    // 5 lies beyond the two halls and the level 12 box is still ticked, yet 12/B prints in both
    // halls: this button heeds neither setting.
    control<QLineEdit>(&window, selectiveExamPapersNames::firstHall)->setText(u"5"_s);
    control<QLineEdit>(&window, selectiveExamPapersNames::chosenClass)->setText(u"12/B"_s);
    click(&window, selectiveExamPapersNames::printClassButton);
    ASSERT_EQ(printers.jobs().size(), 2);
    EXPECT_TRUE(jobText(printers.jobs()[1]).contains(u"ALİ ONİKİ"_s));

    // An empty `devam` names the box and prints nothing.
    printers = RecordingPrinters(printers.installed());
    // An empty box is not taken as 0. The run stops with a message that names the box.
    control<QLineEdit>(&window, selectiveExamPapersNames::firstHall)->clear();
    click(&window, selectiveExamPapersNames::printAllHallsButton);
    EXPECT_TRUE(printers.jobs().isEmpty());
    EXPECT_TRUE(dialogs.lastMessage().contains(u"\"Başlanacak Salon Sırası\" kutusu boş"_s))
        << dialogs.lastMessage().toStdString();
}

TEST_F(SelectiveWindowTest, NumberListByHandAndFromASpreadsheet)
{
    SelectiveExamPapersWindow window(services);
    window.show();
    auto *number = control<QLineEdit>(&window, selectiveExamPapersNames::number);
    auto *list = control<QListWidget>(&window, selectiveExamPapersNames::numbers);
    number->setText(u"101"_s);
    // The signal is sent directly, which runs the same handler as the key without needing the
    // keyboard focus.
    emit number->returnPressed(); // the Enter key
    number->setText(u"102"_s);
    click(&window, selectiveExamPapersNames::addNumberButton);
    number->setText(u"101"_s);
    click(&window, selectiveExamPapersNames::addNumberButton);
    // Three entries leave two lines, because the second 101 is refused as a duplicate.
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(number->text(), u"101"_s); // already listed: left in the box
    list->setCurrentRow(0);
    click(&window, selectiveExamPapersNames::removeNumberButton);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), u"102"_s);

    QTemporaryDir dir;
    const QString sheet = dir.filePath(u"numaralar.csv"_s);
    QFile file(sheet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The sheet has 200 rows, from 5001 to 5200, with the number in the first column and other
    // text in the second.
    for (int row = 1; row <= 200; ++row)
        file.write(QByteArray::number(5000 + row) + ";ad\n");
    file.close();
    dialogs.answerChooser(sheet);
    click(&window, selectiveExamPapersNames::sheetNumbersButton);
    // Only the first 180 rows are taken, so the last line, index 179, is 5000 + 180 = 5180. That
    // every line comes from the sheet also shows that the 102 entered by hand was replaced, not
    // added to.
    ASSERT_EQ(list->count(), 180);
    EXPECT_EQ(list->item(179)->text(), u"5180"_s);

    // Cancelled: nothing changes. A file our readers refuse: their message, the list empty.
    click(&window, selectiveExamPapersNames::sheetNumbersButton);
    EXPECT_EQ(list->count(), 180);
    const QString picture = dir.filePath(u"resim.xlsx"_s);
    QFile bad(picture);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The name says spreadsheet but the bytes are not one. Unlike a cancelled choice, which keeps
    // the 180 numbers, a file that cannot be read empties the list.
    bad.write(QByteArray("\x89PNG\r\n\x1a\n", 8));
    bad.close();
    dialogs.answerChooser(picture);
    click(&window, selectiveExamPapersNames::sheetNumbersButton);
    EXPECT_EQ(list->count(), 0);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains(u"resim.xlsx"_s)) << dialogs.errors().first().toStdString();
}

TEST_F(SelectiveWindowTest, DersKaydetSkipsAClassAlreadyListedAndSaysSoOnce)
{
    // Students are what bring 9/A and 9/B into the class list; no seats are needed for saving
    // lessons.
    db.addStudent(u"9/A"_s, 1);
    db.addStudent(u"9/B"_s, 2);
    SelectiveExamPapersWindow window(services);
    window.show();
    auto *lessons = control<QTreeWidget>(&window, selectiveExamPapersNames::lessonList);
    tickLine(&window, selectiveExamPapersNames::classes, u"9/A"_s);
    choose(&window, selectiveExamPapersNames::lesson, u"FİZİK"_s);
    click(&window, selectiveExamPapersNames::saveLessonButton);
    ASSERT_EQ(lessons->topLevelItemCount(), 1);
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // Ticks every class, 9/A among them, so the next save meets one class already in the list and
    // one new one.
    click(&window, selectiveExamPapersNames::tickClassesButton);
    choose(&window, selectiveExamPapersNames::paper, u"A3"_s);
    choose(&window, selectiveExamPapersNames::lessonExam, u"II. YAZILI"_s);
    click(&window, selectiveExamPapersNames::saveLessonButton);
    // The class already listed is skipped and named, but it does not stop the save: 9/B is still
    // added after it.
    EXPECT_EQ(dialogs.messages(), QStringList{u"9/A sınıfı kayıtlı olduğu için eklenmedi."_s});
    ASSERT_EQ(lessons->topLevelItemCount(), 2);
    const QTreeWidgetItem *added = lessons->topLevelItem(1);
    // FİZİK was chosen before the first save and still holds, and "40 dk" is the duration the
    // window starts with. Paper and exam are the choices made just before this save.
    EXPECT_EQ(QStringList({added->text(0), added->text(1), added->text(2), added->text(3), added->text(4)}),
        QStringList({u"9/B"_s, u"FİZİK"_s, u"A3"_s, u"II. YAZILI"_s, u"40 dk"_s}));

    // The list lives on across closing and reopening.
    window.close();
    window.show();
    EXPECT_EQ(lessons->topLevelItemCount(), 2);
    lessons->setCurrentItem(lessons->topLevelItem(0));
    click(&window, selectiveExamPapersNames::removeLessonButton);
    ASSERT_EQ(lessons->topLevelItemCount(), 1);
    EXPECT_EQ(lessons->topLevelItem(0)->text(0), u"9/B"_s);
    click(&window, selectiveExamPapersNames::removeAllLessonsButton);
    EXPECT_EQ(lessons->topLevelItemCount(), 0);
}

TEST_F(SelectiveWindowTest, PdfCikartBuildsTheTickedStudentsIntoThePreviewWithTheCount)
{
    tablo.seat(u"Salon 1"_s, u"9/A"_s, 101, u"AHMET DOKUZ"_s, 1);
    tablo.seat(u"Salon 1"_s, u"9/A"_s, 102, u"MEHMET DOKUZ"_s, 2);
    tablo.seat(u"Salon 1"_s, u"10/B"_s, 201, u"ZEYNEP ONUNCU"_s, 3);
    SelectiveExamPapersWindow window(services);
    RecordingProgress progress;
    window.setProgressDisplay(&progress);
    window.show();
    openHall(&window, u"Salon 1"_s);
    auto *list = control<QTreeWidget>(&window, selectiveExamPapersNames::students);
    // Ticks seats 1 and 3 and leaves out seat 2, so the pages must follow the ticks and not simply
    // the first two rows.
    list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    list->topLevelItem(2)->setCheckState(0, Qt::Checked);
    click(&window, selectiveExamPapersNames::exportPdfButton);

    ASSERT_EQ(preview.shownCount(), 1);
    // The check first, then the count of the build.
    EXPECT_EQ(progress.steps, QStringList({u"start 0"_s, u"start 3"_s, u"0"_s, u"2"_s, u"3"_s}));
    // Two students give two pages: the preview has no blank backs, unlike the print jobs, where a
    // one-page paper takes two sides.
    ASSERT_EQ(preview.last().pageCount(), 2);
    EXPECT_NE(preview.last().pages[0].findText(u"AHMET DOKUZ"_s), nullptr);
    EXPECT_NE(preview.last().pages[0].findText(u"I. DÖNEM I.  YAZILI SORULARI"_s), nullptr);
    // Page 1 belongs to the student in seat 3, so the hall must be written on each student's page
    // and not just on the first.
    EXPECT_NE(preview.last().pages[1].findText(u"Salon: Salon 1"_s), nullptr);

    // Only this build: a second export shows its own pages, not the earlier ones too.
    list->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    click(&window, selectiveExamPapersNames::exportPdfButton);
    EXPECT_EQ(preview.last().pageCount(), 1);
}

TEST_F(SelectiveWindowTest, MorningRunOverTwoPrintersOneJobPerHallInSeatOrderWithTheirQuestions)
{
    if (korvel::testing::officeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QString folder = examFolder(u"1"_s);
    QDir().mkpath(folder);
    const QTemporaryDir made;
    // The files are named by class and page like filed documents, but end in .docx: a question
    // page is found under that ending as well.
    for (const auto &[page, text] :
        {std::pair{u"9A_1"_s, u"DOKUZ A SORULARI"_s}, std::pair{u"10B_1"_s, u"ON B SORULARI"_s}}) {
        const QString docx = korvel::testing::makeDocx(made.path(), page, u"<p>"_s + text + u"</p>"_s);
        ASSERT_FALSE(docx.isEmpty());
        ASSERT_TRUE(QFile::copy(docx, QDir(folder).filePath(page + u".docx"_s)));
    }
    const QStringList halls{u"Salon 1"_s, u"Salon 2"_s, u"Salon 3"_s};
    // Raised before each use, so the students are numbered 101 to 112: Salon 1 has 101 to 104,
    // Salon 2 has 105 to 108 and Salon 3 has 109 to 112.
    int number = 100;
    for (const QString &hall : halls) {
        for (int seat = 1; seat <= 4; ++seat) {
            // Classes alternate by seat, so neighbouring papers need different questions and a
            // paper filled from the one before it would be noticed.
            const QString className = seat % 2 != 0 ? u"9/A"_s : u"10/B"_s;
            ++number;
            tablo.seat(hall, className, number, u"ÖĞRENCİ %1"_s.arg(number), seat);
        }
    }
    // Brings 9/A into the window's class list, where its line is ticked further down. The
    // placements alone are not relied on for that.
    db.addStudent(u"9/A"_s, 1);
    SelectiveExamPapersWindow window(services);
    window.show();
    choose(&window, selectiveExamPapersNames::distribution, tablo.distribution);
    // The default printer is ticked from the start, so this makes two, and three halls go to 1, 2
    // and 1 again.
    tickLine(&window, selectiveExamPapersNames::printers, u"Yazıcı 2"_s);
    tickLine(&window, selectiveExamPapersNames::classes, u"9/A"_s);
    choose(&window, selectiveExamPapersNames::lesson, u"FİZİK"_s);
    control<QLineEdit>(&window, selectiveExamPapersNames::duration)->setText(u"35 dk"_s);
    // The lesson and duration are saved for 9/A alone. The checks below expect both on the 9/A
    // papers and neither on those of 10/B.
    click(&window, selectiveExamPapersNames::saveLessonButton);
    click(&window, selectiveExamPapersNames::printAllHallsButton);

    ASSERT_EQ(printers.jobs().size(), 3);
    EXPECT_EQ(jobPrinters(), u"Yazıcı 1, Yazıcı 2, Yazıcı 1"_s);
    // Starts again at 100 so that the numbers are counted through the jobs exactly as they were
    // given out when seating.
    number = 100;
    for (int hall = 0; hall < 3; ++hall) {
        const auto &job = printers.jobs()[hall];
        EXPECT_EQ(job.title, u"Yazılı Kağıdı Yazdır - "_s + halls[hall]);
        ASSERT_EQ(job.pageCount, 8) << hall; // one-sided papers, each with its blank back
        for (int seat = 1; seat <= 4; ++seat) {
            // The front of a paper is at twice its place in the hall, counted from 0: seat 3 is at
            // index 4, with its blank back at 5.
            const QString &paper = job.pageTexts[2 * (seat - 1)];
            EXPECT_TRUE(paper.contains(u"ÖĞRENCİ %1"_s.arg(++number))) << paper.toStdString();
            const bool nine = seat % 2 != 0;
            EXPECT_TRUE(paper.contains(nine ? u"DOKUZ A SORULARI"_s : u"ON B SORULARI"_s)) << paper.toStdString();
            // Also looks for the other class's questions, since a paper showing both would pass
            // the check above.
            EXPECT_FALSE(paper.contains(nine ? u"ON B SORULARI"_s : u"DOKUZ A SORULARI"_s)) << paper.toStdString();
            EXPECT_EQ(paper.contains(u"FİZİK DERSİ I. DÖNEM"_s), nine) << paper.toStdString();
            EXPECT_EQ(paper.contains(u"35 dk"_s), nine) << paper.toStdString();
        }
    }
}

TEST_F(SelectiveWindowTest, ALandscapePaperThatCannotBePreparedIsNamedAndTheOthersPrint)
{
    tablo.seat(u"Salon 1"_s, u"9/A"_s, 101, u"YATAY KAĞIT"_s, 1);
    tablo.seat(u"Salon 1"_s, u"10/B"_s, 201, u"DİKEY KAĞIT"_s, 2);
    QTemporaryDir program;
    // Copies each template except those for landscape papers, so portrait papers print as usual
    // and only a landscape one fails.
    for (const QString &name : QDir(services.programFolder).entryList({u"*.fr3"_s}, QDir::Files)) {
        if (!name.startsWith(u"yazili_kagidi_yatay"_s)) {
            ASSERT_TRUE(QFile::copy(QDir(services.programFolder).filePath(name), program.filePath(name)));
        }
    }
    // Has to come before the window is built and shown, so that it works with the reduced folder
    // from the beginning.
    services.programFolder = program.path();
    SelectiveExamPapersWindow window(services);
    window.show();
    // Only level 9 is turned to landscape. 10/B stays in portrait and is the paper that must still
    // come out.
    choose(&window, selectiveExamPapersNames::levelOrientation(9), u"Yatay"_s);
    openHall(&window, u"Salon 1"_s);
    click(&window, selectiveExamPapersNames::tickAllButton);
    click(&window, selectiveExamPapersNames::printTickedButton);

    // One failed paper does not cost the hall its job: the rest is still sent, and the failure is
    // told afterwards.
    ASSERT_EQ(printers.jobs().size(), 1);
    const QString printed = jobText(printers.jobs()[0]);
    EXPECT_TRUE(printed.contains(u"DİKEY KAĞIT"_s));
    EXPECT_FALSE(printed.contains(u"YATAY KAĞIT"_s));
    const QStringList lines = dialogs.lastMessage().split(u'\n');
    const auto problem = lines.indexOf(u"Bir Sorun olmalı ama nerde"_s);
    ASSERT_GE(problem, 0) << dialogs.lastMessage().toStdString();
    // The problem's details are expected on the line after the heading. Without this check, a
    // message that ended with the heading would be read past its end.
    ASSERT_LT(problem + 1, lines.size());
    // The line must name the class, the student's number and the template, so the user can tell
    // which paper is missing and why.
    EXPECT_TRUE(lines[problem + 1].contains(u"9/A"_s) && lines[problem + 1].contains(u"101"_s)
        && lines[problem + 1].contains(u"yazili_kagidi_yatay.fr3"_s))
        << lines[problem + 1].toStdString();
}
