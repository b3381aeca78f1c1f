/*
 * Checks a sheet that counts, hall by hall, how many neighbouring students are of the same level.
 * The tests store hall layouts and seats under the distribution name in tablo, build() turns them
 * into pages, and row() reads one table line back as plain texts. The first page holds the table
 * and, when a second distribution is named, a comparison with it; the single pairs and the seats
 * outside a layout follow on the next page, which is read from sheet itself because build()
 * returns the first.
 */
#include "Placements.h"
#include "QStringPrinter.h"
#include "TempStore.h"
#include "prints/NeighbourSheet.h"
#include "report/Report.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;
using report::Primitive;

namespace {

class NeighbourSheet : public ::testing::Test
{
protected:
    const report::PreparedPage &build(const QString &second = {})
    {
        prints::buildNeighbourSheet(
            sheet, db.store(), tablo.distribution, second, {u"ATATÜRK LİSESİ"_s, u"2026 - 2027"_s, u"I. DÖNEM"_s});
        sheet.prepare();
        EXPECT_GE(sheet.prepared().pageCount(), 1);
        return sheet.prepared().pages.first();
    }

    // The texts of the table row that starts with this hall, left to right.
    static QStringList row(const report::PreparedPage &page, const QString &hall)
    {
        // The hall name fixes the row's position: its cells are the texts with exactly the same
        // top, from that one to the right.
        const Primitive *first = page.findText(hall);
        EXPECT_NE(first, nullptr) << hall.toStdString();
        if (!first)
            return {};
        QList<const Primitive *> cells;
        for (const Primitive &p : page.primitives) {
            if (p.kind == report::PrimitiveKind::Text && p.box.top() == first->box.top()
                && p.box.left() >= first->box.left())
                cells << &p;
        }
        // Primitives need not come in column order, so they are sorted by left edge before being
        // cut to six, the number of columns compared. A shorter row stays short.
        std::sort(cells.begin(), cells.end(), [](auto *a, auto *b) { return a->box.left() < b->box.left(); });
        cells = cells.first(std::min<qsizetype>(cells.size(), 6));
        QStringList texts;
        for (const Primitive *p : cells)
            texts << p->text;
        return texts;
    }

