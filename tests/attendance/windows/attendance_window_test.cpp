/*
 * Drives the attendance window as a user would, from choosing a distribution and a scan to saving,
 * printing and seating a make-up exam. The fixture seats three halls, prints their lists, draws
 * ink and writes the pages as a PDF; the tests click the real buttons and look at labels, table,
 * dialogs and database. Reading goes on after the click returns, so tests that need its result run
 * the event loop until it ends. Answers to dialogs are set before the click that opens them.
 */
#include "ScanFixture.h"
#include "WindowFixture.h"
#include "attendance/windows/AttendanceWindow.h"
#include "rooms/Halls.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
namespace attendanceNames = korvel::attendance::attendanceNames;
using namespace korvel;
using korvel::testing::Ink;

namespace {

const QString distribution = u"Ortak Sınav 1"_s;

class AttendanceWindowTest : public korvel::testing::WindowFixture
{
protected:
    // Three halls of 12, 10 and 8; in each, seat 3 is empty, and two seats
    // of the first hall hold a short stroke that no reading can be sure of.
    QString scanOfThreeHalls(const QString &name = distribution, int copies = 1)
    {
        // Numbers the students across the halls: 101 to 112 in A101, 113 to 122 in B202 and 123 to
        // 130 in C303. Seat 3 of the three halls is therefore student 3, 15 and 25, which the
        // tests look for by name.
        int placed = 0;
        for (const auto &[hall, students] : {std::pair{u"A101"_s, 12}, {u"B202"_s, 10}, {u"C303"_s, 8}}) {
            for (int seat = 1; seat <= students; ++seat) {
                ++placed;
                db.store().exec(u"insert into tablo (sinif, sira_no, dagitim_no, dagitim_adi, salon, ogr_no, "
                                u"ogr_adi, yer_no) values (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                    {seat % 2 ? u"9/A"_s : u"10/B"_s, seat, placed, name, hall, 100 + placed,
                        u"Öğrenci %1"_s.arg(placed), seat});
            }
        }
        std::mt19937 random(7);
        korvel::testing::PrintedLists lists = korvel::testing::printLists(db.store(), name, u"A4"_s, 200);
        for (int s = 0; s < lists.pages.size(); ++s) {
            for (int c = 0; c < lists.layouts[s].cells.size(); ++c) {
                // Cells count from 0, so cell 2 is seat 3, and cells 5 and 8 of the first sheet
                // are seats 6 and 9, the two that come out unsure.
                const Ink ink = c == 2 ? Ink::Empty : s == 0 && (c == 5 || c == 8) ? Ink::Short : Ink::Signed;
                korvel::testing::drawInk(lists.pages[s], lists, s, c, ink, random);
            }
            korvel::testing::Distortion d;
            // Tilts the three sheets by -1, 0 and 1 degree, so the reader also has to straighten
            // pages.
            d.degrees = s - 1.0;
            d.noise = 6;
            lists.pages[s] = korvel::testing::jpegRoundTrip(korvel::testing::distort(lists.pages[s], d, random), 75);
        }
        // The whole set is repeated in order, so 20 copies of three sheets make a 60-page scan for
        // the test that stops halfway.
        QList<QImage> pages;
        for (int i = 0; i < copies; ++i)
            pages += lists.pages;
        // Named after the distribution, so a test can make scans of two distributions in the same
        // folder.
        const QString path = folder.filePath(name + u".pdf"_s);
        korvel::testing::writeScanPdf(path, pages, 200);
        return path;
    }

