/*
 * Checks whole seating sheets as they come out of report preparation: the cells of each desk, the
 * title and count cells, scaling, and the split over two sheets. Each test fills a hall in a
 * temporary store, builds the sheet from it and searches the prepared primitives by their text.
 * Expected boxes are in page units from the corner of the printable area. One sheet object serves
 * a whole test, so the loops clear its prepared pages between halls.
 */
#include "Placements.h"
#include "TempStore.h"
#include "prints/SeatingSheet.h"
#include "report/Report.h"
#include "report/TextBlock.h"
#include "rooms/UsableSeats.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;
using report::Primitive;

namespace {

class SeatingSheet : public ::testing::Test
{
protected:
    // Builds and prepares the sheet for one hall and returns its first page; further pages are
    // reached through sheet.prepared(). The reference points into that prepared report, so finish
    // reading it before building the next hall or calling clearPrepared.
    const report::PreparedPage &build(const QString &hall)
    {
        const QString refused = prints::buildSeatingSheet(sheet, db.store(), tablo.distribution, hall,
            {u"ORTAK SINAV"_s, u"ATATÜRK LİSESİ"_s, u"2026 - 2027"_s, u"I. DÖNEM"_s});
        EXPECT_TRUE(refused.isEmpty()) << refused.toStdString();
        sheet.prepare();
        return sheet.prepared().pages.first();
    }

    // The box of desk n: its seat-number cell, the lowest of its four.
    static QRectF desk(const report::PreparedPage &page, int n)
    {
        // A seat number is a text of its own, so its bare digits find the cell. When it is absent
        // the test fails but goes on with an empty box instead of dereferencing null.
        const Primitive *seat = page.findText(QString::number(n));
        EXPECT_NE(seat, nullptr) << "no desk " << n;
        return seat ? seat->box : QRectF();
    }

    // Declared before tablo because tablo's initialiser calls db.store().
    korvel::testing::TempStore db;
    korvel::testing::Placements tablo{db.store()};
    report::Report sheet;
};

TEST_F(SeatingSheet, TypeAThirtySeatsWithTwentyEightStudents)
{
    tablo.hall(u"Salon 1"_s, 30, 6, u"A"_s);
    tablo.fill(u"Salon 1"_s, u"9/A"_s, 28);
    const report::PreparedPage &page = build(u"Salon 1"_s);
    EXPECT_EQ(page.setup.orientation, report::Orientation::Portrait);

    // Q = 75, P = 25: the name cell at the desk's place, the seat cell 125 below
    const Primitive *first = page.findText(u"Öğrenci 9/A 1"_s);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->box, QRectF(0, 150, 110, 75));
    // The desk stacks four cells: the name from 150 to 225, the class line to 250, the school
    // number to 275 and the seat number to 300. Adding the gap of 5 gives the row pitch of 155.
    EXPECT_EQ(desk(page, 1), QRectF(0, 275, 110, 25));
    EXPECT_EQ(desk(page, 3).topLeft(), QPointF(0, 305 + 125));
    EXPECT_EQ(desk(page, 11).topLeft(), QPointF(250, 150 + 125));

    // desks 29 and 30 stand empty: blank name, bare labels
    const QRectF empty = desk(page, 30);
    int bareLabels = 0;
    for (const Primitive &p : page.primitives) {
        // Picks the three cells above the seat number in the same column. For desk 30 the seat
        // cell starts at 770 + 125 = 895, so tops from 770 up to but not including 895 match: a
        // blank name, which adds nothing, and the two labels, which make 2.
        if (p.box.left() == empty.left() && p.box.top() >= empty.top() - 125 && p.box.top() < empty.top()) {
            EXPECT_TRUE(p.text.isEmpty() || p.text == u"Sınıfı:"_s || p.text == u"Okul No:"_s) << p.text.toStdString();
            bareLabels += p.text.isEmpty() ? 0 : 1;
        }
    }
    EXPECT_EQ(bareLabels, 2);
}

TEST_F(SeatingSheet, TypeBRowByRow)
{
    tablo.hall(u"Salon B"_s, 30, 6, u"B"_s);
    tablo.fill(u"Salon B"_s, u"9/A"_s, 30);
    const report::PreparedPage &page = build(u"Salon B"_s);
    EXPECT_EQ(desk(page, 2).left(), 115);
    EXPECT_EQ(desk(page, 3).left(), 250);
    // Row by row, seat 7 opens the second row after six desks, one pitch of 155 below the first.
    EXPECT_EQ(desk(page, 7).topLeft(), QPointF(0, 305 + 125));
}

