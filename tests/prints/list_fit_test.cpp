/*
 * Fills the printed lists of a hall or a class with long names and many students, lays them out
 * and measures the result: sheet counts, texts on the right sheet, font sizes, line breaks and
 * boxes inside the printable area. Seats go into a temporary store through tablo, are read back as
 * rows or read by a builder straight from the store, and end up in the one report, list. A build
 * has to come before prepared(), which turns that report into pages of primitives for the checks.
 */
#include "Placements.h"
#include "TempStore.h"
#include "distribution/DistributionRows.h"
#include "prints/ControlLists.h"
#include "prints/ListPrints.h"
#include "prints/SeatingSheet.h"
#include "report/Report.h"
#include "report/TextBlock.h"
#include "report/TextFit.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;
using report::Primitive;

// The lists of a realistic school: a long name, long student names, a big hall.
namespace {

const QString templates = QString::fromUtf8(KORVEL_TEMPLATES_DIR);
const QString longSchool = u"ŞEHİT JANDARMA ER MUSTAFA YILDIRIM MESLEKİ VE TEKNİK ANADOLU LİSESİ"_s;

class ListFit : public ::testing::Test
{
protected:
    // Lays out whatever the last builder left in list and hands back the report's own result, not
    // a copy. Each call prepares anew, so pointers taken from an earlier result must not be used
    // after it.
    const report::PreparedReport &prepared()
    {
        list.prepare();
        return list.prepared();
    }

    // Student n gets school number 1000 + n and seat n. Odd n go to 9/A and even n to 10/B, so
    // fillHall(90) gives 45 of each class.
    void fillHall(int students)
    {
        for (int n = 1; n <= students; ++n)
            tablo.seat(u"Spor Salonu"_s, n % 2 ? u"9/A"_s : u"10/B"_s, 1000 + n, u"Öğrenci %1"_s.arg(n), n);
    }

    store::Rows seats() { return distribution::hallSeats(db.store(), tablo.distribution, u"Spor Salonu"_s); }

    // Every primitive inside the printable area, and no problem reported.
    static void expectInside(const report::PreparedReport &out, const char *what)
    {
        EXPECT_TRUE(out.problems.isEmpty()) << what << ": " << out.problems.join(u'\n').toStdString();
        for (const report::PreparedPage &page : out.pages) {
            // Boxes are measured from the corner of the printable area, not of the paper, so the
            // rectangle is moved to 0,0. The hundredth on each side absorbs rounding in the
            // floating-point layout.
            const QRectF area
                = QRectF(QPointF(0, 0), page.setup.printableRect().size()).adjusted(-0.01, -0.01, 0.01, 0.01);
            for (const Primitive &p : page.primitives)
                EXPECT_TRUE(area.contains(p.box)) << what << ": " << p.text.toStdString();
        }
    }

    // Must stay above tablo: members are constructed in the order they are declared, and tablo
    // takes db.store() when it is made.
    korvel::testing::TempStore db;
    korvel::testing::Placements tablo{db.store()};
    report::Report list;
};

TEST_F(ListFit, NinetyStudentsGiveThreeDoorListSheetsHoldingAll)
{
    fillHall(90);
    prints::buildDoorList(list, templates, u"6x5=30"_s, seats(), u"Spor Salonu"_s,
        {u"2026 - 2027"_s, u"I. DÖNEM"_s, u"ATATÜRK LİSESİ"_s, u"ORTAK SINAV"_s}, {});
    const report::PreparedReport &out = prepared();
    ASSERT_EQ(out.pageCount(), 3);
    expectInside(out, "door list");
    for (int n = 1; n <= 90; ++n) {
        // Integer division puts 1 to 30 on sheet 0, 31 to 60 on sheet 1 and 61 to 90 on sheet 2.
        const int sheet = (n - 1) / 30;
        // The student has to be on that sheet and absent from the other two. This relies on
        // findText comparing whole texts: "Öğrenci 3" on the first sheet must not be met by
        // "Öğrenci 31" on the second.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(out.pages[i].findText(u"Öğrenci %1"_s.arg(n)) != nullptr, i == sheet) << "student " << n;
        }
        // seat n stands in row (n - 1) % 30 + 1 of its sheet, where seat (n - 1) % 30 + 1 stands on sheet 1
        const Primitive *number = out.pages[sheet].findText(QString::number(n));
        // Seat 61 is compared with seat 1 and seat 90 with seat 30, so a row that drifts on a
        // later sheet shows up as a different box.
        const Primitive *first = out.pages[0].findText(QString::number((n - 1) % 30 + 1));
        ASSERT_TRUE(number && first) << n;
        EXPECT_EQ(number->box, first->box) << n;
    }
    for (int i = 0; i < 3; ++i) {
        const report::PreparedPage &page = out.pages[i];
        EXPECT_NE(page.findText(u"I. DÖNEM Spor Salonu SINIFINDA SINAVA"_s), nullptr) << "title on sheet " << i + 1;
        // A sheet seats 15 students of each level, so 45 proves the count is taken over the hall
        // and not over the sheet.
        EXPECT_NE(page.findText(u"9. Sınıf : 45"_s), nullptr) << "the hall's totals on sheet " << i + 1;
        EXPECT_NE(page.findText(u"10. Sınıf : 45"_s), nullptr);
        EXPECT_NE(page.findText(u"Sayfa %1 / 3"_s.arg(i + 1)), nullptr);
    }
}

