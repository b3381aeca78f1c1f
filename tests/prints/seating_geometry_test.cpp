/*
 * Pins the desk plan worked out from a hall's capacity, desks per row and type. The tests go from
 * the desk size to the pitch between rows and on to the place of single seats, since each step
 * feeds the next. The type decides the order in which seats fill the grid, and the first row of
 * types A and B starts at 150.
 */
#include "prints/SeatingGeometry.h"
#include "rooms/Halls.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::prints;

namespace {

korvel::rooms::Hall hall(qint64 capacity, qint64 desksPerRow, const QString &type)
{
    return {1, u"Salon"_s, {}, {}, capacity, type, desksPerRow};
}

TEST(SeatingGeometry, DeskSizeByOrientationAndRows)
{
    const struct
    {
        Orientation orientation;
        int rows;
        DeskSize size;
        int pitch;
    } cases[] = {
        {Orientation::Portrait, 5, {75, 25}, 155},
        {Orientation::Portrait, 0, {75, 25}, 155},
        {Orientation::Portrait, 7, {60, 20}, 125},
        {Orientation::Landscape, 6, {46, 15}, 96},
        {Orientation::Landscape, 10, {28, 9}, 60},
        {Orientation::Landscape, 4, {50, 20}, 115},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(deskSize(c.orientation, c.rows), c.size) << c.rows;
        // The pitch is the name cell, three line cells and a gap of 5: 75 + 3 * 25 + 5 = 155, and
        // 28 + 3 * 9 + 5 = 60.
        EXPECT_EQ(c.size.pitch(), c.pitch);
    }
}

TEST(SeatingGeometry, TypeAThirtySeatsSixARow)
{
    const SeatingGeometry g = seatingGeometry(hall(30, 6, u"A"_s));
    EXPECT_EQ(g.orientation, Orientation::Portrait);
    EXPECT_EQ(g.desk, (DeskSize{75, 25}));
    ASSERT_EQ(g.desks.size(), 30);
    EXPECT_EQ(g.desks[0], QPoint(0, 150));
    EXPECT_EQ(g.desks[1], QPoint(115, 150));
    EXPECT_EQ(g.desks[2], QPoint(0, 305)) << "desk 3 is behind desk 1";
    EXPECT_EQ(g.desks[10], QPoint(250, 150)) << "desk 11 opens the second pair, across the aisle";
    // Seat 30 ends the third pair, in row 5 of column 6: x = 5 * 115 + 2 aisles of 20 = 615, y =
    // 150 + 4 * 155 = 770.
    EXPECT_EQ(g.desks[29], QPoint(615, 770));
}

TEST(SeatingGeometry, TypeBRowByRow)
{
    const SeatingGeometry g = seatingGeometry(hall(30, 6, u"B"_s));
    EXPECT_EQ(g.desks[1], QPoint(115, 150));
    EXPECT_EQ(g.desks[2], QPoint(250, 150));
    EXPECT_EQ(g.desks[6], QPoint(0, 305));
    const SeatingGeometry big = seatingGeometry(hall(90, 9, u"B"_s));
    EXPECT_EQ(big.orientation, Orientation::Portrait) << "type B never turns landscape";
    EXPECT_EQ(big.desk, (DeskSize{75, 25}));
}

TEST(SeatingGeometry, WideHallsTurnLandscape)
{
    const SeatingGeometry eight = seatingGeometry(hall(32, 8, u"A"_s));
    EXPECT_EQ(eight.orientation, Orientation::Landscape);
    EXPECT_EQ(eight.desks[25].x(), 865) << "seat 26 stands in column 8: 7 desks and 3 aisles to its left";

    const SeatingGeometry ninety = seatingGeometry(hall(90, 9, u"A"_s));
    EXPECT_EQ(ninety.orientation, Orientation::Landscape);
    EXPECT_EQ(ninety.desk, (DeskSize{28, 9}));
    EXPECT_EQ(ninety.desk.pitch(), 60);
}

TEST(SeatingGeometry, UnknownTypeKeepsDesksAtTheOrigin)
{
    // Neither the missing row length nor the unknown type may drop seats: the list still has one
    // entry for each of the four.
    const SeatingGeometry g = seatingGeometry(hall(4, 0, u"C"_s));
    EXPECT_EQ(g.desks, QList<QPoint>(4, QPoint(0, 0)));
    EXPECT_EQ(g.desk, (DeskSize{75, 25}));
}

} // namespace