    korvel::testing::TempStore db;
    korvel::testing::Placements tablo{db.store()};
    report::Report sheet;
};

TEST_F(NeighbourSheet, ShowsEveryHallWithItsSameLevelPairsAndTheTotal)
{
    // 1 2 | 3 4 in one row: 9/A on 1 and 2 share a desk, 10/A on 3 and 4 too.
    tablo.hall(u"Salon 1"_s, 4, 4, u"B"_s);
    tablo.fill(u"Salon 1"_s, u"9/A"_s, 2);
    tablo.fill(u"Salon 1"_s, u"10/A"_s, 2, 3);
    tablo.fill(u"Spor Salonu"_s, u"11/A"_s, 3); // no salon row

    const report::PreparedPage &page = build();
    EXPECT_NE(page.findText(u"KOMŞU DENETİMİ: Ortak Sınav"_s), nullptr);
    // The second cell counts students, and the others read pairs of one level / all pairs of that
    // kind. 1 and 2 as well as 3 and 4 are desk-mates of equal level, giving 2 / 2; 2 and 3 across
    // the gap are levels 9 and 10, giving 0 / 1. Kinds that need a second row stay 0 / 0.
    EXPECT_EQ(
        row(page, u"Salon 1"_s), QStringList({u"Salon 1"_s, u"4"_s, u"2 / 2"_s, u"0 / 0"_s, u"0 / 1"_s, u"0 / 0"_s}));
    EXPECT_EQ(row(page, u"Spor Salonu"_s),
        QStringList({u"Spor Salonu"_s, u"3"_s, u"tanımsız"_s, u"tanımsız"_s, u"tanımsız"_s, u"tanımsız"_s}));
    // The undefined hall adds its 3 students to the total of 7 but nothing to the pairs, which
    // equal those of Salon 1.
    EXPECT_EQ(
        row(page, u"Toplam"_s), QStringList({u"Toplam"_s, u"7"_s, u"2 / 2"_s, u"0 / 0"_s, u"0 / 1"_s, u"0 / 0"_s}));
    EXPECT_EQ(page.findText(u"İki dağıtımda da oturan öğrenci: 4"_s), nullptr);
}

TEST_F(NeighbourSheet, ComparesWithASecondDistribution)
{
    tablo.hall(u"Salon 1"_s, 4, 4, u"B"_s);
    tablo.seat(u"Salon 1"_s, u"9/A"_s, 1, u"A"_s, 1);
    tablo.seat(u"Salon 1"_s, u"10/A"_s, 2, u"B"_s, 2);
    // Seats are stored under the name set here, and build() takes the name as its first
    // distribution, so it must be set back before the call. Student 1 keeps seat 1 while student 2
    // moves from 2 to 3.
    tablo.distribution = u"Önceki Sınav"_s;
    tablo.seat(u"Salon 1"_s, u"9/A"_s, 1, u"A"_s, 1);
    tablo.seat(u"Salon 1"_s, u"10/A"_s, 2, u"B"_s, 3);
    tablo.distribution = u"Ortak Sınav"_s;

    const report::PreparedPage &page = build(u"Önceki Sınav"_s);
    EXPECT_NE(page.findText(u"İki dağıtımda da oturan öğrenci: 2"_s), nullptr);
    EXPECT_NE(page.findText(u"Aynı salonda oturan: 2, aynı salonda aynı yerde oturan: 1"_s), nullptr);
    EXPECT_NE(page.findText(u"Aynı komşusuyla yine komşu oturan: 0"_s), nullptr); // desk-mates, then 1 and 3
}

TEST_F(NeighbourSheet, ListsEveryPairOfOneLevelAndEverySeatOutsideTheLayout)
{
    // 1 2 | 3 4 in one row; the hall was saved with four seats after a
    // student had been seated on seat 6.
    tablo.hall(u"Salon 1"_s, 4, 4, u"B"_s);
    tablo.seat(u"Salon 1"_s, u"9/A"_s, 11, u"A"_s, 1);
    // 9/A and 9/B are different classes but one level, which is enough to make seats 1 and 2 a
    // listed pair.
    tablo.seat(u"Salon 1"_s, u"9/B"_s, 12, u"B"_s, 2);
    tablo.seat(u"Salon 1"_s, u"10/A"_s, 13, u"C"_s, 3);
    tablo.seat(u"Salon 1"_s, u"11/A"_s, 14, u"D"_s, 6);

    build();
    ASSERT_EQ(sheet.prepared().pageCount(), 2);
    const report::PreparedPage &list = sheet.prepared().pages[1];
    EXPECT_EQ(row(list, u"Sıra arkadaşı"_s),
        QStringList({u"Sıra arkadaşı"_s, u"1 - 2"_s, u"9/A / 11"_s, u"9/B / 12"_s, QString()}).first(4));
    EXPECT_EQ(
        row(list, u"Salon düzeninde yok"_s).first(3), QStringList({u"Salon düzeninde yok"_s, u"6"_s, u"11/A / 14"_s}));
    EXPECT_EQ(list.findText(u"10/A / 13"_s), nullptr) << "seat 3 has no neighbour of its level";
}

// A hall of 40 letters wraps whole in its cell, in the table and in the list
// of pairs; every sheet carries its number; a name too long even for three
// lines is cut and the sheet check says so.
TEST_F(NeighbourSheet, LongHallNamesWrapWholeEverySheetIsNumberedAndACutTextIsNamed)
{
    const QString hall = u"Konferans Salonu (Zemin Kat Doğu Kanadı)"_s;
    ASSERT_EQ(hall.size(), 40);
    tablo.hall(hall, 4, 4, u"B"_s);
    tablo.fill(hall, u"9/A"_s, 2);
    build();
    // Two students of one class side by side make a pair, so the name appears in the table and
    // again in the list on page two.
    ASSERT_EQ(sheet.prepared().pageCount(), 2);
    for (int page = 0; page < 2; ++page) {
        const report::PreparedPage &sheetPage = sheet.prepared().pages[page];
        EXPECT_NE(sheetPage.findText(u"Sayfa %1 / 2"_s.arg(page + 1)), nullptr) << page;
        const Primitive *cell = sheetPage.findText(hall);
        ASSERT_NE(cell, nullptr) << page;
        EXPECT_FALSE(cell->textCut) << page;
        EXPECT_EQ(cell->lines.join(u' '), hall) << page;
        EXPECT_GE(cell->style.fontSize, 6) << page;
    }
    EXPECT_EQ(sheet.prepared().problems, QStringList());

    const QString endless = QString(u"Çok Amaçlı Konferans Salonu "_s).repeated(6).trimmed();
    tablo.hall(endless, 4, 4, u"B"_s);
    tablo.fill(endless, u"10/A"_s, 2);
    build();
    // Counts notices for the first sheet alone, since the hall's name is printed in the list of
    // pairs as well.
    const auto cut
        = std::count_if(sheet.prepared().problems.cbegin(), sheet.prepared().problems.cend(), [](const QString &line) {
              return line.startsWith(u"Sayfa 1: \"Çok Amaçlı Konferans"_s) && line.contains(u"sonu kesildi"_s);
          });
    EXPECT_EQ(cut, 1) << sheet.prepared().problems.join(u'\n').toStdString();
}

TEST_F(NeighbourSheet, AHundredHallsStayOnOnePage)
{
    korvel::store::Transaction filling(db.store());
    for (int h = 1; h <= 100; ++h) {
        tablo.hall(u"Salon %1"_s.arg(h), 30, 6, u"A"_s);
        tablo.fill(u"Salon %1"_s.arg(h), u"9/A"_s, 30);
    }
    filling.commit();
    // No seat is stored under this second name, so the comparison has nothing to match, and the
    // page must still hold all hundred halls.
    const report::PreparedPage &page = build(u"Yok Böyle"_s);
    const QRectF printable = page.setup.printableRect();
    for (const Primitive &p : page.primitives)
        EXPECT_LE(p.box.bottom(), printable.height() + 0.5) << p.text.toStdString();
    EXPECT_NE(page.findText(u"Salon 100"_s), nullptr);
}

} // namespace
