/*
 * Checks how a hall's seat pairs are found and counted by kind, and how a stored seat becomes a
 * level before the count. The first test pins the pair list of a small room. The parameterised
 * cases draw a hall as text, turn the drawing into one level per seat number through the layout,
 * and compare three counts per kind. The last tests cover placeholders and level lists shorter or
 * longer than the capacity.
 */
#include "NeighbourDrawing.h"
#include "QStringPrinter.h"
#include "distribution/NeighbourAudit.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::distribution;
using korvel::rooms::DeskLayout;
using korvel::rooms::DeskType;

namespace {

using Kind = NeighbourKind;

TEST(NeighbourPairs, FollowTheDesksOfTheRoom)
{
    // Type A, 5 seats, 3 a row:   1 2 | 5
    //                             3 4
    const QList<NeighbourPair> expected = {
        {1, 2, Kind::DeskMate},
        {1, 3, Kind::FrontBack},
        {1, 4, Kind::Diagonal},
        {2, 3, Kind::Diagonal},
        {2, 4, Kind::FrontBack},
        {2, 5, Kind::AcrossAisle},
        {3, 4, Kind::DeskMate},
        {4, 5, Kind::Diagonal},
    };
    EXPECT_EQ(neighbourPairs(DeskLayout(5, 3, DeskType::A)), expected);
}

struct AuditCase
{
    const char *why;
    int capacity;
    int desksPerRow;
    DeskType type;
    QStringList drawing;
    std::array<int, neighbourKindCount> seatPairs; // desk-mate, front/back, aisle, diagonal
    std::array<int, neighbourKindCount> occupied;
    // Each count narrows the one before: pairs the room has, pairs with both seats taken, pairs of
    // one level. With the empty seats below, front/back goes 4, 1, 1.
    std::array<int, neighbourKindCount> sameLevel;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case shows its sentence instead
// of raw bytes.
void PrintTo(const AuditCase &c, std::ostream *os)
{
    *os << c.why;
}

class AuditCases : public ::testing::TestWithParam<AuditCase>
{
};

TEST_P(AuditCases, CountsSameLevelPairsByKind)
{
    const AuditCase &c = GetParam();
    const DeskLayout layout(c.capacity, c.desksPerRow, c.type);
    // The drawing goes by position, the list by seat number: 9 9 | 10 10 over 10 9 becomes 9 9 10
    // 10 10 9 for type B, but 9 9 10 9 10 10 for type A.
    const NeighbourCounts counts = auditHall(layout, levelsFromDrawing(layout, c.drawing));
    EXPECT_EQ(counts.seatPairs, c.seatPairs);
    EXPECT_EQ(counts.occupied, c.occupied);
    EXPECT_EQ(counts.sameLevel, c.sameLevel);
}

const AuditCase auditCases[] = {
    {"two desk-mate pairs of one level; 2 and 6 front/back; 1 and 6 diagonal", 6, 4, DeskType::B,
        {u"9 9 | 10 10"_s, u"10 9"_s}, {3, 2, 1, 3}, {3, 2, 1, 3}, {2, 1, 0, 1}},
    {"type A numbers the same room otherwise; the drawing, so the counts, stay", 6, 4, DeskType::A,
        {u"9 9 | 10 10"_s, u"10 9"_s}, {3, 2, 1, 3}, {3, 2, 1, 3}, {2, 1, 0, 1}},
    {"the checkerboard: no side by side or front/back pair shares a level, every diagonal does", 30, 6, DeskType::A,
        {u"9 10 | 9 10 | 9 10"_s, u"10 9 | 10 9 | 10 9"_s, u"9 10 | 9 10 | 9 10"_s, u"10 9 | 10 9 | 10 9"_s,
            u"9 10 | 9 10 | 9 10"_s},
        {15, 24, 10, 40}, {15, 24, 10, 40}, {0, 0, 0, 40}},
    {"empty seats break every pair they are in", 8, 4, DeskType::B, {u"9 - | 9 9"_s, u"- 9 | - 9"_s}, {4, 4, 2, 6},
        {1, 1, 0, 3}, {1, 1, 0, 3}},
    {"an odd row: the last desk sits alone, across the aisle from the pair", 3, 3, DeskType::B, {u"11 11 | 11"_s},
        {1, 0, 1, 0}, {1, 0, 1, 0}, {1, 0, 1, 0}},
};

INSTANTIATE_TEST_SUITE_P(DrawnHalls, AuditCases, ::testing::ValuesIn(auditCases));

TEST(NeighbourAudit, PlaceholdersCountAsEmptySeats)
{
    EXPECT_EQ(auditedLevel(u"10/YOK"_s, u"BOŞ BOŞ"_s), QString());
    EXPECT_EQ(auditedLevel(u"10/A"_s, u"AYŞE YILMAZ"_s), u"10"_s);
    const DeskLayout pair(2, 2, DeskType::B);
    EXPECT_EQ(auditHall(pair, {auditedLevel(u"10/YOK"_s, u"BOŞ BOŞ"_s), u"10"_s}).sameLevelOf(Kind::DeskMate), 0);
}

TEST(NeighbourAudit, SeatsPastTheListOrTheCapacityHaveNoNeighbours)
{
    const DeskLayout pair(2, 2, DeskType::B);
    EXPECT_EQ(auditHall(pair, {u"9"_s}).occupiedOf(Kind::DeskMate), 0);
    // The third entry lies past the capacity, so its level 10 makes no pair with seat 2.
    EXPECT_EQ(auditHall(pair, {u"9"_s, u"10"_s, u"10"_s}).totalSameLevel(), 0);
}

} // namespace
