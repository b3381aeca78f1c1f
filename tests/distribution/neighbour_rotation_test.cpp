#include "distribution/SeatingRotation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::distribution;
using korvel::rooms::DeskLayout;
using korvel::rooms::DeskType;

namespace {

// Two halls: "Kütüphane" of one row 1 2 | 3 4, and "Fizik Lab." not defined.
QList<NeighbourPair> pairsOf(const QString &hall)
{
    if (hall == u"Kütüphane"_s)
        return neighbourPairs(DeskLayout(4, 4, DeskType::B));
    return {};
}

TEST(SeatingRotation, CountsWhoKeepsSeatHallOrNeighbour)
{
    const QList<SeatedStudent> first = {
        {u"9/A 1"_s, u"Kütüphane"_s, 1},
        {u"9/A 2"_s, u"Kütüphane"_s, 2},
        {u"10/A 1"_s, u"Kütüphane"_s, 3},
        {u"10/A 2"_s, u"Kütüphane"_s, 4},
        {u"11/A 1"_s, u"Fizik Lab."_s, 1},
    };
    const QList<SeatedStudent> second = {
        {u"9/A 1"_s, u"Kütüphane"_s, 1}, // same seat; beside 10/A 2 now, not 9/A 2
        {u"10/A 2"_s, u"Kütüphane"_s, 2}, // same hall, new seat; keeps 10/A 1 across the aisle
        {u"10/A 1"_s, u"Kütüphane"_s, 3}, {u"9/A 2"_s, u"Fizik Lab."_s, 1}, // new hall, no neighbour there
        {u"12/A 1"_s, u"Kütüphane"_s, 4}, // not in the first sitting
    };
    const RotationFigures figures = compareSeatings(first, second, pairsOf);
    EXPECT_EQ(figures.inBoth, 4);
    EXPECT_EQ(figures.sameHall, 3);
    EXPECT_EQ(figures.sameSeat, 2); // 9/A 1 and 10/A 1
    EXPECT_EQ(figures.sameNeighbour, 2); // 10/A 1 and 10/A 2 (desk-mates, then across the aisle)
}

TEST(SeatingRotation, TheSameDistributionTwiceKeepsEverything)
{
    const QList<SeatedStudent> seating
        = {{u"9/A 1"_s, u"Kütüphane"_s, 1}, {u"9/A 2"_s, u"Kütüphane"_s, 2}, {u"9/A 3"_s, u"Fizik Lab."_s, 1}};
    const RotationFigures figures = compareSeatings(seating, seating, pairsOf);
    EXPECT_EQ(figures.inBoth, 3);
    EXPECT_EQ(figures.sameSeat, 3);
    EXPECT_EQ(figures.sameNeighbour, 2); // the student alone in an undefined hall has nobody to keep
}

} // namespace
