/*
 * Checks the school-year labels and the fixed item lists of the print headers. A day maps to a
 * two-year label that turns over on 30 July, so the cases hold both sides of that day and both
 * ends of a calendar year.
 */
#include "prints/SchoolYear.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::prints;

TEST(SchoolYear, LabelTurnsOverOnThirtiethOfJuly)
{
    const struct
    {
        QDate day;
        QString label;
        const char *why;
    } cases[] = {
        {QDate(2027, 7, 29), u"2026 - 2027"_s, "the day before the cut-over is still the old year"},
        {QDate(2027, 7, 30), u"2027 - 2028"_s, "the cut-over day itself starts the new year"},
        {QDate(2027, 1, 1), u"2026 - 2027"_s, "January belongs to the year that began last summer"},
        {QDate(2027, 12, 31), u"2027 - 2028"_s, "December belongs to the year that began this summer"},
        {QDate(2000, 3, 5), u"1999 - 2000"_s, "century boundary, no leading zeros"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(schoolYearLabel(c.day), c.label) << c.why;
}

TEST(SchoolYear, StartingYearAndYearLine)
{
    // yearStartingIn takes the calendar year as it stands, without the July cut-over: 1 January
    // 2027 gives 2027 - 2028 here, while schoolYearLabel gives 2026 - 2027 for the same day.
    EXPECT_EQ(yearStartingIn(QDate(2027, 1, 1)), u"2027 - 2028"_s);
    EXPECT_EQ(yearLine(u"2030 - 2031"_s), u"2030 - 2031 EĞİTİM ÖĞRETİM YILI"_s);
}

TEST(SchoolYear, HeaderItemsAreExact)
{
    EXPECT_EQ(examItems().first(), u"I.  YAZILI"_s);
    EXPECT_EQ(examItems().size(), 4);
    EXPECT_EQ(termItems(), QStringList({u"I. DÖNEM"_s, u"II. DÖNEM"_s}));
    EXPECT_EQ(examNumberItems().size(), 20);
    EXPECT_EQ(examNumberItems().last(), u"20"_s);
}
