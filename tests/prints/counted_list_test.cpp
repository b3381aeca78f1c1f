/*
 * Builds the counted control list of one hall from rows in a temporary database and checks where
 * each text and box lands on the prepared pages. The tests seat students through tablo, call
 * build(), and then search the page primitives by text, position or width. Row places follow from
 * a fixed grid: rows are 20 high, start at 125 on page one and at 30 on later pages, unless count
 * cells or titles push the header down. Several tests therefore choose a student count that just
 * crosses a page limit.
 */
#include "Placements.h"
#include "TempStore.h"
#include "prints/ControlLists.h"
#include "report/Report.h"
#include "report/TextBlock.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;
using report::Primitive;

namespace {

// Each test gets a fresh database, seating and list. Students must be seated before build(), which
// reads the rows stored at that moment.
class CountedList : public ::testing::Test
{
protected:
    // The hall is fixed to Salon 1, so rows seated elsewhere would not be what a test measures.
    // The pages returned belong to list and must not be used after it is cleared.
    const report::PreparedReport &build()
    {
        prints::buildCountedList(list, db.store(), tablo.distribution, u"Salon 1"_s,
            {u"2026 - 2027"_s, u"ATATÜRK LİSESİ"_s, u"I. DÖNEM"_s, u"I.  YAZILI"_s});
        list.prepare();
        return list.prepared();
    }

    // Throws when the text is missing, so the test fails with that text in the message instead of
    // reading through a null pointer.
    static const Primitive &text(const report::PreparedPage &page, const QString &text)
    {
        const Primitive *p = page.findText(text);
        if (!p)
            throw std::runtime_error("no text " + text.toStdString());
        return *p;
    }

    // Counts the 15 wide boxes of the row starting at top. They sit 3 below the row's edge, so for
    // row 45 at 1005 the match is at 1008.
    static int rectanglesAt(const report::PreparedPage &page, qreal top)
    {
        int n = 0;
        for (const Primitive &p : page.primitives) {
            if (p.kind == report::PrimitiveKind::Rectangle && p.box.top() == top + 3 && p.box.width() == 15)
                ++n;
        }
        return n;
    }