TEST_F(SeatingSheet, WideHallsTurnLandscape)
{
    tablo.hall(u"Konferans"_s, 90, 9, u"A"_s);
    tablo.hall(u"Sekizli"_s, 32, 8, u"A"_s);
    const report::PreparedPage &ninety = build(u"Konferans"_s);
    EXPECT_EQ(ninety.setup.orientation, report::Orientation::Landscape);
    // Ten rows would give Q = 28 and P = 9, lines too low to read once nine
    // desks a row (1110 wide) shrink to the 277 mm between the margins: the
    // five front rows take sheet 1 as a hall of five rows (Q = 50, P = 20,
    // pitch 115), below the line that marks the board.
    ASSERT_EQ(sheet.prepared().pageCount(), 2);
    // Nine desks in a row need 8 steps of 115, 4 aisles of 20 and the last desk's 110: 920 + 80 +
    // 110 = 1110. The whole grid shrinks by the ratio of the printable width to that.
    const qreal scale = ninety.setup.printableRect().width() / 1110;
    // The title block of 150 and the board line of 20 keep their size; just the offset inside the
    // desk is scaled. That offset is the name cell of 50 plus two lines of 20. The tolerance
    // absorbs floating-point rounding.
    EXPECT_NEAR(desk(ninety, 1).top(), 150 + 20 + (50 + 40) * scale, 1e-9);
    EXPECT_NEAR(desk(ninety, 1).width(), 110 * scale, 1e-9);
    EXPECT_NEAR(desk(ninety, 1).height(), 20 * scale, 1e-9);
    EXPECT_NEAR(desk(ninety, 3).top() - desk(ninety, 1).top(), 115 * scale, 1e-9);

    // This builds into the same sheet again, so the checks on the first hall's page must all come
    // before it.
    const report::PreparedPage &eight = build(u"Sekizli"_s);
    EXPECT_EQ(eight.setup.orientation, report::Orientation::Landscape);
    // Eight columns end at 865 + 110 = 975, which fits the landscape page, so here the position is
    // the unscaled one.
    EXPECT_EQ(desk(eight, 26).left(), 865) << "column 8";
}

TEST_F(SeatingSheet, TitleAndCountCells)
{
    tablo.hall(u"Salon 1"_s, 30, 6, u"A"_s);
    tablo.fill(u"Salon 1"_s, u"9/A"_s, 2);
    // The last argument is the first seat to fill: 9/A takes seats 1 and 2, 10/A seats 3 to 5 and
    // 11/B seat 6.
    tablo.fill(u"Salon 1"_s, u"10/A"_s, 3, 3);
    tablo.fill(u"Salon 1"_s, u"11/B"_s, 1, 6);
    const report::PreparedPage &page = build(u"Salon 1"_s);

    // Title lines step by 25 but are 30 high, so their boxes overlap by 5. Class counts go down
    // the left edge in steps of 15. Level counts go down the right in steps of 25 and end flush
    // with the title, 640 + 85 = 725.
    const struct
    {
        QString text;
        QRectF box;
    } cells[] = {
        {u"ORTAK SINAV"_s, {0, 0, 725, 30}},
        {u"ATATÜRK LİSESİ"_s, {0, 25, 725, 30}},
        {u"2026 - 2027 EĞİTİM ÖĞRETİM YILI"_s, {0, 50, 725, 30}},
        {u"I. DÖNEM Salon 1 SINIFINDA SINAVA"_s, {0, 75, 725, 30}},
        {u"GİRECEK ÖĞRENCİ LİSTESİ"_s, {0, 100, 725, 35}},
        // sorted as text: 10/A, 11/B, 9/A; levels in that order
        {u"10/A:3"_s, {0, 0, 70, 15}},
        {u"11/B:1"_s, {0, 15, 70, 15}},
        {u"9/A:2"_s, {0, 30, 70, 15}},
        {u"10. Sınıf : 3"_s, {640, 0, 85, 25}},
        {u"11. Sınıf : 1"_s, {640, 25, 85, 25}},
        {u"9. Sınıf : 2"_s, {640, 50, 85, 25}},
    };
    for (const auto &c : cells) {
        const Primitive *p = page.findText(c.text);
        ASSERT_NE(p, nullptr) << c.text.toStdString();
        EXPECT_EQ(p->box, c.box) << c.text.toStdString();
    }
    EXPECT_EQ(page.findText(u"Sınıfı:10/A"_s)->style.fontSize, 10);
    EXPECT_EQ(page.findText(u"10/A:3"_s)->style.fontSize, 8);
}

