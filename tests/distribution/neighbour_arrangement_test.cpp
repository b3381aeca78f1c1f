/*
 * Tests the arrangement that seats students so that neighbours of one level are avoided as far as
 * possible. One level per student goes in, one place per student comes out, and the audit then
 * counts the same-level pairs anew. Larger halls are held against the lower bound that the
 * arrangement reports, small ones against a search through every seating, which also shows that
 * the bound is exact there. The remaining tests cover spare seats, seats out of use, repeatable
 * results and keeping students away from where they sat before.
 */
#include "NeighbourDrawing.h"
#include "QStringPrinter.h"
#include "distribution/DistributionArrangement.h"
#include "distribution/SeatingRotation.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::distribution;
using korvel::rooms::DeskLayout;
using korvel::rooms::DeskType;

namespace {

using Kind = NeighbourKind;
using Counts = std::array<int, neighbourKindCount>;

// As the run hands them over: the levels in turn, each level's students
// numbered in their seating order ("9#1").
QStringList inTurns(const QList<std::pair<QString, int>> &levels)
{
    QList<int> left;
    int total = 0;
    for (const auto &[level, count] : levels) {
        left << count;
        total += count;
    }
    QList<int> given(levels.size(), 0);
    QStringList students;
    // i counts turns, not students: a level with nobody left is passed over and its turn adds
    // nothing. 9 with 2 students and 10 with 1 give 9#1, 10#1, 9#2. Without any level total is 0
    // and the body never runs, so the modulo cannot divide by zero.
    for (int i = 0; students.size() < total; ++i) {
        const int l = i % int(levels.size());
        if (left[l] > 0) {
            --left[l];
            students << levels[l].first + u'#' + QString::number(++given[l]);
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

QList<HallSeats> hallsOf(const QList<DeskLayout> &layouts)
{
    QList<HallSeats> halls;
    for (const DeskLayout &layout : layouts)
        halls.append({u"Salon %1"_s.arg(halls.size() + 1), layout, seatsUpTo(layout.capacity())});
    return halls;
}

// The level on each seat of each hall after the arrangement.
QList<QStringList> seatedLevels(
    const QList<HallSeats> &halls, const QStringList &students, const DistributionArrangement &a)
{
    QList<QStringList> byHall(halls.size());
    // Seats without a student stay empty texts, which must not count as a shared level: eight
    // students in a 37-seat hall are expected to have no pairs at all.
    for (int h = 0; h < halls.size(); ++h)
        byHall[h].resize(halls[h].layout->capacity());
    for (int s = 0; s < students.size(); ++s)
        byHall[a.placeOf[s].hall][a.placeOf[s].seat - 1] = levelsOf({students[s]}).first();
    return byHall;
}

// Counted with the audit, hall by hall.
Counts auditedPairs(const QList<HallSeats> &halls, const QList<QStringList> &levels)
{
    NeighbourCounts total;
    for (int h = 0; h < halls.size(); ++h)
        total += auditHall(*halls[h].layout, levels[h]);
    return total.sameLevel;
}

QString drawing(const QList<HallSeats> &halls, const QList<QStringList> &levels)
{
    QStringList lines;
    for (int h = 0; h < halls.size(); ++h)
        lines << drawingOf(*halls[h].layout, levels[h]) << QString();
    return lines.join(u'\n');
}

struct RuleCase
{
    const char *why;
    QList<DeskLayout> halls;
    QList<std::pair<QString, int>> levels;
    QList<Kind> noneOf;
    // False where only the kinds in noneOf are demanded and the pairs that remain may exceed the
    // bound.
    bool reachesTheBound = true;
};

void PrintTo(const RuleCase &c, std::ostream *os)
{
    *os << c.why;
}

class NeighbourRule : public ::testing::TestWithParam<RuleCase>
{
};

TEST_P(NeighbourRule, HoldsWhereItCanAndReachesTheBound)
{
    const RuleCase &c = GetParam();
    const QList<HallSeats> halls = hallsOf(c.halls);
    const QStringList students = inTurns(c.levels);
    const DistributionArrangement arrangement = arrangeDistribution(halls, levelsOf(students));
    const QList<QStringList> levels = seatedLevels(halls, students, arrangement);
    const Counts pairs = auditedPairs(halls, levels);

    for (Kind kind : c.noneOf)
        EXPECT_EQ(pairs[int(kind)], 0) << "kind " << int(kind) << "\n" << drawing(halls, levels).toStdString();
    // The figures the arrangement reports must agree with a fresh count on the finished seating,
    // or the comparison with the bound below would prove nothing about the seats.
    EXPECT_EQ(arrangement.sameLevel, pairs);
    if (c.reachesTheBound) {
        EXPECT_EQ(arrangement.sameLevel, arrangement.lowerBound) << drawing(halls, levels).toStdString();
    }

    // The sort works on a copy, because placeOf is read by student index further down. unique
    // compares only adjacent entries, so a seat given twice is found only after sorting.
    QList<SeatPlace> places = arrangement.placeOf;
    std::sort(places.begin(), places.end(),
        [](const SeatPlace &a, const SeatPlace &b) { return std::tie(a.hall, a.seat) < std::tie(b.hall, b.seat); });
    EXPECT_EQ(std::unique(places.begin(), places.end()), places.end()) << "one student a seat";
    // Each level's students keep their order over the level's seats.
    for (int s = 0; s + 1 < students.size(); ++s) {
        for (int t = s + 1; t < students.size(); ++t) {
            if (levelsOf({students[s]}) != levelsOf({students[t]}))
                continue;
            // Within a level, s before t means the lower number, and that student must sit in an
            // earlier hall or on a lower seat of the same hall.
            const SeatPlace &a = arrangement.placeOf[s];
            const SeatPlace &b = arrangement.placeOf[t];
            EXPECT_LT(std::tie(a.hall, a.seat), std::tie(b.hall, b.seat)) << students[s].toStdString();
        }
    }
}

// Both lists must stay above ruleCases: objects at this level are initialised in the order of
// their definition, and the cases copy these lists.
const QList<Kind> sideBySideAndFrontBack = {Kind::DeskMate, Kind::AcrossAisle, Kind::FrontBack};
const QList<Kind> everyKind = {Kind::DeskMate, Kind::AcrossAisle, Kind::FrontBack, Kind::Diagonal};

// In the first case all 30 students would fit in one hall, but 18 of level 9 on its 15 double
// desks make at least 3 desk-mate pairs. A checkerboard of 5 rows by 6 gives each level 3 seats a
// row, so 15/15 fits exactly; its diagonals share a level, hence only three kinds are demanded. In
// the 23-seat hall one colour gets 3, 2, 3, 2 and 2 seats, which is 12, and the other gets 11.
const RuleCase ruleCases[] = {
    {"two levels 18/12 over two 30-seat halls: only by moving students to the second hall",
        {DeskLayout(30, 6, DeskType::A), DeskLayout(30, 6, DeskType::A)}, {{u"9"_s, 18}, {u"10"_s, 12}}, everyKind},
    {"a 37-seat hall holding 8 students of one level", {DeskLayout(37, 6, DeskType::A)}, {{u"12"_s, 8}}, everyKind},
    {"a 37-seat hall of eight a row holding 8 students of one level", {DeskLayout(37, 8, DeskType::B)}, {{u"12"_s, 8}},
        everyKind},
    {"two levels 15/15, type A: the checkerboard", {DeskLayout(30, 6, DeskType::A)}, {{u"9"_s, 15}, {u"10"_s, 15}},
        sideBySideAndFrontBack},
    {"two levels 15/15, type B: the checkerboard", {DeskLayout(30, 6, DeskType::B)}, {{u"9"_s, 15}, {u"10"_s, 15}},
        sideBySideAndFrontBack},
    {"three equal levels, six a row, type A", {DeskLayout(30, 6, DeskType::A)},
        {{u"9"_s, 10}, {u"10"_s, 10}, {u"11"_s, 10}}, sideBySideAndFrontBack},
    {"four equal levels, four a row: each 2 x 2 block holds all four", {DeskLayout(32, 4, DeskType::B)},
        {{u"9"_s, 8}, {u"10"_s, 8}, {u"11"_s, 8}, {u"12"_s, 8}}, everyKind},
    {"two levels in a hall with an odd row and a short last row", {DeskLayout(23, 5, DeskType::A)},
        {{u"9"_s, 12}, {u"10"_s, 11}}, sideBySideAndFrontBack},
    {"unequal levels in halls of different shapes",
        {DeskLayout(24, 4, DeskType::A), DeskLayout(42, 7, DeskType::B), DeskLayout(35, 5, DeskType::A)},
        {{u"9"_s, 30}, {u"10"_s, 28}, {u"11"_s, 25}, {u"12"_s, 12}}, sideBySideAndFrontBack, false},
};

INSTANTIATE_TEST_SUITE_P(Halls, NeighbourRule, ::testing::ValuesIn(ruleCases));

// Every seating of small halls, the best by what matters first: desk-mates,
// then front/back, then across the aisle, then diagonals.
Counts bestByBruteForce(const QList<HallSeats> &halls, const QList<int> &sizes)
{
    QList<std::pair<int, int>> seats; // hall, seat
    for (int h = 0; h < halls.size(); ++h) {
        for (int seat : halls[h].seats)
            seats.append({h, seat});
    }
    std::optional<Counts> best;
    QList<int> colours(seats.size(), 0);
    // Decides seat after seat, with colour 0 for an empty seat and 1 upwards for the levels; a
    // std::function lets the lambda call itself. The work can grow towards (levels + 1) to the
    // power of the seats, such as 5^8 = 390625 for four levels on eight seats, so only very small
    // halls are practical.
    std::function<void(int, QList<int>)> place = [&](int at, QList<int> left) {
        if (at == seats.size()) {
            // Every seat is decided but some student has none, so this is not a complete seating.
            if (std::any_of(left.begin(), left.end(), [](int n) { return n > 0; }))
                return;
            QList<QStringList> levels(halls.size());
            for (int h = 0; h < halls.size(); ++h)
                levels[h].resize(halls[h].layout->capacity());
            for (int i = 0; i < seats.size(); ++i) {
                if (colours[i] > 0)
                    levels[seats[i].first][seats[i].second - 1] = QString::number(colours[i]);
            }
            const Counts counts = auditedPairs(halls, levels);
            // Arrays compare element by element from the front, so {0, 4, 0, 9} beats {1, 0, 0,
            // 0}. The values of NeighbourKind must therefore run in the order of importance.
            if (!best || counts < *best)
                best = counts;
            return;
        }
        for (int colour = 0; colour <= sizes.size(); ++colour) {
            if (colour > 0 && left[colour - 1] == 0)
                continue;
            // Later tries overwrite this entry, so it needs no reset; the count in left is put
            // back below, because the next colour is tried with the same list.
            colours[at] = colour;
            if (colour > 0)
                --left[colour - 1];
            place(at + 1, left);
            if (colour > 0)
                ++left[colour - 1];
        }
    };
    place(0, sizes);
    // Holds a value only if some seating takes in every student, so the sizes of a case must not
    // add up to more than its seats.
    return *best;
}

struct SmallCase
{
    const char *why;
    QList<DeskLayout> halls;
    QList<int> sizes;
};

void PrintTo(const SmallCase &c, std::ostream *os)
{
    *os << c.why;
}

class LowerBound : public ::testing::TestWithParam<SmallCase>
{
};

TEST_P(LowerBound, IsTheBestThatCanBeDone)
{
    const SmallCase &c = GetParam();
    const QList<HallSeats> halls = hallsOf(c.halls);
    QStringList levels;
    for (int l = 0; l < c.sizes.size(); ++l) {
        for (int i = 0; i < c.sizes[l]; ++i)
            levels << QString::number(l + 1);
    }
    const Counts best = bestByBruteForce(halls, c.sizes);
    const DistributionArrangement arrangement = arrangeDistribution(halls, levels);
    EXPECT_EQ(arrangement.lowerBound, best);
    EXPECT_EQ(arrangement.sameLevel, best);
}

// In the 2 x 3 room with levels 3/3 only the checkerboard avoids desk-mates and front/back pairs.
// Its two 2 x 2 blocks have two matching diagonals each, so the best is 4 diagonal pairs. In the
// last case two students take the ends of the row of three and one goes to the other room, which
// leaves no pair.
const SmallCase smallCases[] = {
    {"three of one level in a 2 x 2 room: a desk-mate, a front/back and a diagonal", {DeskLayout(4, 2, DeskType::A)},
        {3}},
    {"two of one level in a 2 x 2 room: diagonally at best", {DeskLayout(4, 2, DeskType::A)}, {2}},
    {"a full 2 x 3 room of two levels 3/3", {DeskLayout(6, 2, DeskType::B)}, {3, 3}},
    {"two 2 x 2 rooms, two levels 3/3 and two spare seats",
        {DeskLayout(4, 2, DeskType::A), DeskLayout(4, 2, DeskType::B)}, {3, 3}},
    {"four levels 2/2/2/2 in a 2 x 4 room", {DeskLayout(8, 4, DeskType::B)}, {2, 2, 2, 2}},
    {"one row of four and a room of 2 x 2, levels 4/3", {DeskLayout(4, 4, DeskType::B), DeskLayout(4, 2, DeskType::A)},
        {4, 3}},
    {"a short last row, three levels 3/2/2", {DeskLayout(7, 3, DeskType::A)}, {3, 2, 2}},
    {"two 2 x 2 rooms, one level of three: one diagonal at best",
        {DeskLayout(4, 2, DeskType::B), DeskLayout(4, 2, DeskType::A)}, {3}},
    {"a 2 x 2 room and a row of three, one level of three",
        {DeskLayout(4, 2, DeskType::B), DeskLayout(3, 3, DeskType::B)}, {3}},
};

INSTANTIATE_TEST_SUITE_P(SmallHalls, LowerBound, ::testing::ValuesIn(smallCases));

TEST(DistributionArrangement, LeavesSpareSeatsAtTheEndWhenTheRuleAllows)
{
    // Four levels of 8 fill the first hall with no neighbour of one level
    // at all, so the second hall is not needed.
    const QList<HallSeats> halls = hallsOf({DeskLayout(32, 4, DeskType::B), DeskLayout(32, 4, DeskType::B)});
    const DistributionArrangement arrangement
        = arrangeDistribution(halls, levelsOf(inTurns({{u"9"_s, 8}, {u"10"_s, 8}, {u"11"_s, 8}, {u"12"_s, 8}})));
    EXPECT_EQ(arrangement.sameLevel, Counts{});
    EXPECT_TRUE(std::all_of(
        arrangement.placeOf.begin(), arrangement.placeOf.end(), [](const SeatPlace &p) { return p.hall == 0; }));
}

TEST(DistributionArrangement, TakesOnlyTheUsableSeats)
{
    // Every other desk of a 30-seat hall: the odd seats of a type B hall of six.
    HallSeats hall{u"Salon 1"_s, DeskLayout(30, 6, DeskType::B), {}};
    for (int seat = 1; seat <= 30; seat += 2)
        hall.seats << seat;
    const DistributionArrangement arrangement
        = arrangeDistribution({hall}, levelsOf(inTurns({{u"9"_s, 8}, {u"10"_s, 6}})));
    for (const SeatPlace &p : arrangement.placeOf)
        EXPECT_EQ(p.seat % 2, 1) << p.seat;
}

TEST(DistributionArrangement, IsTheSameForTheSameRun)
{
    const QList<HallSeats> halls = hallsOf({DeskLayout(30, 6, DeskType::A), DeskLayout(28, 6, DeskType::B)});
    const QStringList levels = levelsOf(inTurns({{u"9"_s, 25}, {u"10"_s, 20}, {u"11"_s, 8}}));
    EXPECT_EQ(arrangeDistribution(halls, levels).placeOf, arrangeDistribution(halls, levels).placeOf);
}

TEST(DistributionArrangement, MovesEveryStudentAwayFromTheEarlierSitting)
{
    const QList<HallSeats> halls
        = hallsOf({DeskLayout(30, 6, DeskType::A), DeskLayout(30, 6, DeskType::B), DeskLayout(24, 4, DeskType::A)});
    const QStringList students = inTurns({{u"9"_s, 30}, {u"10"_s, 26}, {u"11"_s, 20}});
    const DistributionArrangement first = arrangeDistribution(halls, levelsOf(students));

    QList<SeatedStudent> before;
    for (int s = 0; s < students.size(); ++s)
        before.append({students[s], halls[first.placeOf[s].hall].name, first.placeOf[s].seat});
    const HallPairs pairsOf = [&halls](const QString &name) {
        for (const HallSeats &h : halls) {
            if (h.name == name)
                return neighbourPairs(*h.layout);
        }
        return QList<NeighbourPair>();
    };
    EarlierSitting earlier;
    QHash<QString, int> indexAt; // "hall seat" -> student
    for (int s = 0; s < students.size(); ++s) {
        earlier.places.append(EarlierPlace{before[s].hall, before[s].seat});
        // The seat number is what follows the last blank, so keys stay distinct although the hall
        // names contain a blank themselves.
        indexAt.insert(before[s].hall + u' ' + QString::number(before[s].seat), s);
    }
    earlier.neighbours.resize(students.size());
    for (const HallSeats &h : halls) {
        for (const NeighbourPair &pair : pairsOf(h.name)) {
            // An empty seat gives -1; the usual default of 0 would name the first student.
            const int a = indexAt.value(h.name + u' ' + QString::number(pair.first), -1);
            const int b = indexAt.value(h.name + u' ' + QString::number(pair.second), -1);
            if (a >= 0 && b >= 0) {
                earlier.neighbours[a] << b;
                earlier.neighbours[b] << a;
            }
        }
    }

    const DistributionArrangement second = arrangeDistribution(halls, levelsOf(students), &earlier);
    EXPECT_EQ(second.sameLevel, first.sameLevel) << "the exam rule comes first";
    QList<SeatedStudent> after;
    for (int s = 0; s < students.size(); ++s)
        after.append({students[s], halls[second.placeOf[s].hall].name, second.placeOf[s].seat});
    const RotationFigures figures = compareSeatings(before, after, pairsOf);
    EXPECT_EQ(figures.inBoth, students.size());
    // 84 seats for 76 students leave 8 free, and the test expects that to be enough for everyone
    // to change hall and meet no earlier neighbour again.
    EXPECT_EQ(figures.sameSeat, 0);
    EXPECT_EQ(figures.sameHall, 0);
    EXPECT_EQ(figures.sameNeighbour, 0);
}

} // namespace
