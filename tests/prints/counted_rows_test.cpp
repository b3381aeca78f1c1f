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
        {1, {0, 125}},  {45, {0, 1005}}, {46, {1, 30}}, {91, {1, 930}},
        {92, {2, 30}}, // past 91 a further page, not row 46 overwritten
        {137, {2, 930}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(countedRowPlace(c.n), c.place) << c.n;
}