    // The window answers while the reader reads: its events are run until the reading ends.
    static void waitForReading(const attendance::AttendanceWindow &window)
    {
        QElapsedTimer clock;
        clock.start();
        // The limit of two minutes turns a reader that never ends into a failed check instead of a
        // test run that hangs.
        while (window.isReading() && clock.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_FALSE(window.isReading());
    }

    QPushButton *rowButton(QTableWidget *table, int row, int column)
    {
        // Null if the cell holds no button, and callers click the result without looking, so the
        // row must exist. Column 6 marks the student as present and column 7 as absent.
        return qobject_cast<QPushButton *>(table->cellWidget(row, column));
    }

    QTemporaryDir folder;
};

TEST_F(AttendanceWindowTest, readsThreeHallsConfirmsTheUnsurePrintsTheAbsenteesAndSeatsTheirMakeUpExam)
{
    const QString scan = scanOfThreeHalls();
    services.programFolder = QStringLiteral(KORVEL_TEMPLATES_DIR);
    attendance::AttendanceWindow window(services);
    window.show();
    choose(&window, attendanceNames::distribution, distribution);
    // click() runs the button's handler before it returns, so the chooser's answer has to be
    // waiting by then.
    dialogs.answerChooser(scan);
    control<QPushButton>(&window, attendanceNames::scanButton)->click();
    EXPECT_TRUE(window.isReading());
    waitForReading(window);

    EXPECT_EQ(control<QLabel>(&window, attendanceNames::summary)->text(),
        u"3 salonun 30 öğrencisi okundu; 2 imza hücresi belirsiz."_s);
    auto *table = control<QTableWidget>(&window, attendanceNames::students);
    // The totals cover all 30 students, but the table shows only the first hall's 12, with the two
    // unsure ones at the top.
    ASSERT_EQ(table->rowCount(), 12);
    EXPECT_EQ(table->item(0, 5)->text(), u"Belirsiz"_s);
    EXPECT_EQ(table->item(1, 5)->text(), u"Belirsiz"_s);
    EXPECT_EQ(table->item(2, 5)->text(), u"Girdi"_s);
    EXPECT_FALSE(table->item(0, 0)->icon().isNull());

    // Saving before the unsure ones are confirmed is refused.
    control<QPushButton>(&window, attendanceNames::saveButton)->click();
    EXPECT_EQ(
        dialogs.messages().last(), u"2 öğrencinin imza hücresi belirsiz; kaydetmeden önce her birini onaylayın."_s);

    // Kept to show that a confirmed row stays in its place. If the table sorted itself again after
    // the first click, the second would land on another student.
    const QString firstUnsure = table->item(0, 4)->text();
    rowButton(table, 0, 6)->click(); // seat 6 signed after all
    rowButton(table, 1, 7)->click(); // seat 9 did not sit the exam
    EXPECT_EQ(table->item(0, 4)->text(), firstUnsure) << "a row moved under the pointer";
    EXPECT_EQ(table->findItems(u"Girdi (onaylandı)"_s, Qt::MatchExactly).size(), 1);
    EXPECT_EQ(table->findItems(u"Girmedi (onaylandı)"_s, Qt::MatchExactly).size(), 1);
    control<QPushButton>(&window, attendanceNames::saveButton)->click();
    // Four absent: the empty seat 3 of the three halls, and seat 9, just confirmed as absent. Seat
    // 6 was confirmed as present.
    EXPECT_EQ(dialogs.messages().last(), u"Yoklama kaydedildi: 3 salon, 30 öğrenci; 4 öğrenci sınava girmedi."_s);
    // Present students are stored too, so there is a row for each of the 30 and not only for the
    // absent.
    EXPECT_EQ(db.count(u"yoklama"_s), 30);

    control<QPushButton>(&window, attendanceNames::byClassButton)->click();
    ASSERT_EQ(preview.shownCount(), 1);
    const report::PreparedPage &sheet = preview.last().pages.front();
    EXPECT_TRUE(sheet.findText(u"Sınava Girmeyenler Listesi"_s));
    // Seat 3 of each hall and seat 9 of the first, confirmed absent.
    for (const QString &name : {u"Öğrenci 3"_s, u"Öğrenci 9"_s, u"Öğrenci 15"_s, u"Öğrenci 25"_s})
        EXPECT_TRUE(sheet.findText(name)) << name.toStdString();
    EXPECT_FALSE(sheet.findText(firstUnsure)) << "the student confirmed present is listed";
    EXPECT_EQ(preview.last().pageCount(), 1);

    // The make-up exam seats just those four in the hall chosen.
    rooms::insertHall(db.store(), {1, u"Mazeret Salonu"_s, {}, {}, 10, u"A"_s, 2});
    // A second hall with more room that is left unticked; a student seated there would show that
    // the choice of halls was ignored.
    rooms::insertHall(db.store(), {2, u"Spor Salonu"_s, {}, {}, 40, u"A"_s, 4});
    // Copies the seated students into ogrenciler, which nothing earlier in the test fills. Surname
    // and gender are the same for all of them, as no check depends on either.
    db.store().exec(u"insert into ogrenciler (sinif, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti) "
                    u"select sinif, ogr_no, ogr_adi, 'SOYAD', 'Kız' from tablo where dagitim_adi = ?"_s,
        {distribution});
    // The halls were added while the window was open. Showing it again must bring them into its
    // list, or item(0) below would be null.
    window.hide();
    window.show();
    control<QLineEdit>(&window, attendanceNames::makeUpName)->setText(u"Mazeret Sınavı 1"_s);
    control<QListWidget>(&window, attendanceNames::makeUpHalls)->item(0)->setCheckState(Qt::Checked);
    control<QPushButton>(&window, attendanceNames::makeUpButton)->click();
    const store::Rows seated = db.store().query(
        u"select salon, ogr_no from tablo where dagitim_adi = ? order by ogr_no"_s, {u"Mazeret Sınavı 1"_s});
    ASSERT_EQ(seated.recordCount(), 4) << dialogs.messages().join(u'\n').toStdString();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(seated.textAt(i, 0), u"Mazeret Salonu"_s);
    // The absent seats are 3 and 9 of A101 and 3 of the other two halls; 100 plus the running
    // numbers 3, 9, 15 and 25 gives these four, in the order of the query.
    EXPECT_EQ(seated.numberAt(0, u"ogr_no"_s), 103);
    EXPECT_EQ(seated.numberAt(1, u"ogr_no"_s), 109);
    EXPECT_EQ(seated.numberAt(2, u"ogr_no"_s), 115);
    EXPECT_EQ(seated.numberAt(3, u"ogr_no"_s), 125);
}

// Nothing that is no regular file is opened: a FIFO would block the read
// forever. Each is refused at once, the window still answering.
TEST_F(AttendanceWindowTest, aFifoOrALinkToOneIsRefusedAtOnceAlsoInAPhotoFolder)
{
    // Called for the students it seats; the scan it writes is not used here.
    scanOfThreeHalls();
    services.programFolder = QStringLiteral(KORVEL_TEMPLATES_DIR);
    attendance::AttendanceWindow window(services);
    window.show();
    choose(&window, attendanceNames::distribution, distribution);
    const QString fifo = folder.filePath(u"boru.pdf"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = folder.filePath(u"tarama-baglanti.pdf"_s);
    ASSERT_TRUE(QFile::link(fifo, link));
    const QString photos = folder.filePath(u"fotograflar"_s);
    QDir().mkpath(photos);
    // The link is the folder's only entry and is named like a photo, so the folder's contents have
    // to be checked before one of them is opened.
    ASSERT_TRUE(QFile::link(fifo, QDir(photos).filePath(u"IMG_0001.jpg"_s)));

    const struct
    {
        QString path;
        QString button;
    } cases[] = {{fifo, attendanceNames::scanButton}, {link, attendanceNames::scanButton},
        {photos, attendanceNames::folderButton}};
    for (const auto &c : cases) {
        // Empties the messages of the case before, so that the count of one below belongs to this
        // case alone.
        dialogs.clear();
        dialogs.answerChooser(c.path);
        control<QPushButton>(&window, c.button)->click();
        // Checked without running the event loop: the refusal must come during the click itself,
        // before a reading is started.
        EXPECT_FALSE(window.isReading()) << c.path.toStdString();
        ASSERT_EQ(dialogs.messages().size(), 1) << c.path.toStdString();
        EXPECT_TRUE(dialogs.messages().first().contains(u"bir dosya değil, adlandırılmış bir boru (FIFO); okunmadı"_s))
            << dialogs.messages().first().toStdString();
        EXPECT_TRUE(control<QPushButton>(&window, attendanceNames::scanButton)->isEnabled());
    }
    EXPECT_EQ(db.count(u"yoklama"_s), 0);
}

TEST_F(AttendanceWindowTest, aLongReadingShowsItsProgressAndStopsAtIptalStoringNothing)
{
    // Twenty copies of the three halls' sheets: sixty pages.
    const QString scan = scanOfThreeHalls(distribution, 20);
    services.programFolder = QStringLiteral(KORVEL_TEMPLATES_DIR);
    attendance::AttendanceWindow window(services);
    window.show();
    choose(&window, attendanceNames::distribution, distribution);
    dialogs.answerChooser(scan);
    control<QPushButton>(&window, attendanceNames::scanButton)->click();
    ASSERT_TRUE(window.isReading());
    auto *cancel = control<QPushButton>(&window, attendanceNames::cancelButton);
    EXPECT_TRUE(cancel->isVisible());
    // Saving is blocked during a reading, when there is only part of a result.
    EXPECT_FALSE(control<QPushButton>(&window, attendanceNames::saveButton)->isEnabled());

    // The window's events run while the reader reads: the progress line moves.
    auto *progress = control<QLabel>(&window, attendanceNames::progress);
    QElapsedTimer clock;
    clock.start();
    // Waits until the second page is shown, so that the stop falls in the middle of the work. The
    // loop also ends when the reading does or after a minute, and the assertion after it tells
    // these cases apart.
    while (!progress->text().startsWith(u"2 / 60"_s) && window.isReading() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    ASSERT_TRUE(window.isReading()) << "read to its end before it could be stopped";
    EXPECT_TRUE(progress->text().endsWith(u" / 60 sayfa"_s)) << progress->text().toStdString();

    cancel->click();
    // No events are run between the click and this check, so the window must count as idle at
    // once, even if the reader is still busy with a page.
    EXPECT_FALSE(window.isReading());
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_EQ(progress->text(), u"Okuma durduruldu; hiçbir şey kaydedilmedi."_s);
    EXPECT_EQ(control<QTableWidget>(&window, attendanceNames::students)->rowCount(), 0);
    // Whatever the reader still had in hand comes to nothing.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
    // click() does nothing on a disabled button, so the message below also shows that saving was
    // enabled again after the stop. That it asks for a scan shows that the pages already read were
    // dropped.
    control<QPushButton>(&window, attendanceNames::saveButton)->click();
    EXPECT_EQ(dialogs.messages().last(), u"Önce bir tarama okuyun."_s);
    EXPECT_EQ(db.count(u"yoklama"_s), 0);
}

TEST_F(AttendanceWindowTest, pagesOfAnotherDistributionAreNamedAndReadForItWhenTheUserSaysSo)
{
    // Both distributions are seated in the same halls with the same student numbers, so the
    // sheets' code decides whose they are. The scan holds only pages of the second, while the
    // first is the one chosen.
    const QString scan = scanOfThreeHalls(u"Ortak Sınav 2"_s);
    scanOfThreeHalls(distribution);
    services.programFolder = QStringLiteral(KORVEL_TEMPLATES_DIR);
    attendance::AttendanceWindow window(services);
    window.show();
    choose(&window, attendanceNames::distribution, distribution);

    // The first round declines the offer: the question must be asked and the chosen distribution
    // stay as it was.
    dialogs.answerQuestion(false);
    dialogs.answerChooser(scan);
    control<QPushButton>(&window, attendanceNames::scanButton)->click();
    waitForReading(window);
    const QString question = u"Bu sayfalar \"Ortak Sınav 2\" dağıtımının listeleri; seçili dağıtım \"Ortak Sınav 1\". "
                             u"\"Ortak Sınav 2\" için okunsun mu?"_s;
    // Three foreign pages lead to a single question, not one for each page.
    ASSERT_EQ(dialogs.questions(), QStringList{question});
    EXPECT_EQ(control<QComboBox>(&window, attendanceNames::distribution)->currentText(), distribution);

    // Clears the first round's question, so the list compared below holds only the one asked in
    // the second.
    dialogs.clear();
    dialogs.answerQuestion(true);
    dialogs.answerChooser(scan);
    control<QPushButton>(&window, attendanceNames::scanButton)->click();
    waitForReading(window);
    EXPECT_EQ(dialogs.questions(), QStringList{question});
    EXPECT_EQ(control<QComboBox>(&window, attendanceNames::distribution)->currentText(), u"Ortak Sınav 2"_s);
    EXPECT_TRUE(
        control<QLabel>(&window, attendanceNames::summary)->text().startsWith(u"3 salonun 30 öğrencisi okundu"_s))
        << control<QLabel>(&window, attendanceNames::summary)->text().toStdString();
    // Beside the hall's cells, its sheet's header as scanned.
    auto *headers = control<QLabel>(&window, attendanceNames::sheetHeaders);
    EXPECT_FALSE(headers->pixmap().isNull());
    // Both numbers count from 1: the hall's first sheet is also the first page of the scan.
    EXPECT_TRUE(headers->toolTip().contains(u"listenin 1. sayfası taramanın 1. sayfasında"_s))
        << headers->toolTip().toStdString();
}

TEST_F(AttendanceWindowTest, storedAttendanceIsShownWhenChosenAndOneStudentIsChangedWithoutAScan)
{
    const QString scan = scanOfThreeHalls();
    services.programFolder = QStringLiteral(KORVEL_TEMPLATES_DIR);
    {
        // The first window lives only in this block, so the one opened after it can know the
        // attendance only from the database.
        attendance::AttendanceWindow reader(services);
        reader.show();
        choose(&reader, attendanceNames::distribution, distribution);
        dialogs.answerChooser(scan);
        control<QPushButton>(&reader, attendanceNames::scanButton)->click();
        waitForReading(reader);
        auto *table = control<QTableWidget>(&reader, attendanceNames::students);
        // Both unsure students are marked absent here. With the three empty seats that makes the
        // five absent the second window must report.
        rowButton(table, 0, 7)->click();
        rowButton(table, 1, 7)->click();
        control<QPushButton>(&reader, attendanceNames::saveButton)->click();
        ASSERT_EQ(db.count(u"yoklama"_s), 30);
    }

    attendance::AttendanceWindow window(services);
    window.show();
    choose(&window, attendanceNames::distribution, distribution);
    auto *summary = control<QLabel>(&window, attendanceNames::summary);
    EXPECT_EQ(summary->text(), u"Kayıtlı yoklama: 3 salonun 30 öğrencisi; 5 öğrenci sınava girmedi."_s);
    auto *table = control<QTableWidget>(&window, attendanceNames::students);
    ASSERT_EQ(table->rowCount(), 12);
    int row = 0;
    // Looks the student up by name, because the row depends on how the table is sorted, and stored
    // attendance has no unsure rows to put first.
    while (row < table->rowCount() && table->item(row, 4)->text() != u"Öğrenci 3"_s)
        ++row;
    // Stops the test if the name was not found; item(row, 5) would be null then.
    ASSERT_LT(row, table->rowCount());
    EXPECT_EQ(table->item(row, 5)->text(), u"Girmedi"_s);

    rowButton(table, row, 6)->click();
    // Only the start of the entry is compared: student, hall, class, number and the change from
    // absent to present. What follows the semicolon is left open.
    EXPECT_TRUE(
        summary->text().contains(u"Kaydedilmemiş değişiklikler:\nÖğrenci 3 (A101, 9/A, 103): Girmedi → Girdi; "_s))
        << summary->text().toStdString();
    control<QPushButton>(&window, attendanceNames::saveButton)->click();
    EXPECT_TRUE(dialogs.messages().last().startsWith(
        u"Yoklama kaydedildi: 3 salon, 30 öğrenci; 4 öğrenci sınava girmedi.\nElle değiştirilen öğrenciler:\n"
        u"Öğrenci 3 (103): Girmedi → Girdi; "_s))
        << dialogs.messages().last().toStdString();
    // The change has to be stored with the student's row, so that it can still be shown as made by
    // hand later: girdi is now 1, and the text next to it keeps the old and the new state.
    const store::Rows stored = db.store().query(
        u"select girdi, elle_degisiklik from yoklama where dagitim_adi = ? and ogr_no = 103"_s, {distribution});
    EXPECT_EQ(stored.number(0), 1);
    EXPECT_TRUE(stored.text(1).startsWith(u"Girmedi → Girdi; "_s)) << stored.text(1).toStdString();
    EXPECT_TRUE(summary->text().contains(u"Elle değiştirilmiş olarak kayıtlı:\nÖğrenci 3"_s))
        << summary->text().toStdString();
    // Saving a second time replaces the stored rows; if it added to them there would be 60.
    EXPECT_EQ(db.count(u"yoklama"_s), 30);
}

} // namespace