// Halls whose desks do not fit the sheet as the hall lays them out: the grid
// shrinks as a whole, so every seat stays on the paper in its place.
TEST_F(SeatingSheet, EveryDeskOfABigHallIsInsideThePrintableArea)
{
    const struct
    {
        int capacity;
        int perRow;
        const char *type;
        int sheets;
        const char *why;
    } halls[] = {
        {40, 8, "B", 1, "a lab: columns 7 and 8 ran past the portrait page"},
        {42, 6, "B", 1, "row 7 ran off the bottom"},
        {36, 6, "B", 1, "six rows of the small-hall desk are taller than A4"},
        {90, 9, "A", 2, "column 9 was cut at the paper's edge; ten rows set the lines at 5 points"},
        {90, 9, "B", 1, "nine columns and ten rows on portrait paper"},
        {30, 6, "A", 1, "fits as it is"},
    };
    for (const auto &h : halls) {
        // The type is part of the name because two halls share 90 seats and nine a row; they
        // become "Salon 909A" and "Salon 909B" and keep separate students.
        const QString name = u"Salon %1%2%3"_s.arg(h.capacity).arg(h.perRow).arg(QString::fromLatin1(h.type));
        tablo.hall(name, h.capacity, h.perRow, QString::fromLatin1(h.type));
        tablo.fill(name, u"9/A"_s, h.capacity);
        build(name);
        const report::PreparedReport &prepared = sheet.prepared();
        EXPECT_EQ(prepared.pageCount(), h.sheets) << h.why;
        EXPECT_TRUE(prepared.problems.isEmpty()) << h.why << ": " << prepared.problems.join(u'\n').toStdString();
        for (const report::PreparedPage &page : prepared.pages) {
            // Primitive boxes count from the printable area's own corner, so the area is moved to
            // the origin before the test. The slack of 1e-6 lets a scaled desk that ends exactly
            // on the edge pass despite rounding.
            const QRectF area
                = QRectF(QPointF(0, 0), page.setup.printableRect().size()).adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
            for (const Primitive &p : page.primitives)
                EXPECT_TRUE(area.contains(p.box)) << h.why << ": " << p.text.toStdString();
            EXPECT_EQ(page.setup.marginsMm.left(), page.setup.marginsMm.right()) << h.why;
        }
        for (int n = 1; n <= h.capacity; ++n) {
            // Counts the pages that show this student. Exactly one is right: 0 means the seat was
            // lost in the split, 2 that it was printed on both sheets.
            int found = 0;
            for (const report::PreparedPage &page : prepared.pages) {
                if (page.findText(u"Öğrenci 9/A %1"_s.arg(n))) {
                    ++found;
                    EXPECT_GE(desk(page, n).top(), 150) << "below the title block";
                }
            }
            EXPECT_EQ(found, 1) << h.why << ", seat " << n;
        }
        sheet.clearPrepared();
    }
}