    // Must stay declared before tablo, which keeps a reference to this store; members are
    // initialised in order of declaration.
    korvel::testing::TempStore db;
    korvel::testing::Placements tablo{db.store()};
    report::Report list;
};

TEST_F(CountedList, FortyFiveRowsOnPageOneThenPageTwo)
{
    // 46 is the smallest count that needs a second page, since page one ends with row 45 at 125 +
    // 44 * 20 = 1005.
    tablo.fill(u"Salon 1"_s, u"9/A"_s, 46);
    const report::PreparedReport &prepared = build();
    ASSERT_EQ(prepared.pageCount(), 2);
    const report::PreparedPage &one = prepared.pages[0];
    const report::PreparedPage &two = prepared.pages[1];

    EXPECT_EQ(text(one, u"S.N."_s).box, QRectF(0, 105, 35, 20));
    EXPECT_EQ(text(one, u"S.N."_s).fill, QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(text(one, u"45"_s).box, QRectF(0, 1005, 35, 20));
    EXPECT_EQ(text(one, u"Öğrenci 9/A 45"_s).box, QRectF(150, 1005, 300, 20)) << "wider, from the remarks";
    EXPECT_EQ(rectanglesAt(one, 1005), 2);
    EXPECT_EQ(one.findText(u"46"_s), nullptr);

    // Later pages repeat the captions at 10, and the first row follows directly at 30.
    EXPECT_EQ(text(two, u"AÇIKLAMA"_s).box, QRectF(580, 10, 170, 20));
    EXPECT_EQ(text(two, u"46"_s).box, QRectF(0, 30, 35, 20));
    EXPECT_EQ(rectanglesAt(two, 30), 2);
    EXPECT_EQ(two.findText(u"ATATÜRK LİSESİ"_s), nullptr) << "the title block is on page 1 only";
}

TEST_F(CountedList, TitleBlock)
{
    // One student is enough here. The four title lines are 24 high each and end at 96, above the
    // header row at 105.
    tablo.fill(u"Salon 1"_s, u"9/A"_s, 1);
    const report::PreparedPage &page = build().pages[0];
    EXPECT_EQ(text(page, u"2026 - 2027 EĞİTİM ÖĞRETİM YILI"_s).box, QRectF(0, 0, 750, 24));
    EXPECT_EQ(text(page, u"ATATÜRK LİSESİ"_s).box, QRectF(0, 24, 750, 24));
    EXPECT_EQ(text(page, u"Salon 1 SINIFINDA YAPILAN I. DÖNEM"_s).box, QRectF(0, 48, 750, 24));
    const Primitive &last = text(page, u"I.  YAZILI KONTROL LİSTESİ"_s);
    EXPECT_EQ(last.box, QRectF(0, 72, 750, 24));
    EXPECT_EQ(last.frame.lines, report::FrameLine::Left | report::FrameLine::Right | report::FrameLine::Bottom);
    EXPECT_EQ(last.style.fontSize, 12);
}

TEST_F(CountedList, ClassAndLevelCells)
{
    // The last argument is the first seat, so the groups take seats 1-10, 11-18, 19-30 and 31-32
    // without overlap. The classes are not seated in sorted order, which lets the cell positions
    // below prove the sorting.
    tablo.fill(u"Salon 1"_s, u"9/B"_s, 10);
    tablo.fill(u"Salon 1"_s, u"10/A"_s, 8, 11);
    tablo.fill(u"Salon 1"_s, u"9/A"_s, 12, 19);
    tablo.fill(u"Salon 1"_s, u"HAZIRLIK/A"_s, 2, 31);
    const report::PreparedPage &page = build().pages[0];
    // Class cells stack in steps of 16 at the left edge and level cells in steps of 24 from 670.
    // Level 9 joins both of its classes: 12 + 10 = 22.
    const struct
    {
        QString text;
        QRectF box;
    } cells[] = {
        {u"10/A:8"_s, {0, 0, 50, 16}}, {u"9/A:12"_s, {0, 16, 50, 16}}, {u"9/B:10"_s, {0, 32, 50, 16}},
        {u"HAZIRLIK/A:2"_s, {0, 48, 50, 16}}, {u"10. Sınıf : 8"_s, {670, 0, 80, 24}},
        {u"9. Sınıf : 22"_s, {670, 24, 80, 24}},
        {u"HAZIRLIK. Sınıf : 2"_s, {670, 48, 80, 24}}, // no number, still counted
    };
    // HAZIRLIK/A:2 would not fit 50 units at 7 points: every class cell
    // widens alike, and the text stays whole.
    const qreal classWidth = text(page, u"HAZIRLIK/A:2"_s).box.width();
    EXPECT_GT(classWidth, 50);
    for (const auto &c : cells) {
        const Primitive &cell = text(page, c.text);
        // Only cells left of 670 are class cells and take the measured width; level cells must
        // keep their 80 units.
        const QRectF expected = c.box.left() < 670 ? QRectF(c.box.left(), c.box.top(), classWidth, 16) : c.box;
        EXPECT_EQ(cell.box, expected) << c.text.toStdString();
        EXPECT_FALSE(cell.textCut) << c.text.toStdString();
        EXPECT_GE(cell.style.fontSize, 7) << c.text.toStdString();
    }
    // Building the list also stores its class names in snf_siralama, so that content is checked as
    // a side effect.
    EXPECT_EQ(db.store().query(u"select sinif_adi from snf_siralama order by sinif_adi"_s).firstColumn(),
        QStringList({u"10/A"_s, u"9/A"_s, u"9/B"_s, u"HAZIRLIK/A"_s}));
}

// Five levels reach past the header row's place: the header and the rows move
// down below them, and HAZIRLIK's cells stay whole.
TEST_F(CountedList, FiveLevelsNeverMeetTheHeaderRow)
{
    // Each class starts 13 seats after the one before, so the groups of 6 leave gaps in the seat
    // numbers. The row count is 4 * 6 + 13 = 37.
    int seat = 1;
    for (const QString &className : {u"9/A"_s, u"10/A"_s, u"11/A1"_s, u"12/A"_s, u"HAZIRLIK/A"_s}) {
        tablo.fill(u"Salon 1"_s, className, className == u"HAZIRLIK/A"_s ? 13 : 6, seat);
        seat += 13;
    }
    const report::PreparedReport &prepared = build();
    EXPECT_TRUE(prepared.problems.isEmpty()) << prepared.problems.join(u'\n').toStdString();
    const report::PreparedPage &page = prepared.pages[0];
    const Primitive &header = text(page, u"S.N."_s);
    // Five level cells of 24 would end at 120, past the usual header place at 105, so the limit is
    // read from the header actually printed.
    int levels = 0;
    for (const Primitive &p : page.primitives) {
        // Keeps level cells wherever they lie, so one that slid below the header is still caught.
        // Other texts with a colon count only above the header, where the class cells belong.
        if (!p.text.contains(u". Sınıf : "_s) && !(p.text.contains(u':') && p.box.top() < header.box.top()))
            continue;
        if (p.text.startsWith(u"Salon: "_s))
            continue;
        levels += p.text.contains(u". Sınıf : "_s);
        EXPECT_LT(p.box.bottom(), header.box.top()) << p.text.toStdString();
        EXPECT_FALSE(p.textCut) << p.text.toStdString();
        EXPECT_GE(p.style.fontSize, 6) << p.text.toStdString();
    }
    EXPECT_EQ(levels, 5);
    const Primitive &hazirlik = text(page, u"HAZIRLIK. Sınıf : 13"_s);
    EXPECT_EQ(hazirlik.lines.join(u' '), hazirlik.text) << "wrapped at its blanks, never cut";
    EXPECT_FALSE(text(page, u"HAZIRLIK/A:13"_s).textCut);
    EXPECT_FALSE(text(page, u"11/A1:6"_s).textCut);
    EXPECT_GT(text(page, u"1"_s).box.top(), header.box.top()) << "row 1 below the header";
    // The rows are looked up on every sheet, because a header moved down leaves fewer places on
    // page one and some rows may go to the next.
    int rows = 0;
    for (const report::PreparedPage &sheet : prepared.pages) {
        for (int n = 1; n <= 37; ++n)
            rows += sheet.findText(QString::number(n)) != nullptr;
    }
    EXPECT_EQ(rows, 37) << "every student keeps a row";
}

TEST_F(CountedList, AnEmptyHallPrintsTheHeaderOnly)
{
    // Nothing is seated, so the list is built from no rows at all and must still give one page.
    const report::PreparedReport &prepared = build();
    ASSERT_EQ(prepared.pageCount(), 1);
    const report::PreparedPage &page = prepared.pages[0];
    EXPECT_NE(page.findText(u"GİRMEDİ"_s), nullptr);
    EXPECT_NE(page.findText(u"ATATÜRK LİSESİ"_s), nullptr);
    for (const Primitive &p : page.primitives) {
        if (p.text.startsWith(u"Salon: "_s) || p.text.startsWith(u"Sayfa "_s))
            continue; // the footer
        // 105 is the top of the header row; a student row would start at 125 and fail here.
        EXPECT_LE(p.box.top(), 105) << p.text.toStdString();
        EXPECT_FALSE(p.text.contains(u"Sınıf :"_s));
    }
}

TEST_F(CountedList, EqualMarginsAndEveryLaterSheetSaysWhereItBelongs)
{
    // 92 is the first count to need a third sheet: 45 rows on page one, 46 on page two, and one
    // left over.
    tablo.fill(u"Salon 1"_s, u"9/A"_s, 92);
    const report::PreparedReport &prepared = build();
    ASSERT_EQ(prepared.pageCount(), 3);
    EXPECT_TRUE(prepared.problems.isEmpty()) << prepared.problems.join(u'\n').toStdString();
    for (int i = 0; i < prepared.pageCount(); ++i) {
        const report::PreparedPage &page = prepared.pages[i];
        EXPECT_NEAR(page.setup.marginsMm.left(), page.setup.marginsMm.right(), 1e-9);
        const QRectF area = page.setup.printableRect();
        // 750 is also where the last column ends: AÇIKLAMA starts at 580 and is 170 wide.
        EXPECT_NEAR(area.width(), 750, 1e-6) << "the list fills the room between the margins";
        EXPECT_NEAR(area.left(), page.setup.paperSize().width() - area.right(), 1e-6);
        EXPECT_NE(page.findText(u"GİRMEDİ"_s), nullptr) << "captions on sheet " << i + 1;
        EXPECT_NE(page.findText(u"Salon: Salon 1"_s), nullptr) << "hall on sheet " << i + 1;
        EXPECT_NE(page.findText(u"Sayfa %1 / 3"_s.arg(i + 1)), nullptr);
    }
    EXPECT_NE(prepared.pages[2].findText(u"92"_s), nullptr);
}

// Forty classes need seven count columns, eighty-four fourteen: the title
// moves below the cells rather than print under them, the class cells stop
// short of the level cells, and every student keeps a row.
TEST_F(CountedList, ManyClassesLeaveTheTitleAndTheLevelCellsClear)
{
    for (const int classCount : {40, 84}) {
        // Both rounds share one database, so the first hall's rows are removed and the counter
        // starts again at zero. Otherwise 40 old students would be added to the 84 new ones.
        db.store().exec(u"delete from tablo"_s);
        tablo.placed = 0;
        // Gives every student a class of their own while the grades cycle through 9 to 12, so
        // there are always four levels. For example, c = 5 gives 10/2 on seat 6.
        for (int c = 0; c < classCount; ++c)
            tablo.fill(u"Salon 1"_s, u"%1/%2"_s.arg(9 + c % 4).arg(c / 4 + 1), 1, c + 1);
        const report::PreparedReport &prepared = build();
        EXPECT_TRUE(prepared.problems.isEmpty()) << prepared.problems.join(u'\n').toStdString();
        const report::PreparedPage &one = prepared.pages[0];
        QList<QRectF> titles;
        QList<const Primitive *> classes;
        QList<QRectF> levels;
        // Cells are told apart by shape and text: full width means a title, the level wording a
        // level cell, and another colon a class cell. The hall's own text also has a colon and is
        // left out.
        for (const Primitive &p : one.primitives) {
            if (p.box.width() == 750)
                titles.append(report::textArea(p.box, p.style));
            else if (p.text.contains(u". Sınıf : "_s))
                levels.append(p.box);
            else if (p.text.contains(u':') && !p.text.startsWith(u"Salon: "_s))
                classes.append(&p);
        }
        ASSERT_EQ(titles.size(), 4);
        EXPECT_EQ(classes.size(), classCount);
        EXPECT_EQ(levels.size(), 4);
        for (const Primitive *cell : classes) {
            for (const QRectF &other : titles + levels)
                EXPECT_FALSE(cell->box.intersects(other)) << classCount << ": " << cell->text.toStdString();
        }
        EXPECT_GT(text(one, u"S.N."_s).box.top(), titles.last().bottom());
        int rows = 0;
        for (const report::PreparedPage &page : prepared.pages) {
            for (int n = 1; n <= classCount; ++n) {
                const Primitive *row = page.findText(QString::number(n));
                // A bare number could also turn up in another column, so only a cell as wide as
                // the S.N. column, 35 units, counts as a row.
                rows += row && row->box.width() == 35;
            }
        }
        EXPECT_EQ(rows, classCount);
        // The same list is built again in the next round, so its prepared pages are dropped first.
        list.clearPrepared();
    }
}

} // namespace
