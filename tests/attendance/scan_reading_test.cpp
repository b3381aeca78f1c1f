/*
 * Prints control lists for seated students, draws known ink into their signature cells, spoils the
 * pages as scanners and phones do, and checks what the reader makes of them. The ink for a seat
 * comes from a fixed formula, so drawing and checking work out the same expectation without
 * sharing a table. One parameterized test covers whole scans in several qualities, with missing,
 * repeated and foreign sheets. Two more cover a blank page in every quarter turn and a single very
 * large photo.
 */
#include "ScanFixture.h"
#include "TempStore.h"
#include "attendance/AttendanceStore.h"
#include "attendance/ScanError.h"
#include "attendance/ScanReading.h"
#include "prints/SheetCode.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

using namespace Qt::StringLiterals;
using namespace korvel;
using attendance::CellState;
using korvel::testing::Ink;

namespace {

const QString distribution = u"Ortak Sınav 1"_s;
const QString templates = QStringLiteral(KORVEL_TEMPLATES_DIR);

// Three halls; the second runs over two A4 sheets.
void seatThreeHalls(store::Store &store, const QString &name = distribution)
{
    // Counts on across the halls, so student numbers are unique within a distribution: 101 to 130
    // in the first hall, 131 to 182 in the second and 183 to 202 in the third.
    int placed = 0;
    const struct
    {
        QString hall;
        int students;
    } halls[] = {{u"A101"_s, 30}, {u"B202"_s, 52}, {u"C303"_s, 20}};
    for (const auto &h : halls) {
        for (int seat = 1; seat <= h.students; ++seat) {
            ++placed;
            const QString className = seat % 2 ? u"9/A"_s : u"10/B"_s;
            store.exec(u"insert into tablo (sinif, sira_no, dagitim_no, dagitim_adi, salon, ogr_no, ogr_adi, yer_no) "
                       u"values (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {className, seat, placed, name, h.hall, 100 + placed, u"Öğrenci %1"_s.arg(placed), seat});
        }
    }
}

// Every kind of cell, spread over the seats.
Ink inkOf(int seat)
{
    // The first match wins, so the order of these tests is part of the pattern: 38 fits both this
    // one and the next and is Empty. Callers pass the seat plus 17 times the hall number, which
    // varies the pattern between halls. Seat 7 of hall 1 gives 24, and 24 % 7 is 3, so it is
    // Empty.
    if (seat % 7 == 3)
        return Ink::Empty;
    if (seat % 11 == 5)
        return Ink::Stray;
    if (seat % 13 == 2)
        return Ink::Faint;
    if (seat % 9 == 4)
        return Ink::Tick;
    if (seat % 17 == 8)
        return Ink::FaintTick;
    if (seat % 5 == 1)
        return Ink::Crossing;
    return Ink::Signed;
}

bool absent(Ink ink)
{
    // A stray mark is no signature, so its student counts as absent. Faint ink and faint ticks
    // count as present.
    return ink == Ink::Empty || ink == Ink::Stray;
}

struct Scenario
{
    const char *name;
    qreal dpi;
    bool asPdf;
    bool grey;
    int jpegQuality = 70;
    qreal keystone = 0; // a phone's slant
    qreal shade = 0; // uneven light
};

// The scenario's name, in place of its bytes, in the test's name.
void PrintTo(const Scenario &scenario, std::ostream *out)
{
    *out << scenario.name;
}

class ScanReadingTest : public ::testing::TestWithParam<Scenario>
{
};

TEST_P(ScanReadingTest, findsTheAbsentStudentsOfEveryHall)
{
    const Scenario scenario = GetParam();
    korvel::testing::TempStore db;
    seatThreeHalls(db.store());
    // A second distribution with the same halls, seats and student numbers, so only the code on a
    // sheet can tell its pages from those being read.
    seatThreeHalls(db.store(), u"Başka Dağıtım"_s);
    // The seed is fixed, so ink and distortion come out the same on each run and a failure can be
    // repeated.
    std::mt19937 random(31);
    korvel::testing::PrintedLists lists = korvel::testing::printLists(db.store(), distribution, u"A4"_s, scenario.dpi);
    // One sheet each for A101 and C303 and two for B202. The page indexes used below rest on this.
    ASSERT_EQ(lists.pages.size(), 4);
    for (int s = 0; s < lists.pages.size(); ++s) {
        for (int c = 0; c < lists.layouts[s].cells.size(); ++c) {
            // firstSeat counts from 0 and carries on over a hall's sheets, so adding 1 gives the
            // seat number that the check further down uses.
            const int row = lists.layouts[s].firstSeat + c;
            const Ink ink = inkOf(row + 1 + 17 * lists.layouts[s].code.hall);
            korvel::testing::drawInk(lists.pages[s], lists, s, c, ink, random);
        }
    }

    // Sheet 2 of hall B202 is left out, hall C303's sheet comes twice, the
    // first page is upside down, and a sheet of another distribution slips in.
    std::uniform_real_distribution<qreal> unit(-1, 1);
    QList<QImage> scan;
    // Indexes into the printed pages: C303, A101, then B202's first sheet, then C303 again. Index
    // 2, B202's second sheet, is the one missing.
    QList<int> order{3, 0, 1, 3};
    for (int i = 0; i < order.size(); ++i) {
        korvel::testing::Distortion d;
        d.degrees = 3 * unit(random);
        d.scale = 1 + 0.03 * unit(random);
        // The shift is scaled by resolution to stay the same length on paper: up to 20 pixels at
        // 150 dpi and 40 at 300 dpi.
        d.shift = QPointF(20 * unit(random), 20 * unit(random)) * scenario.dpi / 150;
        d.upsideDown = i == 1;
        d.noise = 8;
        d.grey = scenario.grey;
        d.keystone = scenario.keystone;
        d.shade = scenario.shade;
        scan.append(korvel::testing::jpegRoundTrip(
            korvel::testing::distort(lists.pages[order[i]], d, random), scenario.jpegQuality));
    }
    const korvel::testing::PrintedLists other
        = korvel::testing::printLists(db.store(), u"Başka Dağıtım"_s, u"A4"_s, scenario.dpi);
    // Inserted after the loop at index 2, so the foreign sheet is page 3 of the scan and the
    // repeated C303 sheet moves from page 4 to page 5.
    scan.insert(2, korvel::testing::jpegRoundTrip(other.pages[0], 70));

    QTemporaryDir folder;
    QString path = folder.filePath(u"tarama.pdf"_s);
    if (scenario.asPdf) {
        korvel::testing::writeScanPdf(path, scan, scenario.dpi);
    } else {
        path = folder.filePath(u"fotograflar"_s);
        QDir().mkpath(path);
        // Numbered from 1 in scan order. The page numbers expected below hold for a folder only if
        // its photos are taken in the order of their names.
        for (int i = 0; i < scan.size(); ++i)
            scan[i].save(QDir(path).filePath(u"sayfa%1.jpg"_s.arg(i + 1)), "JPEG", 90);
    }

    const attendance::ScanReading reading = attendance::readScan(db.store(), templates, distribution, path);

    EXPECT_EQ(reading.otherDistributionPages, QList<int>{3});
    EXPECT_EQ(reading.repeatedPages, QList<int>{5});
    EXPECT_TRUE(reading.unreadablePages.isEmpty());
    // B202 has one of its two sheets in the scan, so it counts as a scanned hall with a missing
    // sheet, not as a hall left out.
    EXPECT_TRUE(reading.hallsNotScanned.isEmpty());
    ASSERT_EQ(reading.halls.size(), 3);
    EXPECT_EQ(reading.halls[1].hall, u"B202"_s);
    EXPECT_EQ(reading.halls[1].missingSheets, QList<int>{2});

    int cells = 0;
    int unsure = 0;
    for (int h = 0; h < reading.halls.size(); ++h) {
        const attendance::HallReading &hall = reading.halls[h];
        const int hallNumber = h + 1;
        for (const attendance::StudentMark &student : hall.students) {
            ++cells;
            // Must be the same formula as when the ink was drawn. It takes the halls to come back
            // in the order of their numbers, so that index 0 is hall 1.
            const Ink ink = inkOf(student.seat + 17 * hallNumber);
            SCOPED_TRACE(u"%1 sıra %2, mürekkep %3, oran %4"_s.arg(hall.hall)
                             .arg(student.seat)
                             .arg(int(ink))
                             .arg(student.ink)
                             .toStdString());
            if (student.state == CellState::Unsure) {
                ++unsure;
                // The reader may hesitate only over weak or stray marks. An unsure result on a
                // full signature, a plain tick, a crossing or an empty cell is an error.
                EXPECT_TRUE(ink == Ink::Faint || ink == Ink::FaintTick || ink == Ink::Stray)
                    << "unsure on a plain cell";
                continue;
            }
            EXPECT_EQ(student.state, absent(ink) ? CellState::Absent : CellState::Present);
            EXPECT_FALSE(student.picture.isNull());
        }
    }
    // The C303 sheet that comes twice is counted once, and of B202 only the seats on its first
    // sheet may appear.
    EXPECT_EQ(cells, 30 + 20 + int(lists.layouts[1].cells.size()));
    // At most one cell in fifty may be unsure. With 90 cells one passes, since 50 is not above 90,
    // but two make 100 and fail.
    EXPECT_LE(unsure * 50, cells) << unsure << " unsure of " << cells;
    std::cout << scenario.name << ": " << unsure << " of " << cells << " cells unsure\n";
}

INSTANTIATE_TEST_SUITE_P(Scans, ScanReadingTest,
    ::testing::Values(Scenario{"pdf150grey", 150, true, true}, Scenario{"photos300colour", 300, false, false},
        Scenario{"pdf300colour", 300, true, false}, Scenario{"pdf200jpeg60", 200, true, true, 60},
        Scenario{"phonePhotosSlantedInUnevenLight", 200, false, false, 60, 0.1, 0.4}),
    [](const auto &p) { return std::string(p.param.name); });

} // namespace

namespace {

TEST(PageReading, aCleanPageReadsInEveryTurnOnBothPapers)
{
    korvel::testing::TempStore db;
    seatThreeHalls(db.store());
    for (const QString &paper : {u"A4"_s, u"A5"_s}) {
        const korvel::testing::PrintedLists lists = korvel::testing::printLists(db.store(), distribution, paper, 200);
        // Returns a pointer into lists, which therefore has to outlive the calls to readPage, and
        // null for a code that none of the printed sheets carries.
        const attendance::LayoutLookup layoutOf
            = [&](const prints::SheetCode &code) -> const attendance::SheetLayout * {
            for (const attendance::SheetLayout &l : lists.layouts) {
                if (l.code == code)
                    return &l;
            }
            return nullptr;
        };
        for (const int turn : {0, 90, 180, 270}) {
            const QImage page = lists.pages[0].transformed(QTransform().rotate(turn));
            const attendance::PageReading reading = attendance::readPage(page, 1, layoutOf);
            EXPECT_EQ(reading.outcome, attendance::PageOutcome::Read) << paper.toStdString() << " " << turn;
            EXPECT_EQ(reading.code, lists.layouts[0].code);
            ASSERT_EQ(reading.cells.size(), lists.layouts[0].cells.size());
            // No ink was drawn, so every cell must be plainly Absent. Printed lines taken for ink,
            // or cells looked up in the wrong turn, would show here.
            for (const attendance::CellReading &cell : reading.cells)
                EXPECT_EQ(cell.state, CellState::Absent) << turn << " ink " << cell.ink;
        }
    }
}

} // namespace

namespace {

// A phone's 50 megapixel photo of one sheet, chosen alone as the scan.
TEST(PhotoScan, aFiftyMegapixelPhotoChosenAloneReadsAsAOnePageScan)
{
    korvel::testing::TempStore db;
    seatThreeHalls(db.store());
    db.store().exec(u"delete from tablo where salon <> 'A101'"_s); // one sheet drawn, not four
    // A4 at 720 dpi: 5953 × 8419 pixels.
    korvel::testing::PrintedLists lists = korvel::testing::printLists(db.store(), distribution, u"A4"_s, 720);
    std::mt19937 random(5);
    const QList<Ink> inks{Ink::Signed, Ink::Tick, Ink::Empty, Ink::FaintTick, Ink::Stray, Ink::Faint};
    // The six inks repeat over the cells, so with 30 seats each is tried five times; cell 9 gets 9
    // % 6 = 3, the faint tick.
    for (int c = 0; c < lists.layouts[0].cells.size(); ++c)
        korvel::testing::drawInk(lists.pages[0], lists, 0, c, inks[c % inks.size()], random);
    // Guards the point of the test: 5953 × 8419 is 50,118,307 pixels, just over the bound, so a
    // slightly smaller page would fail here instead of passing as a lesser photo.
    ASSERT_GE(qint64(lists.pages[0].width()) * lists.pages[0].height(), 50'000'000);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"IMG_20270112_101500.jpg"_s);
    ASSERT_TRUE(lists.pages[0].save(path, "JPEG", 85));
    // Lets go of the large bitmap before the reader decodes the same picture again, so the two
    // need not be in memory together.
    lists.pages.clear();

    const attendance::ScanReading reading = attendance::readScan(db.store(), templates, distribution, path);
    ASSERT_EQ(reading.halls.size(), 1);
    const attendance::HallReading &hall = reading.halls[0];
    EXPECT_EQ(hall.hall, u"A101"_s);
    ASSERT_EQ(hall.students.size(), 30);
    for (int c = 0; c < hall.students.size(); ++c) {
        const Ink ink = inks[c % inks.size()];
        // Stricter than the scenarios above: at this resolution Unsure is not accepted, even for
        // faint or stray ink.
        EXPECT_EQ(hall.students[c].state, absent(ink) ? CellState::Absent : CellState::Present)
            << "seat " << c + 1 << " ink " << int(ink);
        EXPECT_EQ(hall.students[c].sheet, 1);
    }
    ASSERT_EQ(hall.headers.size(), 1);
    EXPECT_FALSE(hall.headers[0].picture.isNull());
}

} // namespace
