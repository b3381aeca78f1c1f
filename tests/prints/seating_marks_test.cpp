/*
 * Checks the filled squares that mark neighbours of one level on a seating sheet. Each test seats
 * students in a one-row hall, builds and prepares the sheet, then looks for filled rectangles and
 * the legend text among the primitives of its first page.
 */
#include "Placements.h"
#include "TempStore.h"
#include "prints/SeatingSheet.h"
#include "report/Report.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;
using report::Primitive;

namespace {

// The filled squares of a sheet (the desks are unfilled rectangles and texts).
QList<QRectF> marks(const report::PreparedPage &page)
{
    QList<QRectF> out;
    for (const Primitive &p : page.primitives) {
        if (p.kind == report::PrimitiveKind::Rectangle && p.fill.isValid())
            out << p.box;
    }
    return out;
}

class SeatingMarks : public ::testing::Test
{
protected:
    // Seat the students before calling this, as the sheet is built from what the store holds at
    // that moment. The page returned belongs to the sheet member.
    const report::PreparedPage &build()
    {
        const QString refused = prints::buildSeatingSheet(sheet, db.store(), tablo.distribution, u"Salon 1"_s,
            {u"ORTAK SINAV"_s, u"ATATÜRK LİSESİ"_s, u"2026 - 2027"_s, u"I. DÖNEM"_s});
        EXPECT_TRUE(refused.isEmpty()) << refused.toStdString();
        sheet.prepare();
        return sheet.prepared().pages.first();
    }

    // Must stay above tablo, which is constructed from this store; members are initialised in the
    // order of their declaration.
    korvel::testing::TempStore db;
    korvel::testing::Placements tablo{db.store()};
    report::Report sheet;
};

TEST_F(SeatingMarks, MarkTheGapBetweenNeighboursOfOneLevel)
{
    // One row, type B: 9/A 9/A | 10/A BOŞ; the desk-mates 1 and 2 share a level.
    tablo.hall(u"Salon 1"_s, 4, 4, u"B"_s);
    tablo.fill(u"Salon 1"_s, u"9/A"_s, 2);
    tablo.seat(u"Salon 1"_s, u"10/A"_s, 3001, u"AYŞE KAYA"_s, 3);
    tablo.seat(u"Salon 1"_s, u"10/YOK"_s, 10001, u"BOŞ BOŞ"_s, 4); // a placeholder never counts
    const report::PreparedPage &page = build();
    const Primitive *seat1 = page.findText(u"1"_s);
    const Primitive *seat2 = page.findText(u"2"_s);
    ASSERT_TRUE(seat1 && seat2);
    const QList<QRectF> found = marks(page);
    ASSERT_EQ(found.size(), 2) << "one between desks 1 and 2, one beside the legend";
    // The mark between the desks has to come before the legend's square in the page's primitives,
    // because found keeps their order. Unscaled, desk 1 ends at 110 and desk 2 starts at 115, so
    // the centre must fall in that gap.
    EXPECT_GT(found[0].center().x(), seat1->box.right());
    EXPECT_LT(found[0].center().x(), seat2->box.left());
    EXPECT_NE(page.findText(u"Aynı seviyeden iki öğrencinin komşu oturduğu sıralar (1 çift)"_s), nullptr);
}

TEST_F(SeatingMarks, NoneWhenNoNeighboursShareALevel)
{
    tablo.hall(u"Salon 1"_s, 4, 4, u"B"_s);
    tablo.fill(u"Salon 1"_s, u"9/A"_s, 1);
    tablo.fill(u"Salon 1"_s, u"10/A"_s, 1, 2);
    // Seats 1 to 3 now hold levels 9, 10 and 9: the two of level 9 are not side by side, so the
    // legend and its square must be absent too.
    tablo.fill(u"Salon 1"_s, u"9/A"_s, 1, 3);
    const report::PreparedPage &page = build();
    EXPECT_TRUE(marks(page).isEmpty());
    EXPECT_EQ(page.findText(u"Aynı seviyeden iki öğrencinin komşu oturduğu sıralar (0 çift)"_s), nullptr);
}

} // namespace
