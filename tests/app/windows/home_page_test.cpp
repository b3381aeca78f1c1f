/*
 * Checks that the home page of the main window reports the true state of the work: step ticks,
 * printed halls per kind of list, student counts and the next sitting. The tests change the
 * database, through the print log, plain SQL or a real click in the lists window, and then read
 * the labels. Some refresh the page themselves; others only let the event loop run, to show that
 * the page notices the change unaided. numberOfThem, which words the counts, is checked on its
 * own.
 */
#include "TestServer.h"
#include "WindowFixture.h"
#include "app/HomePage.h"
#include "app/MainWindow.h"
#include "app/PrintProgress.h"
#include "app/Shell.h"
#include "examweek/ExamTakers.h"
#include "prints/PrintLog.h"
#include "prints/windows/ListsWindow.h"
#include "store/Store.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
namespace homePageNames = korvel::app::homePageNames;
using korvel::prints::PrintKind;

namespace {

class HomePageTest : public korvel::testing::WindowFixture
{
protected:
    // Members are built before this body runs, so the shell already exists when these rows go in
    // and the page has to read them later. Each of the twelve halls gets one student, numbered 1
    // to 12, in seat 1.
    HomePageTest()
    {
        for (int hall = 1; hall <= 12; ++hall)
            halls.append(u"Salon %1"_s.arg(hall));
        // An older distribution, inserted first, so that the page has to pick the later one as the
        // last distribution.
        db.store().exec(
            u"insert into tablo (sinif, dagitim_adi, salon, ogr_no, yer_no) values ('9/A', 'Eski', 'Salon 1', 1, 1)"_s);
        for (int i = 0; i < halls.size(); ++i) {
            db.store().exec(
                u"insert into tablo (sinif, dagitim_adi, salon, ogr_no, yer_no) values ('9/A', ?, ?, ?, 1)"_s,
                {distribution, halls[i], i + 1});
        }
    }

    // Reads the state in words from the accessible name, so the test does not depend on how the
    // tick is drawn.
    QString tick(int step)
    {
        return control<QLabel>(&shell.mainWindow(), homePageNames::stepTick(step))->accessibleName();
    }
    QString printed() { return control<QLabel>(&shell.mainWindow(), homePageNames::printed)->text(); }

    // Leaves the log entry of a print without printing, then refreshes by hand. Whether the page
    // follows a print by itself is the matter of APrintShowsAtOnceWithItsWindowStillOpen.
    void print(PrintKind kind, const QStringList &printedHalls)
    {
        korvel::prints::logPrint(db.store(), {kind, distribution, printedHalls, u"Yazıcı 1"_s, u"Kapı Listesi"_s, {}});
        shell.mainWindow().refreshHomePage();
    }

    const QString distribution = u"Ortak Sınav"_s;
    QStringList halls;
    korvel::app::Shell shell{services};
};

TEST_F(HomePageTest, NothingPrintedLeavesThePrintStepsOpen)
{
    shell.mainWindow().show();
    EXPECT_EQ(tick(3), u"Tamam"_s) << "a distribution exists";
    EXPECT_EQ(tick(4), u"Yapılmadı"_s);
    EXPECT_EQ(tick(5), u"Tamam"_s) << "no seat was changed by hand, so nothing waits to be printed again";
    EXPECT_EQ(tick(6), u"Yapılmadı"_s);
    // The halls come in number order; sorted as plain text, Salon 10 would follow Salon 1.
    EXPECT_TRUE(control<QLabel>(&shell.mainWindow(), homePageNames::distribution)
                    ->text()
                    .startsWith(u"Son dağıtım: Ortak Sınav (12 salon: Salon 1, Salon 2, Salon 3,"_s));
    EXPECT_TRUE(printed().contains(u"Kapı listeleri: 12 salondan hiçbiri"_s));
}

TEST_F(HomePageTest, TicksFollowThePrintLog)
{
    shell.mainWindow().show();
    print(PrintKind::DoorList, halls.mid(0, 3));
    // Salon 2 is already among the first three halls, so the door lists stay at 3 halls, not 4:
    // halls are counted, not prints.
    print(PrintKind::DoorList, {u"Salon 2"_s});
    print(PrintKind::ControlList, halls.mid(0, 9));
    EXPECT_EQ(tick(4), u"Kısmen yapıldı"_s);
    EXPECT_TRUE(printed().contains(u"Kapı listeleri: 12 salondan 3'ü"_s)) << printed().toStdString();
    EXPECT_TRUE(printed().contains(u"Kontrol listeleri: 12 salondan 9'u"_s)) << printed().toStdString();
    EXPECT_EQ(tick(6), u"Yapılmadı"_s);

    // Once door lists, seating sheets and control lists cover the twelve halls, step 4 turns from
    // partly done to done. The earlier partial prints add nothing to the count.
    print(PrintKind::DoorList, halls);
    print(PrintKind::SeatingSheet, halls);
    print(PrintKind::ControlList, halls);
    EXPECT_EQ(tick(4), u"Tamam"_s);
    // mid(11) leaves just the last hall, Salon 12, so the exam papers stand at 1 of 12.
    print(PrintKind::ExamPapers, halls.mid(11));
    EXPECT_EQ(tick(6), u"Kısmen yapıldı"_s);
    EXPECT_TRUE(printed().contains(u"Yazılı kağıtları: 12 salondan 1'i"_s)) << printed().toStdString();
}

TEST_F(HomePageTest, APrintShowsAtOnceWithItsWindowStillOpen)
{
    shell.mainWindow().show();
    shell.windows().open(korvel::app::WindowId::Lists);
    QWidget &lists = shell.windows().window(korvel::app::WindowId::Lists);
    choose(&lists, korvel::prints::listsNames::distribution, distribution);
    choose(&lists, korvel::prints::listsNames::entries, u"Salon 2"_s);
    control<QPushButton>(&lists, korvel::prints::listsNames::printButton)->click();
    preview.deliverLast(u"/tmp/Kapı Listesi - Salon 2.pdf"_s);
    // Gives work queued by the delivery a chance to run; the test itself does not refresh the
    // page.
    QCoreApplication::processEvents();

    // The window is still open, so the new count below cannot come from a refresh made when it
    // closes.
    EXPECT_TRUE(lists.isVisible());
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u"\n"_s).toStdString();
    EXPECT_TRUE(printed().contains(u"Kapı listeleri: 12 salondan 1'i"_s)) << printed().toStdString();
    EXPECT_EQ(tick(4), u"Kısmen yapıldı"_s);
}