TEST_F(ListFit, TheTwentySixSeatListWarnsAndGoesOnToAFurtherSheet)
{
    fillHall(30);
    EXPECT_FALSE(prints::doorListWarning(u"6x4+2=26"_s, 30).isEmpty());
    prints::buildDoorList(list, templates, u"6x4+2=26"_s, seats(), u"Spor Salonu"_s, {}, {});
    const report::PreparedReport &out = prepared();
    ASSERT_EQ(out.pageCount(), 2);
    expectInside(out, "26-seat door list");
    EXPECT_NE(out.pages[1].findText(u"Öğrenci 27"_s), nullptr);
    EXPECT_NE(out.pages[1].findText(u"Öğrenci 30"_s), nullptr);
    // The second sheet prints seat numbers up to 52, which is 2 x 26, although only four of its
    // seats are taken.
    EXPECT_NE(out.pages[1].findText(u"52"_s), nullptr) << "its rows numbered on from 27";
    EXPECT_EQ(out.pages[1].findText(u"Öğrenci 1"_s), nullptr);
}

TEST_F(ListFit, PageTwoOfALongControlListCarriesItsHeader)
{
    fillHall(90);
    const prints::ControlHeader header{u"2026 - 2027"_s, longSchool, u"I. DÖNEM"_s, u"I.  YAZILI"_s};
    const struct
    {
        QString paper;
        // A count of 0 leaves the number of sheets open: A5 then only has to reach the two that
        // the checks below need.
        int sheets;
    } papers[] = {{u"A4"_s, 3}, {u"A5"_s, 0}};
    for (const auto &paper : papers) {
        prints::buildControlList(list, templates, paper.paper,
            distribution::hallRows(db.store(), tablo.distribution, u"Spor Salonu"_s), u"Spor Salonu"_s, header, {});
        const report::PreparedReport &out = prepared();
        if (paper.sheets) {
            ASSERT_EQ(out.pageCount(), paper.sheets);
        }
        ASSERT_GE(out.pageCount(), 2);
        expectInside(out, paper.paper.toUtf8().constData());
        const report::PreparedPage &two = out.pages[1];
        for (const QString &caption : {u"S.N."_s, u"ÖĞRENCİ ADI SOYADI"_s, u"GİRMEDİ"_s, u"Salon: Spor Salonu"_s})
            EXPECT_NE(two.findText(caption), nullptr) << paper.paper.toStdString() << ": " << caption.toStdString();
        EXPECT_NE(two.findText(u"Sayfa 2 / %1"_s.arg(out.pageCount())), nullptr) << paper.paper.toStdString();
        EXPECT_EQ(out.pages[0].findText(u"Sayfa 1 / %1"_s.arg(out.pageCount())) != nullptr, true);
        const Primitive *caption = two.findText(u"S.N."_s);
        ASSERT_NE(caption, nullptr);
        // A student name on page two may not begin above the lower edge of the repeated captions.
        // startsWith is case-sensitive here, so the caption ÖĞRENCİ ADI SOYADI is not taken for a
        // student.
        for (const Primitive &p : two.primitives)
            EXPECT_FALSE(p.text.startsWith(u"Öğrenci"_s) && p.box.top() < caption->box.bottom())
                << "rows below the captions";
    }
}

