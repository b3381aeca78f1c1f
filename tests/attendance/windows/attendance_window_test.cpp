#include "ScanFixture.h"
#include "WindowFixture.h"
#include "attendance/windows/AttendanceWindow.h"
#include "rooms/Halls.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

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
    QString scanOfThreeHalls()
    {
        int placed = 0;
        for (const auto &[hall, students] : {std::pair{u"A101"_s, 12}, {u"B202"_s, 10}, {u"C303"_s, 8}}) {
            for (int seat = 1; seat <= students; ++seat) {
                ++placed;
                db.store().exec(u"insert into tablo (sinif, sira_no, dagitim_no, dagitim_adi, salon, ogr_no, "
                                u"ogr_adi, yer_no) values (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                    {seat % 2 ? u"9/A"_s : u"10/B"_s, seat, placed, distribution, hall, 100 + placed,
                        u"Öğrenci %1"_s.arg(placed), seat});
            }
        }
        std::mt19937 random(7);
        korvel::testing::PrintedLists lists = korvel::testing::printLists(db.store(), distribution, u"A4"_s, 200);
        for (int s = 0; s < lists.pages.size(); ++s) {
            for (int c = 0; c < lists.layouts[s].cells.size(); ++c) {
                const Ink ink = c == 2 ? Ink::Empty : s == 0 && (c == 5 || c == 8) ? Ink::Short : Ink::Signed;
                korvel::testing::drawInk(lists.pages[s], lists, s, c, ink, random);
            }
            korvel::testing::Distortion d;
            d.degrees = s - 1.0;
            d.noise = 6;
            lists.pages[s] = korvel::testing::jpegRoundTrip(korvel::testing::distort(lists.pages[s], d, random), 75);
        }
        const QString path = folder.filePath(u"tarama.pdf"_s);
        korvel::testing::writeScanPdf(path, lists.pages, 200);
        return path;
    }

    // The window answers while the reader reads: its events are run until the reading ends.
    static void waitForReading(const attendance::AttendanceWindow &window)
    {
        QElapsedTimer clock;
        clock.start();
        while (window.isReading() && clock.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_FALSE(window.isReading());
    }

    QPushButton *rowButton(QTableWidget *table, int row, int column)
    {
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
    dialogs.answerChooser(scan);
    control<QPushButton>(&window, attendanceNames::scanButton)->click();
    EXPECT_TRUE(window.isReading());
    waitForReading(window);

    EXPECT_EQ(control<QLabel>(&window, attendanceNames::summary)->text(),
        u"3 salonun 30 öğrencisi okundu; 2 imza hücresi belirsiz."_s);
    auto *table = control<QTableWidget>(&window, attendanceNames::students);
    ASSERT_EQ(table->rowCount(), 12);
    EXPECT_EQ(table->item(0, 5)->text(), u"Belirsiz"_s);
    EXPECT_EQ(table->item(1, 5)->text(), u"Belirsiz"_s);
    EXPECT_EQ(table->item(2, 5)->text(), u"Girdi"_s);
    EXPECT_FALSE(table->item(0, 0)->icon().isNull());

    // Saving before the unsure ones are confirmed is refused.
    control<QPushButton>(&window, attendanceNames::saveButton)->click();
    EXPECT_EQ(
        dialogs.messages().last(), u"2 öğrencinin imza hücresi belirsiz; kaydetmeden önce her birini onaylayın."_s);

    const QString firstUnsure = table->item(0, 4)->text();
    rowButton(table, 0, 6)->click(); // seat 6 signed after all
    rowButton(table, 0, 7)->click(); // seat 9 did not sit the exam
    EXPECT_EQ(table->findItems(u"Girdi (onaylandı)"_s, Qt::MatchExactly).size(), 1);
    EXPECT_EQ(table->findItems(u"Girmedi (onaylandı)"_s, Qt::MatchExactly).size(), 1);
    control<QPushButton>(&window, attendanceNames::saveButton)->click();
    EXPECT_EQ(dialogs.messages().last(), u"Yoklama kaydedildi: 3 salon, 30 öğrenci; 4 öğrenci sınava girmedi."_s);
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
    rooms::insertHall(db.store(), {2, u"Spor Salonu"_s, {}, {}, 40, u"A"_s, 4});
    db.store().exec(u"insert into ogrenciler (sinif, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti) "
                    u"select sinif, ogr_no, ogr_adi, 'SOYAD', 'Kız' from tablo where dagitim_adi = ?"_s,
        {distribution});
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
    EXPECT_EQ(seated.numberAt(0, u"ogr_no"_s), 103);
    EXPECT_EQ(seated.numberAt(1, u"ogr_no"_s), 109);
    EXPECT_EQ(seated.numberAt(2, u"ogr_no"_s), 115);
    EXPECT_EQ(seated.numberAt(3, u"ogr_no"_s), 125);
}

} // namespace
