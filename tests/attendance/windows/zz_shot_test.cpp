/*
 * Takes the attendance window through one exam and saves a picture at three points: while the scan
 * is being read, once it is read, and after the distribution is chosen again with its stored
 * attendance. The test fills the store, draws ink on the printed lists and feeds them back as a
 * PDF. Nothing compares the pictures; the SHOT environment variable gives the start of each output
 * path.
 */
#include "ScanFixture.h"
#include "WindowFixture.h"
#include "attendance/windows/AttendanceWindow.h"
#include "report/Output.h"
#include "store/SchoolName.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <random>

using namespace Qt::StringLiterals;
using namespace korvel;
namespace names = korvel::attendance::attendanceNames;

namespace {

class Shot : public korvel::testing::WindowFixture
{
};

// Keeps the event loop turning for at least ms milliseconds, so that timers and repaints run
// before the screen is grabbed. A plain sleep would block them.
void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST_F(Shot, window)
{
    const QString dist = u"2026-2027 I. Dönem Ortak Sınav 1"_s;
    store::saveSchoolName(db.store(), u"ŞEHİT ÖĞRETMEN AYŞEGÜL KARAKAYA ÇOK PROGRAMLI ANADOLU LİSESİ MÜDÜRLÜĞÜ"_s);
    int placed = 0;
    for (const auto &[hall, n] : {std::pair{u"KONFERANS SALONU"_s, 120}, {u"B202"_s, 20}}) {
        for (int seat = 1; seat <= n; ++seat) {
            // Runs on over both halls while seat starts again at 1: students 1001 to 1120 sit in
            // the first hall, 1121 to 1140 in the second.
            ++placed;
            db.store().exec(u"insert into tablo (sinif, sira_no, dagitim_no, dagitim_adi, salon, ogr_no, ogr_adi, "
                            u"yer_no) values (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {seat % 3 ? u"HAZIRLIK/A"_s : u"12/F"_s, seat, placed, dist, hall, 1000 + placed,
                    u"MUHAMMED ALPEREN ŞÜKRÜOĞLU KARADENİZLİOĞULLARI %1"_s.arg(placed % 10), seat});
        }
    }
    // The fixed seed gives the same random sequence on every run.
    std::mt19937 random(3);
    korvel::testing::PrintedLists lists = korvel::testing::printLists(db.store(), dist, u"A4"_s, 150);
    for (int s = 0; s < lists.pages.size(); ++s) {
        for (int c = 0; c < lists.layouts[s].cells.size(); ++c) {
            using korvel::testing::Ink;
            // The order of the tests settles overlaps: cell 29 fits both 29 % 9 == 2 and 29 % 7 ==
            // 1 and stays Empty. Cells 1, 8 and 15 get a Tick.
            const Ink ink = c % 9 == 2 ? Ink::Empty : c % 7 == 1 ? Ink::Tick : c == 5 && s == 0 ? Ink::Short : Ink::Signed;
            korvel::testing::drawInk(lists.pages[s], lists, s, c, ink, random);
        }
    }
    // The folder is deleted together with this object, so it has to outlive the reading of the
    // PDF.
    QTemporaryDir folder;
    const QString path = folder.filePath(u"tarama.pdf"_s);
    korvel::testing::writeScanPdf(path, lists.pages, 150);
    services.programFolder = QStringLiteral(KORVEL_TEMPLATES_DIR);
    attendance::AttendanceWindow window(services);
    window.show();
    window.move(0, 0);
    settle(300);
    choose(&window, names::distribution, dist);
    dialogs.answerChooser(path);
    control<QPushButton>(&window, names::scanButton)->click();
    settle(150);
    const QString out = qEnvironmentVariable("SHOT");
    QGuiApplication::primaryScreen()->grabWindow(0).save(out + u"-reading.png"_s);
    while (window.isReading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    settle(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(out + u"-read.png"_s);
    // Stored attendance, one changed.
    auto *table = control<QTableWidget>(&window, names::students);
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 5)->text() == u"Belirsiz"_s)
            qobject_cast<QPushButton *>(table->cellWidget(r, 6))->click();
    control<QPushButton>(&window, names::saveButton)->click();
    window.hide();
    window.show();
    choose(&window, names::distribution, dist);
    qobject_cast<QPushButton *>(table->cellWidget(3, 7))->click();
    settle(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(out + u"-stored.png"_s);
    control<QPushButton>(&window, u"girmeyenler_sinif"_s)->click();
    // Leaves the test here when nothing was previewed, before preview.last() is used.
    ASSERT_GE(preview.shownCount(), 1);
    report::exportPdf(preview.last(), out + u"-absentees.pdf"_s);
}

} // namespace