// A crowded hall goes over two sheets rather than print below 6 points:
// each sheet has the title, the counts and the board side, every desk stands
// on one sheet, front rows first, and no name is cut.
TEST_F(SeatingSheet, CrowdedHallsGoOverTwoSheetsAtReadableSizes)
{
    const QString longName = u"MUHAMMED ABDULKADİR KARAAĞAÇOĞLU"_s;
    for (const auto &[capacity, perRow] : {std::pair{90, 9}, std::pair{120, 10}}) {
        const QString hall = u"Salon %1"_s.arg(capacity);
        tablo.hall(hall, capacity, perRow, u"A"_s);
        const QString classes[] = {u"HAZIRLIK/A"_s, u"9/A"_s, u"10/B"_s, u"11/A1"_s, u"12/C"_s};
        // Seat numbers cycle through the five classes by remainder, so each class gets a fifth of
        // the hall: 18 of 90 or 24 of 120. Seats 5, 10 and so on have remainder 0 and go to
        // HAZIRLIK/A, the longest class name. Each third seat gets the long name, with its number
        // added to keep it unique.
        for (int seat = 1; seat <= capacity; ++seat) {
            const QString name = seat % 3 == 0 ? longName + u' ' + QString::number(seat) : u"Öğrenci %1"_s.arg(seat);
            tablo.seat(hall, classes[seat % 5], 10000 + seat, name, seat);
        }
        build(hall);
        const report::PreparedReport &prepared = sheet.prepared();
        ASSERT_EQ(prepared.pageCount(), 2) << capacity;
        EXPECT_TRUE(prepared.problems.isEmpty()) << capacity << ": " << prepared.problems.join(u'\n').toStdString();
        // Indexed by seat number, so entry 0 stays unused. The value is the sheet's index, and -1
        // means that the seat has not been found.
        QList<int> sheetOfSeat(capacity + 1, -1);
        for (int i = 0; i < 2; ++i) {
            const report::PreparedPage &page = prepared.pages[i];
            EXPECT_NE(page.findText(u"GİRECEK ÖĞRENCİ LİSTESİ"_s), nullptr) << "title on sheet " << i + 1;
            EXPECT_NE(page.findText(u"HAZIRLIK/A:%1"_s.arg(capacity / 5)), nullptr) << "counts on sheet " << i + 1;
            bool board = false;
            for (const Primitive &p : page.primitives) {
                board = board || p.text.startsWith(u"TAHTA BU YANDA - "_s);
                if (p.kind == report::PrimitiveKind::Text && !p.text.isEmpty()) {
                    EXPECT_GE(p.style.fontSize, 6) << capacity << ": " << p.text.toStdString();
                    EXPECT_FALSE(p.textCut) << capacity << ": " << p.text.toStdString();
                }
                // School numbers were given as 10000 + seat, so a filled line starts with "Okul
                // No:1" while a bare label does not. Skipping the 8 characters of the label turns
                // "Okul No:10037" into 10037, and so into seat 37.
                if (p.text.startsWith(u"Okul No:1"_s))
                    sheetOfSeat[p.text.mid(8).toInt() - 10000] = i;
            }
            EXPECT_TRUE(board) << "the board side is marked on sheet " << i + 1;
        }
        // Ninety seats at nine a row make ten rows, which split into five and five; the caption
        // counts rows and sheets from 1.
        if (capacity == 90) {
            EXPECT_NE(
                prepared.pages[0].findText(u"TAHTA BU YANDA - Ön sıralar: 1. - 5. sıralar (sayfa 1 / 2)"_s), nullptr);
        }
        for (int seat = 1; seat <= capacity; ++seat)
            EXPECT_GE(sheetOfSeat[seat], 0) << capacity << ": seat " << seat << " is on no sheet";
        EXPECT_EQ(sheetOfSeat[1], 0) << "the front row comes first";
        EXPECT_EQ(sheetOfSeat[capacity], 1);
        sheet.clearPrepared();
    }
}

// The title texts keep clear of the count cells, however many classes sit in the hall.
TEST_F(SeatingSheet, CountCellsNeverCoverTheTitle)
{
    tablo.hall(u"Spor Salonu"_s, 90, 9, u"A"_s);
    for (const int classes : {3, 30, 45, 80}) {
        // Students of the previous round have to go first, or their classes would still be counted
        // and their seats would be taken twice.
        tablo.placed = 0;
        db.store().exec(u"delete from tablo"_s);
        // Gives each class one student and spreads the classes over levels 9 to 12: c = 0 is 9/1,
        // c = 3 is 12/1 and c = 4 is 9/2. Hence the number of levels is the smaller of the class
        // count and 4.
        for (int c = 0; c < classes; ++c)
            tablo.fill(u"Spor Salonu"_s, u"%1/%2"_s.arg(9 + c % 4).arg(c / 4 + 1), 1, c + 1);
        const report::PreparedPage &page = build(u"Spor Salonu"_s);
        EXPECT_TRUE(sheet.prepared().problems.isEmpty())
            << classes << " classes: " << sheet.prepared().problems.join(u'\n').toStdString();
        QList<const Primitive *> counts;
        QList<QRectF> titleTexts;
        for (const Primitive &p : page.primitives) {
            if (p.text.startsWith(u"TAHTA BU YANDA"_s))
                continue; // the board line of a plan over two sheets
            // A colon marks a count cell such as "9/1:1", but the class and school number lines on
            // the desks have one too and must be left out.
            if (p.text.contains(u':') && !p.text.startsWith(u"Sınıfı:"_s) && !p.text.startsWith(u"Okul No:"_s))
                counts.append(&p);
            // Title lines are recognised by their width of 725. Their full boxes reach under the
            // count cells at both edges, so the comparison below uses the area of the text
            // instead.
            if (p.box.width() == 725)
                titleTexts.append(report::textArea(p.box, p.style));
        }
        ASSERT_EQ(titleTexts.size(), 5);
        EXPECT_EQ(counts.size(), classes + std::min(classes, 4)) << "one cell a class and one a level";
        for (const Primitive *cell : counts) {
            for (const QRectF &title : titleTexts)
                EXPECT_FALSE(cell->box.intersects(title)) << classes << " classes: " << cell->text.toStdString();
        }
        const Primitive *firstDesk = page.findText(u"Öğrenci 9/1 1"_s);
        ASSERT_NE(firstDesk, nullptr);
        EXPECT_GE(firstDesk->box.top(), titleTexts.last().bottom()) << "the desks start below the title";
        sheet.clearPrepared();
    }
}

