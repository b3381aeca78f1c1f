/*
 * Checks countedRowPlace, which turns a row number counted from 1 into a page index counted from 0
 * and a top position.
 */
#include "prints/CountedListRows.h"

#include <gtest/gtest.h>

using namespace korvel::prints;

TEST(CountedListRows, FortyFiveOnPageOneThenFortySixAPage)
{
    const struct
    {
        int n;
        RowPlace place;
    } cases[] = {
        {1, {0, 125}},
        {45, {0, 1005}},
        {46, {1, 30}},
        {91, {1, 930}},
        {92, {2, 30}}, // past 91 a further page, not row 46 overwritten
        {137, {2, 930}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(countedRowPlace(c.n), c.place) << c.n;
}

TEST(CountedListRows, APageOneMovedDownHoldsFewerRows)
{
    // Six rows down means 125 + 6 * 20 = 245, which leaves 45 - 6 = 39 places.
    EXPECT_EQ(countedRowPlace(1, 6), (RowPlace{0, 245}));
    EXPECT_EQ(countedRowPlace(39, 6), (RowPlace{0, 1005})) << "the last row stays where it was";
    EXPECT_EQ(countedRowPlace(40, 6), (RowPlace{1, 30}));
}
