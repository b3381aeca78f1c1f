#include "NeighbourDrawing.h"
#include "QStringPrinter.h"
#include "distribution/NeighbourAudit.h"
#include "distribution/SeatArrangement.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::distribution;
using korvel::rooms::DeskLayout;
using korvel::rooms::DeskType;

namespace {

using Kind = NeighbourKind;

// As the run leaves a hall: the levels one after another along the seat
// numbers, each level's students numbered in their seating order ("9#1").
QStringList inTurns(const QList<std::pair<QString, int>> &levels, int seats)
{
    QList<int> left;
    for (const auto &[level, count] : levels)
        left << count;
    QList<int> given(levels.size(), 0);
    QStringList students;
    for (int i = 0; students.size() < seats; ++i) {
        const int l = i % int(levels.size());
        if (left[l] > 0) {
            --left[l];
            students << levels[l].first + u'#' + QString::number(++given[l]);
        } else if (std::all_of(left.begin(), left.end(), [](int n) { return n == 0; })) {
            students << QString();
        }
    }
    return students;
}

QStringList levelsOf(const QStringList &students)
{
    QStringList levels;
    for (const QString &s : students)
        levels << s.section(u'#', 0, 0);
    return levels;
}

QStringList moved(const QStringList &students, const SeatArrangement &arrangement)
{
    QStringList after;
    for (int from : arrangement.fromSeat)
        after << students[from];
    return after;
}

// The students of a level, in seat order.
QStringList orderOfLevel(const QStringList &students, const QString &level)
{
    QStringList out;
    for (const QString &s : students) {
        if (s.section(u'#', 0, 0) == level)
            out << s;
    }
    return out;
}

struct OptionCase {
    const char *why;
    int capacity;
    int desksPerRow;
    DeskType type;
    QList<std::pair<QString, int>> levels;
    QList<Kind> kindsWithNone; // no pair of these kinds may share a level
};

void PrintTo(const OptionCase &c, std::ostream *os)
{
    *os << c.why;
}

class NeighbourRule : public ::testing::TestWithParam<OptionCase> { };

TEST_P(NeighbourRule, HoldsWhereItCan)
{
    const OptionCase &c = GetParam();
    const DeskLayout layout(c.capacity, c.desksPerRow, c.type);
    const QStringList students = inTurns(c.levels, c.capacity);
    const SeatArrangement arrangement = arrangeSeats(layout, levelsOf(students));
    const QStringList after = moved(students, arrangement);
    const NeighbourCounts counts = auditHall(layout, levelsOf(after));

    for (Kind kind : c.kindsWithNone)
        EXPECT_EQ(counts.sameLevelOf(kind), 0)
            << "kind " << int(kind) << "\n" << drawingOf(layout, levelsOf(after)).join(u'\n').toStdString();
    EXPECT_TRUE(arrangement.perfect()) << arrangement.cost << " against a bound of " << arrangement.lowerBound;
    QStringList sortedBefore = students;
    QStringList sortedAfter = after;
    std::sort(sortedBefore.begin(), sortedBefore.end());
    std::sort(sortedAfter.begin(), sortedAfter.end());
    EXPECT_EQ(sortedAfter, sortedBefore) << "every student keeps a seat of the hall";
    for (const auto &[level, count] : c.levels)
        EXPECT_EQ(orderOfLevel(after, level), orderOfLevel(students, level)) << "level " << level.toStdString();
}

const QList<Kind> sideBySideAndFrontBack = {Kind::DeskMate, Kind::AcrossAisle, Kind::FrontBack};
const QList<Kind> everyKind = {Kind::DeskMate, Kind::AcrossAisle, Kind::FrontBack, Kind::Diagonal};

const OptionCase perfectCases[] = {
    {"two levels 15/15, type A: the checkerboard", 30, 6, DeskType::A, {{u"9"_s, 15}, {u"10"_s, 15}},
        sideBySideAndFrontBack},
    {"two levels 15/15, type B: the checkerboard", 30, 6, DeskType::B, {{u"9"_s, 15}, {u"10"_s, 15}},
        sideBySideAndFrontBack},
    {"three equal levels, six a row, type A: levels shift by one a row", 30, 6, DeskType::A,
        {{u"9"_s, 10}, {u"10"_s, 10}, {u"11"_s, 10}}, sideBySideAndFrontBack},
    {"four equal levels, four a row: each 2 x 2 block holds all four", 32, 4, DeskType::B,
        {{u"9"_s, 8}, {u"10"_s, 8}, {u"11"_s, 8}, {u"12"_s, 8}}, everyKind},
    {"two levels in a hall with an odd row and a short last row", 23, 5, DeskType::A, {{u"9"_s, 12}, {u"10"_s, 11}},
        sideBySideAndFrontBack},
    {"half the hall empty: one level spreads out with no neighbour at all", 30, 6, DeskType::B, {{u"12"_s, 9}},
        everyKind},
};

INSTANTIATE_TEST_SUITE_P(Halls, NeighbourRule, ::testing::ValuesIn(perfectCases));

TEST(SeatArrangement, TellsHowFarItIsFromTheBound)
{
    // Three students of one level in a 2 x 2 room: any three seats hold a
    // desk-mate, a front/back and a diagonal pair (1000 + 100 + 1); the
    // bound sees the first two but not that the diagonal comes with them.
    const DeskLayout room(4, 2, DeskType::A);
    const SeatArrangement arrangement = arrangeSeats(room, {u"9"_s, u"9"_s, u"9"_s, QString()});
    EXPECT_EQ(arrangement.cost, 1101);
    EXPECT_EQ(arrangement.lowerBound, 1100);
    EXPECT_FALSE(arrangement.perfect());
}

TEST(SeatArrangement, SpreadsOutIntoEmptySeats)
{
    // Two students of one level in a 2 x 2 room always touch; diagonally at best.
    const DeskLayout room(4, 2, DeskType::A);
    const QStringList students = {u"9#1"_s, u"9#2"_s, QString(), QString()};
    const SeatArrangement arrangement = arrangeSeats(room, levelsOf(students));
    EXPECT_TRUE(arrangement.perfect());
    const NeighbourCounts counts = auditHall(room, levelsOf(moved(students, arrangement)));
    EXPECT_EQ(counts.sameLevelOf(Kind::Diagonal), 1);
    EXPECT_EQ(counts.totalSameLevel(), 1);
}

TEST(SeatArrangement, IsTheSameForTheSameSeatingAndNeverWorse)
{
    const DeskLayout layout(30, 6, DeskType::B);
    const QStringList students = inTurns({{u"9"_s, 20}, {u"10"_s, 7}}, 30);
    const SeatArrangement first = arrangeSeats(layout, levelsOf(students));
    const SeatArrangement second = arrangeSeats(layout, levelsOf(students));
    EXPECT_EQ(first.fromSeat, second.fromSeat);
    EXPECT_GE(first.cost, first.lowerBound);
    const auto weight = [](const NeighbourCounts &c) {
        qint64 w = 0;
        for (Kind kind : everyKind)
            w += qint64(neighbourWeight(kind)) * c.sameLevelOf(kind);
        return w;
    };
    EXPECT_EQ(weight(auditHall(layout, levelsOf(moved(students, first)))), first.cost);
    EXPECT_LE(first.cost, weight(auditHall(layout, levelsOf(students))));
}

TEST(SeatArrangement, LeavesSeatsWithoutADeskAlone)
{
    // Three seats given to a hall of two: the third has no desk.
    const SeatArrangement arrangement = arrangeSeats(DeskLayout(2, 2, DeskType::B), {u"9"_s, u"9"_s, u"10"_s});
    EXPECT_EQ(arrangement.fromSeat.size(), 3);
    EXPECT_EQ(arrangement.fromSeat[2], 2);
}

} // namespace