TEST_F(SeatingSheet, LongNamesShrinkByWordsInTheirDesks)
{
    tablo.hall(u"Lab"_s, 40, 8, u"B"_s);
    const QString longName = u"MUHAMMED ABDULKADİR KARAAĞAÇOĞLU"_s;
    tablo.seat(u"Lab"_s, u"HAZIRLIK/A"_s, 12345, longName, 1);
    const report::PreparedPage &page = build(u"Lab"_s);
    const Primitive *name = page.findText(longName);
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->textCut);
    EXPECT_GE(name->lines.size(), 2);
    // Joining the lines with single spaces must give the name back, which fails if a word was
    // split or a letter dropped.
    EXPECT_EQ(name->lines.join(u' '), longName) << "broken between words only";
    const Primitive *className = page.findText(u"Sınıfı:HAZIRLIK/A"_s);
    ASSERT_NE(className, nullptr);
    EXPECT_FALSE(className->textCut);
    // The class text has no space to break at, so it has to stay on one line.
    EXPECT_EQ(className->lines, QStringList{u"Sınıfı:HAZIRLIK/A"_s});
}

TEST_F(SeatingSheet, StudentsPastTheCapacityAreCountedButGetNoDesk)
{
    tablo.hall(u"Küçük"_s, 4, 2, u"B"_s);
    // Six students for four desks: the class count reports all 6, while seats 5 and 6 have neither
    // a name nor a number on the plan.
    tablo.fill(u"Küçük"_s, u"9/A"_s, 6);
    const report::PreparedPage &page = build(u"Küçük"_s);
    EXPECT_NE(page.findText(u"9/A:6"_s), nullptr);
    EXPECT_NE(page.findText(u"Öğrenci 9/A 4"_s), nullptr);
    EXPECT_EQ(page.findText(u"Öğrenci 9/A 5"_s), nullptr);
    EXPECT_EQ(page.findText(u"5"_s), nullptr);
}

TEST_F(SeatingSheet, EachStudentSitsOnTheDeskOfItsSeatNumberAndDesksOutOfUseSaySo)
{
    tablo.hall(u"Salon 1"_s, 30, 6, u"A"_s);
    tablo.seat(u"Salon 1"_s, u"9/A"_s, 1, u"Birinci"_s, 1);
    // Seat 2 is left free on purpose. Placing students in list order would put the second one on
    // desk 2, so this shows that the stored seat number decides.
    tablo.seat(u"Salon 1"_s, u"9/A"_s, 2, u"Üçüncü"_s, 3);
    rooms::setDeskOutOfUse(db.store(), u"Salon 1"_s, 2, true);
    const report::PreparedPage &page = build(u"Salon 1"_s);
    const Primitive *third = page.findText(u"Üçüncü"_s);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->box.left(), desk(page, 3).left());
    // Two line cells, class and school number, lie between the name and the seat number. Unscaled,
    // the name ends at 305 + 75 = 380, and 380 + 2 * 25 = 430 is the top of the seat cell.
    EXPECT_EQ(third->box.bottom() + 2 * desk(page, 3).height(), desk(page, 3).top());
    const Primitive *unused = page.findText(u"Kullanılmıyor"_s);
    ASSERT_NE(unused, nullptr);
    EXPECT_EQ(unused->box.left(), desk(page, 2).left());
}

TEST_F(SeatingSheet, AHallWithoutItsRowIsRefused)
{
    // Students are seated but tablo.hall is not called, so the hall has no capacity or type to lay
    // desks out from. The refusal must name the hall and leave the sheet without pages.
    tablo.fill(u"9/A"_s, u"9/A"_s, 3);
    const QString refused = prints::buildSeatingSheet(sheet, db.store(), tablo.distribution, u"9/A"_s, {});
    EXPECT_TRUE(refused.contains(u"\"9/A\""_s)) << refused.toStdString();
    EXPECT_TRUE(sheet.pages().empty());
}

} // namespace