TEST_F(HomePageTest, AStudentAddedShowsInTheCountsAtOnce)
{
    shell.mainWindow().show();
    // The comparisons below keep the space after the number, so that "1 " does not match 10 or 12.
    const auto counts = [this] { return control<QLabel>(&shell.mainWindow(), homePageNames::counts)->text(); };
    EXPECT_TRUE(counts().startsWith(u"Öğrenci: 0 "_s)) << counts().toStdString();
    db.store().exec(u"insert into ogrenciler (sinif, ogr_no, ogr_adi, ogr_soyadi) values ('9/A', 5, 'Ali', 'Kaya')"_s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(counts().startsWith(u"Öğrenci: 1 "_s)) << counts().toStdString();
}

// Another computer adds a student on the server: it shows once this main window comes to the front.
TEST_F(HomePageTest, PostgreSQLAnotherComputersChangeShowsWhenTheWindowComesBack)
{
    if (!korvel::testing::testServer())
        GTEST_SKIP() << "PostgreSQL test server not started: run the test through ctest";
    // Declared first so that it outlives both connections and the main window, which are destroyed
    // in reverse order.
    korvel::testing::ServerDatabase database;
    auto here = korvel::store::Store::openServer(database.address());
    auto otherComputer = korvel::store::Store::openServer(database.address());
    korvel::store::Backups onServer(*here);
    // The fixture's dialogs, printers and preview serve again; the store and its backups are those
    // of the server.
    korvel::ui::Services serverServices{*here, onServer, dialogs, printers, preview, services.today, services.seed,
        services.programFolder, services.dataFolder};
    korvel::app::MainWindow main(serverServices);
    main.show();
    // Makes the window active before the first count, so that the later return is a real change of
    // active window.
    QApplication::setActiveWindow(&main);
    QCoreApplication::processEvents();
    const auto counts = [&main, this] { return control<QLabel>(&main, homePageNames::counts)->text(); };
    EXPECT_TRUE(counts().startsWith(u"Öğrenci: 0 "_s)) << counts().toStdString();

    otherComputer->exec(
        u"insert into ogrenciler (sinif, ogr_no, ogr_adi, ogr_soyadi) values ('9/A', 5, 'Ali', 'Kaya')"_s);
    // Setting the window that is already active does nothing in Qt, so it first has to lose that
    // state. Coming back is then what makes the page read the row written over the other
    // connection.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&main);
    QCoreApplication::processEvents();
    EXPECT_TRUE(counts().startsWith(u"Öğrenci: 1 "_s)) << counts().toStdString();
}

// The Turkish ending follows the last word of the number as spoken, not its size: 12 ends in "iki"
// and takes 'si like 2, and 2024 ends in "dört" and takes 'ü. Round numbers such as 40, 60 and 100
// have words of their own, and zero becomes a word without a digit.
TEST(NumberOfThem, TakesTheEndingOfItsLastWord)
{
    const struct
    {
        int number;
        QString text;
    } cases[] = {{0, u"hiçbiri"_s}, {1, u"1'i"_s}, {2, u"2'si"_s}, {3, u"3'ü"_s}, {6, u"6'sı"_s}, {9, u"9'u"_s},
        {10, u"10'u"_s}, {12, u"12'si"_s}, {40, u"40'ı"_s}, {60, u"60'ı"_s}, {100, u"100'ü"_s}, {1000, u"1000'i"_s},
        {2024, u"2024'ü"_s}};
    for (const auto &c : cases)
        EXPECT_EQ(korvel::app::numberOfThem(c.number), c.text) << c.number;
}

TEST_F(HomePageTest, NamesTheNextSittingOfTheCalendarAndWhatItLacks)
{
    const auto exam = [](const QString &subject, const QDate &day) {
        return korvel::examweek::Exam{
            subject, korvel::registry::examDate(day), u"3. Ders"_s, u"1. Dönem"_s, u"1. Yazılı"_s};
    };
    // One sitting on either side of the fixture's today. The distribution seeded by the
    // constructor does not count for tomorrow's sitting, so "dağıtım" is still listed as lacking.
    korvel::examweek::addExamWithTakers(db.store(), exam(u"Tarih"_s, today.addDays(-1)), {{u"9"_s}, {}});
    korvel::examweek::addExamWithTakers(db.store(), exam(u"Matematik"_s, today.addDays(1)), {{u"9"_s}, {}});
    shell.mainWindow().show();
    EXPECT_EQ(control<QLabel>(&shell.mainWindow(), homePageNames::nextSitting)->text(),
        u"Sıradaki oturum: 22.12.2026 3. Ders - 9 Matematik; eksik: dağıtım, kapı listeleri, yazılı kağıtları."_s)
        << "yesterday's sitting is past";
}

} // namespace