// A school name of real length fits each print's box on one or two lines,
// without reaching into the next line.
TEST_F(ListFit, ALongSchoolNameFitsEveryPrint)
{
    fillHall(40);
    tablo.hall(u"Spor Salonu"_s, 40, 8, u"B"_s);
    ASSERT_EQ(longSchool.size(), 67);
    const QString school = longSchool + u" ANK"_s; // 71 characters
    // Both headers are filled by position: the school comes third in ListHeader but second in
    // ControlHeader, and a swapped pair of strings would still compile.
    const prints::ListHeader header{u"2026 - 2027"_s, u"I. DÖNEM"_s, school, u"ORTAK SINAV"_s};
    const prints::ControlHeader control{u"2026 - 2027"_s, school, u"I. DÖNEM"_s, u"I.  YAZILI"_s};
    // Each entry stores how to build its print. The lambdas run one at a time in the loop below,
    // all into the same list, so a print must be checked before the next is built.
    const struct
    {
        const char *print;
        std::function<void()> build;
    } prints[] = {
        {"dagitim_listesi.fr3",
            [&] { prints::buildDoorList(list, templates, u"6x5=30"_s, seats(), u"Spor Salonu"_s, header, {}); }},
        {"dagitim_listesi_4x3.fr3",
            [&] { prints::buildDoorList(list, templates, u"6x4+2=26"_s, seats(), u"Spor Salonu"_s, header, {}); }},
        {"sinif_listesi.fr3",
            [&] {
                prints::buildExamPlaceList(list, templates,
                    distribution::classRows(db.store(), tablo.distribution, u"9/A"_s), u"9/A"_s, header, {});
            }},
        {"kontrol_listesi.fr3",
            [&] {
                prints::buildControlList(list, templates, u"A4"_s,
                    distribution::hallRows(db.store(), tablo.distribution, u"Spor Salonu"_s), u"Spor Salonu"_s, control,
                    {});
            }},
        {"kontrol_listesi_a5.fr3",
            [&] {
                prints::buildControlList(list, templates, u"A5"_s,
                    distribution::hallRows(db.store(), tablo.distribution, u"Spor Salonu"_s), u"Spor Salonu"_s, control,
                    {});
            }},
        {"counted list",
            [&] { prints::buildCountedList(list, db.store(), tablo.distribution, u"Spor Salonu"_s, control); }},
        {"seating sheet",
            [&] {
                prints::buildSeatingSheet(list, db.store(), tablo.distribution, u"Spor Salonu"_s,
                    {u"ORTAK SINAV"_s, school, u"2026 - 2027"_s, u"I. DÖNEM"_s});
            }},
    };
    for (const auto &print : prints) {
        print.build();
        const report::PreparedReport &out = prepared();
        expectInside(out, print.print);
        const Primitive *name = out.pages.first().findText(school);
        ASSERT_NE(name, nullptr) << print.print;
        EXPECT_FALSE(name->textCut) << print.print;
        EXPECT_GE(name->lines.size(), 1) << print.print;
        EXPECT_LE(name->lines.size(), 2) << print.print;
        // Joining the lines with a space gives the name back only when the breaks fell at spaces
        // and no letter was lost.
        EXPECT_EQ(name->lines.join(u' '), school) << print.print;
        const QRectF area = report::textArea(name->box, name->style);
        EXPECT_LE(report::linesHeight(name->style, name->lines.size()), name->box.height() + 0.01) << print.print;
        EXPECT_LE(area.width(), name->box.width());
        EXPECT_GE(name->style.fontSize, 7) << print.print;
    }
}

