/*
 * Checks the rule that turns a capacity, a number of desks per row and a type into one place per
 * seat. Each row of the case table holds a hall and the drawing expected of it: the parameterized
 * test builds the layout, compares its counts, then has grid() ask for the place of each seat and
 * draw the room as text. Separate tests cover stepping the capacity, refused arguments and reading
 * the type letter. The tests share nothing but the constant table, so their order does not matter.
 */
#include "rooms/DeskLayout.h"

#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;
using korvel::rooms::DeskLayout;
using korvel::rooms::DeskPlace;
using korvel::rooms::DeskType;

namespace {

// The room as a teacher draws it, front row first: seat numbers by column,
// "|" at every aisle, "-" for an empty place; trailing empty places of a
// short last row are left off. A seat placed twice, or outside the room,
// fails the test.
QStringList grid(const DeskLayout &layout)
{
    // Keyed by row and column, so a second seat on the same place is found by a lookup. The checks
    // below are EXPECT because ASSERT leaves the function with a bare return, which does not
    // compile where a value is returned.
    QMap<QPair<int, int>, int> seats;
    for (int seat = 1; seat <= layout.capacity(); ++seat) {
        const DeskPlace p = layout.place(seat);
        EXPECT_TRUE(p.column >= 1 && p.column <= layout.desksPerRow() && p.row >= 1 && p.row <= layout.rows())
            << "seat " << seat << " outside the room";
        EXPECT_FALSE(seats.contains({p.row, p.column})) << "seat " << seat << " on an occupied place";
        seats.insert({p.row, p.column}, seat);
    }
    QStringList lines;
    for (int row = 1; row <= layout.rows(); ++row) {
        QStringList cells;
        for (int column = 1; column <= layout.desksPerRow(); ++column) {
            // An aisle comes before each odd column but the first: with 5 desks per row the bars
            // stand before columns 3 and 5, which leaves column 5 alone.
            if (column > 1 && column % 2 == 1)
                cells << u"|"_s;
            // value() gives 0 for a place without a seat; seats count from 1, so 0 cannot be
            // mistaken for one.
            const int seat = seats.value({row, column});
            cells << (seat ? QString::number(seat) : u"-"_s);
        }
        // Bars have to go along with the dashes: a last row with just seat 11 in six columns
        // starts as "11 - | - - | - -" and must end as "11".
        while (!cells.isEmpty() && (cells.last() == u"-"_s || cells.last() == u"|"_s))
            cells.removeLast();
        lines << cells.join(u' ');
    }
    return lines;
}

struct LayoutCase
{
    const char *why;
    int capacity;
    int desksPerRow;
    DeskType type;
    int rows;
    int lastRowDesks;
    QStringList expected;
};

// A failing row names itself by its reason.
void PrintTo(const LayoutCase &c, std::ostream *os)
{
    *os << c.why;
}

class DeskLayoutCases : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(DeskLayoutCases, PlacesEverySeat)
{
    const LayoutCase &c = GetParam();
    const DeskLayout layout(c.capacity, c.desksPerRow, c.type);
    EXPECT_EQ(layout.rows(), c.rows);
    EXPECT_EQ(layout.lastRowDesks(), c.lastRowDesks);
    EXPECT_EQ(layout.places().size(), c.capacity);
    EXPECT_EQ(grid(layout), c.expected);
}

// The row count is the capacity divided by the desks per row, rounded up: 28 by 6 gives 5 rows,
// with 28 - 24 = 4 desks in the last. Type A then gives the first two pairs 5 x 2 = 10 seats each
// and the third pair 4 x 2 = 8, seats 21 to 28. With 23 by 5 the last row has 3 desks, so the
// second pair ends in the single seat 19 and column 5 takes 20 to 23.
const LayoutCase cases[] = {
    {"worked example: type A fills a pair front to back, then the next pair; the short last row keeps its leftmost "
     "four desks",
        28, 6, DeskType::A, 5, 4,
        {u"1 2 | 11 12 | 21 22"_s, u"3 4 | 13 14 | 23 24"_s, u"5 6 | 15 16 | 25 26"_s, u"7 8 | 17 18 | 27 28"_s,
            u"9 10 | 19 20"_s}},
    {"worked example: type B reads like text, 25-28 in columns 1 to 4 of the last row", 28, 6, DeskType::B, 5, 4,
        {u"1 2 | 3 4 | 5 6"_s, u"7 8 | 9 10 | 11 12"_s, u"13 14 | 15 16 | 17 18"_s, u"19 20 | 21 22 | 23 24"_s,
            u"25 26 | 27 28"_s}},
    {"worked example: odd K, the single column 5 is numbered straight back; quota 3 gives row 5 the seats 9 10 19", 23,
        5, DeskType::A, 5, 3,
        {u"1 2 | 11 12 | 20"_s, u"3 4 | 13 14 | 21"_s, u"5 6 | 15 16 | 22"_s, u"7 8 | 17 18 | 23"_s, u"9 10 | 19"_s}},
    {"C 30, K 6, type A: five full rows, the pairs hold 1-10, 11-20, 21-30", 30, 6, DeskType::A, 5, 6,
        {u"1 2 | 11 12 | 21 22"_s, u"3 4 | 13 14 | 23 24"_s, u"5 6 | 15 16 | 25 26"_s, u"7 8 | 17 18 | 27 28"_s,
            u"9 10 | 19 20 | 29 30"_s}},
    {"C 30, K 6, type B: five full rows of six", 30, 6, DeskType::B, 5, 6,
        {u"1 2 | 3 4 | 5 6"_s, u"7 8 | 9 10 | 11 12"_s, u"13 14 | 15 16 | 17 18"_s, u"19 20 | 21 22 | 23 24"_s,
            u"25 26 | 27 28 | 29 30"_s}},
    {"K 1, type A: one column, front to back", 4, 1, DeskType::A, 4, 1, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
    {"K 1, type B: the same numbering as type A", 4, 1, DeskType::B, 4, 1, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
    {"odd K with a full last row: column 3 alone takes 11-15 after the first pair", 15, 3, DeskType::A, 5, 3,
        {u"1 2 | 11"_s, u"3 4 | 12"_s, u"5 6 | 13"_s, u"7 8 | 14"_s, u"9 10 | 15"_s}},
    {"capacity 90, K 9, type A: ten rows of nine, pairs of twenty and the single column 81-90", 90, 9, DeskType::A, 10,
        9,
        {u"1 2 | 21 22 | 41 42 | 61 62 | 81"_s, u"3 4 | 23 24 | 43 44 | 63 64 | 82"_s,
            u"5 6 | 25 26 | 45 46 | 65 66 | 83"_s, u"7 8 | 27 28 | 47 48 | 67 68 | 84"_s,
            u"9 10 | 29 30 | 49 50 | 69 70 | 85"_s, u"11 12 | 31 32 | 51 52 | 71 72 | 86"_s,
            u"13 14 | 33 34 | 53 54 | 73 74 | 87"_s, u"15 16 | 35 36 | 55 56 | 75 76 | 88"_s,
            u"17 18 | 37 38 | 57 58 | 77 78 | 89"_s, u"19 20 | 39 40 | 59 60 | 79 80 | 90"_s}},
    {"capacity 90, K 9, type B: ten rows of nine", 90, 9, DeskType::B, 10, 9,
        {u"1 2 | 3 4 | 5 6 | 7 8 | 9"_s, u"10 11 | 12 13 | 14 15 | 16 17 | 18"_s,
            u"19 20 | 21 22 | 23 24 | 25 26 | 27"_s, u"28 29 | 30 31 | 32 33 | 34 35 | 36"_s,
            u"37 38 | 39 40 | 41 42 | 43 44 | 45"_s, u"46 47 | 48 49 | 50 51 | 52 53 | 54"_s,
            u"55 56 | 57 58 | 59 60 | 61 62 | 63"_s, u"64 65 | 66 67 | 68 69 | 70 71 | 72"_s,
            u"73 74 | 75 76 | 77 78 | 79 80 | 81"_s, u"82 83 | 84 85 | 86 87 | 88 89 | 90"_s}},
    {"capacity step 30 to 31, type A: a sixth row; the first pair holds 1-10 and 11 alone in row 6, column 1", 31, 6,
        DeskType::A, 6, 1,
        {u"1 2 | 12 13 | 22 23"_s, u"3 4 | 14 15 | 24 25"_s, u"5 6 | 16 17 | 26 27"_s, u"7 8 | 18 19 | 28 29"_s,
            u"9 10 | 20 21 | 30 31"_s, u"11"_s}},
    {"capacity step 30 to 31, type B: only seat 31 is new, in row 6, column 1", 31, 6, DeskType::B, 6, 1,
        {u"1 2 | 3 4 | 5 6"_s, u"7 8 | 9 10 | 11 12"_s, u"13 14 | 15 16 | 17 18"_s, u"19 20 | 21 22 | 23 24"_s,
            u"25 26 | 27 28 | 29 30"_s, u"31"_s}},
    {"an empty room has no rows", 0, 6, DeskType::A, 0, 0, {}},
};

// GoogleTest wants names that are unique in the suite and free of spaces and punctuation, so the
// text in why cannot serve. 28, 6 and A become C28K6TypeA; two rows with the same three values
// would clash.
std::string caseName(const ::testing::TestParamInfo<LayoutCase> &param)
{
    const LayoutCase &c = param.param;
    return "C" + std::to_string(c.capacity) + "K" + std::to_string(c.desksPerRow)
        + (c.type == DeskType::A ? "TypeA" : "TypeB");
}

INSTANTIATE_TEST_SUITE_P(Halls, DeskLayoutCases, ::testing::ValuesIn(cases), caseName);

// The window grows and shrinks a hall one desk at a time; the rule itself
// keeps no state, so stepping back must give the first layout again.
TEST(DeskLayout, CapacityStep30To31To30)
{
    const DeskLayout fiveRowsA(30, 6, DeskType::A);
    // mid(0, 30) leaves out seat 31, so the same thirty seats are compared. Seat 11 shows the
    // difference: row 1, column 3 with five rows, but row 6, column 1 with six.
    EXPECT_NE(DeskLayout(31, 6, DeskType::A).places().mid(0, 30), fiveRowsA.places()) << "type A re-lays for six rows";
    EXPECT_EQ(DeskLayout(30, 6, DeskType::A).places(), fiveRowsA.places());

    const DeskLayout fiveRowsB(30, 6, DeskType::B);
    EXPECT_EQ(DeskLayout(31, 6, DeskType::B).places().mid(0, 30), fiveRowsB.places()) << "type B moves no other desk";
    EXPECT_EQ(DeskLayout(30, 6, DeskType::B).places(), fiveRowsB.places());
}

TEST(DeskLayout, RefusesARoomThatCannotBeLaidOut)
{
    // A room is refused when it is built, a seat when it is asked for, each with its own exception
    // type. Capacity 0 is not refused: the case table has it as an empty room.
    EXPECT_THROW(DeskLayout(28, 0, DeskType::A), std::runtime_error);
    EXPECT_THROW(DeskLayout(-1, 6, DeskType::B), std::runtime_error);
    const DeskLayout layout(28, 6, DeskType::A);
    EXPECT_THROW(layout.place(0), std::out_of_range);
    EXPECT_THROW(layout.place(29), std::out_of_range);
}

TEST(DeskType, ReadsOnlyTheStoredLetters)
{
    using korvel::rooms::deskTypeFromText;
    EXPECT_EQ(deskTypeFromText(u"A"_s), DeskType::A);
    EXPECT_EQ(deskTypeFromText(u"B"_s), DeskType::B);
    // texts are compared exactly, as everywhere in the program
    EXPECT_EQ(deskTypeFromText(u"a"_s), std::nullopt);
    // A trailing space is not trimmed away, and a null string gives no type instead of a default
    // one.
    EXPECT_EQ(deskTypeFromText(u"A "_s), std::nullopt);
    EXPECT_EQ(deskTypeFromText(QString()), std::nullopt);
    EXPECT_EQ(korvel::rooms::deskTypeText(DeskType::B), u"B"_s);
}

} // namespace
