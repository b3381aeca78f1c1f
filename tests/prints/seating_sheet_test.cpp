#include "Placements.h"
#include "TempStore.h"
#include "prints/SeatingSheet.h"
#include "report/Report.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;
using report::Primitive;

namespace {

class SeatingSheet : public ::testing::Test
{
protected:
    const report::PreparedPage &build(const QString &hall)
    {
        const QString refused = prints::buildSeatingSheet(sheet, db.store(), tablo.distribution, hall,
                                                          {u"ORTAK SINAV"_s, u"ATATÜRK LİSESİ"_s,
                                                           u"2026 - 2027"_s, u"I. DÖNEM"_s});
        EXPECT_TRUE(refused.isEmpty()) << refused.toStdString();
        sheet.prepare();
        EXPECT_EQ(sheet.prepared().pageCount(), 1);
        return sheet.prepared().pages.first();
    }

    // The box of desk n: its seat-number cell, the lowest of its four.
    static QRectF desk(const report::PreparedPage &page, int n)
    {
        const Primitive *seat = page.findText(QString::number(n));
        EXPECT_NE(seat, nullptr) << "no desk " << n;
        return seat ? seat->box : QRectF();
    }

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
    EXPECT_EQ(desk(page, 1), QRectF(0, 275, 110, 25));
    EXPECT_EQ(desk(page, 3).topLeft(), QPointF(0, 305 + 125));
    EXPECT_EQ(desk(page, 11).topLeft(), QPointF(250, 150 + 125));

    // desks 29 and 30 stand empty: blank name, bare labels
    const QRectF empty = desk(page, 30);
    int bareLabels = 0;
    for (const Primitive &p : page.primitives) {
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
    EXPECT_EQ(desk(page, 7).topLeft(), QPointF(0, 305 + 125));
}

TEST_F(SeatingSheet, WideHallsTurnLandscape)
{
    tablo.hall(u"Konferans"_s, 90, 9, u"A"_s);
    tablo.hall(u"Sekizli"_s, 32, 8, u"A"_s);
    const report::PreparedPage &ninety = build(u"Konferans"_s);
    EXPECT_EQ(ninety.setup.orientation, report::Orientation::Landscape);
    // ten rows: Q = 28, P = 9, pitch 60
    EXPECT_EQ(desk(ninety, 1), QRectF(0, 150 + 28 + 18, 110, 9));
    EXPECT_EQ(desk(ninety, 3).top(), 150 + 60 + 28 + 18);

    const report::PreparedPage &eight = build(u"Sekizli"_s);
    EXPECT_EQ(eight.setup.orientation, report::Orientation::Landscape);
    EXPECT_EQ(desk(eight, 26).left(), 865) << "column 8";
}

TEST_F(SeatingSheet, TitleAndCountCells)
{
    tablo.hall(u"Salon 1"_s, 30, 6, u"A"_s);
    tablo.fill(u"Salon 1"_s, u"9/A"_s, 2);
    tablo.fill(u"Salon 1"_s, u"10/A"_s, 3, 3);
    tablo.fill(u"Salon 1"_s, u"11/B"_s, 1, 6);
    const report::PreparedPage &page = build(u"Salon 1"_s);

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

TEST_F(SeatingSheet, StudentsPastTheCapacityAreCountedButGetNoDesk)
{
    tablo.hall(u"Küçük"_s, 4, 2, u"B"_s);
    tablo.fill(u"Küçük"_s, u"9/A"_s, 6);
    const report::PreparedPage &page = build(u"Küçük"_s);
    EXPECT_NE(page.findText(u"9/A:6"_s), nullptr);
    EXPECT_NE(page.findText(u"Öğrenci 9/A 4"_s), nullptr);
    EXPECT_EQ(page.findText(u"Öğrenci 9/A 5"_s), nullptr);
    EXPECT_EQ(page.findText(u"5"_s), nullptr);
}

TEST_F(SeatingSheet, AHallWithoutItsRowIsRefused)
{
    tablo.fill(u"9/A"_s, u"9/A"_s, 3);
    const QString refused = prints::buildSeatingSheet(sheet, db.store(), tablo.distribution, u"9/A"_s, {});
    EXPECT_TRUE(refused.contains(u"\"9/A\""_s)) << refused.toStdString();
    EXPECT_TRUE(sheet.pages().empty());
}

} // namespace