// A class of the preparatory level and a name of 40 letters stand whole in
// every list a hall gets: at 7 points or more, on a second line when need be.
TEST_F(ListFit, HazirlikClassesAndFortyLetterNamesStayWholeAndReadable)
{
    const QString fortyLetters = u"MUHAMMED ABDULKADİR EMİRHAN KARAAĞAÇOĞLU"_s;
    ASSERT_EQ(fortyLetters.size(), 40);
    const QString sixtyLetters = fortyLetters + u" YILDIRIMBEYAZITOĞLU"_s;
    // School number and seat are both 1 here and both 2 for the next student, so the digit looked
    // up later lies in the name's own row whichever of the two cells it is found in.
    tablo.seat(u"Spor Salonu"_s, u"HAZIRLIK/A"_s, 1, fortyLetters, 1);
    tablo.seat(u"Spor Salonu"_s, u"11/A1"_s, 2, sixtyLetters, 2);
    tablo.seat(u"Spor Salonu"_s, u"9/A"_s, 3, u"ALİ KAYA"_s, 3);
    const prints::ControlHeader control{u"2026 - 2027"_s, longSchool, u"I. DÖNEM"_s, u"I.  YAZILI"_s};
    const std::function<void()> prints[] = {
        [&] {
            prints::buildControlList(list, templates, u"A4"_s,
                distribution::hallRows(db.store(), tablo.distribution, u"Spor Salonu"_s), u"Spor Salonu"_s, control,
                {});
        },
        [&] {
            prints::buildControlList(list, templates, u"A5"_s,
                distribution::hallRows(db.store(), tablo.distribution, u"Spor Salonu"_s), u"Spor Salonu"_s, control,
                {});
        },
        [&] { prints::buildCountedList(list, db.store(), tablo.distribution, u"Spor Salonu"_s, control); },
        [&] { prints::buildDoorList(list, templates, u"6x5=30"_s, seats(), u"Spor Salonu"_s, {}, {}); },
        [&] { prints::buildDoorList(list, templates, u"6x4+2=26"_s, seats(), u"Spor Salonu"_s, {}, {}); },
    };
    // These labels run parallel to prints, and the loop also singles out index 1 (A5) and index 2
    // (counted list) for their own limits. Reordering either array means changing those indexes
    // too.
    const char *names[] = {"A4 control list", "A5 control list", "counted list", "door list", "4 x 3 door list"};
    for (int i = 0; i < 5; ++i) {
        prints[i]();
        const report::PreparedReport &out = prepared();
        expectInside(out, names[i]);
        const report::PreparedPage &page = out.pages.first();
        for (const QString &text : {u"HAZIRLIK/A"_s, u"11/A1"_s, fortyLetters, sixtyLetters}) {
            const Primitive *p = page.findText(text);
            ASSERT_NE(p, nullptr) << names[i] << ": " << text.toStdString();
            EXPECT_FALSE(p->textCut) << names[i] << ": " << text.toStdString();
            EXPECT_EQ(p->lines.join(u' '), text) << names[i] << ": broken between words only";
            // The counted list's rows keep their height: sixty letters take 6 points there.
            EXPECT_GE(p->style.fontSize, text == sixtyLetters && i == 2 ? 6 : 7)
                << names[i] << ": " << text.toStdString();
            // When a name wraps, its cell must be as high as the number cell beside it; a row left
            // at one line's height would not hold the second.
            const Primitive *row = page.findText(text == fortyLetters ? u"1"_s : u"2"_s);
            if (p->lines.size() > 1 && row) {
                EXPECT_NEAR(row->box.height(), p->box.height(), 0.01) << names[i] << ": the row grows with its name";
            }
        }
        EXPECT_LE(page.findText(fortyLetters)->lines.size(), i == 1 ? 2 : 1)
            << names[i] << ": forty letters fit one line, on A5 two";
        list.clearPrepared();
    }
}

TEST_F(ListFit, LongStudentNamesShrinkOrEndInAnEllipsisNeverSilently)
{
    const QString longName = u"MUHAMMED ABDULKADİR EMİRHAN KARAAĞAÇOĞLU YILDIRIMBEYAZIT"_s;
    tablo.seat(u"Spor Salonu"_s, u"9/A"_s, 1, longName, 1);
    prints::buildDoorList(list, templates, u"6x5=30"_s, seats(), u"Spor Salonu"_s, {}, {});
    const Primitive *name = prepared().pages.first().findText(longName);
    ASSERT_NE(name, nullptr);
    EXPECT_LT(name->style.fontSize, 13);
    EXPECT_EQ(name->lines.size(), 1);
    // An ellipsis is allowed but not required; if the name was cut, a problem must have been
    // recorded. list.prepared() is read directly because prepared() would lay the report out again
    // while name still points into it.
    if (name->textCut) {
        EXPECT_FALSE(list.prepared().problems.isEmpty());
    }
}

} // namespace
