/*
 * Checks the wizard's calculations that need neither window nor database: ordering the levels by
 * students left, grouping classes into levels, planning placeholders for spare seats, and building
 * captions and class names. The two table-driven suites feed small lists of counts to one function
 * each and compare the resulting order or numbers.
 */
#include "distribution/WizardCaptions.h"
#include "distribution/WizardLevels.h"
#include "distribution/WizardPlaceholders.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::distribution;

namespace {

QList<RunLevel> levelsLeft(const QList<std::pair<QString, qint64>> &entries)
{
    QList<RunLevel> levels;
    for (const auto &[level, left] : entries) {
        RunLevel l;
        l.level = level;
        l.left = left;
        l.branches = {u"A"_s};
        levels.append(l);
    }
    return levels;
}

QStringList order(const QList<RunLevel> &levels)
{
    QStringList out;
    for (const RunLevel &l : levels)
        out << l.level;
    return out;
}

// One row of the table below. GoogleTest finds the PrintTo() overload through the namespace of
// this type and prints the reason instead of raw bytes when a case fails.
struct ReorderCase
{
    const char *why;
    QList<std::pair<QString, qint64>> levels;
    QStringList expected;
};

void PrintTo(const ReorderCase &c, std::ostream *os)
{
    *os << c.why;
}

class ReorderTest : public ::testing::TestWithParam<ReorderCase>
{
};

TEST_P(ReorderTest, MostStudentsLeftComeFirst)
{
    QList<RunLevel> levels = levelsLeft(GetParam().levels);
    orderRunLevels(levels);
    EXPECT_EQ(order(levels), GetParam().expected);
}

// The last case can be followed by comparing each place with all later ones and swapping when the
// later count is larger. From 9:1, 10:2, 11:1, 12:3 the first place ends with 12 and leaves 9, 11,
// 10 behind it; the second place then swaps 9 with 10, giving 12, 10, 11, 9.
INSTANTIATE_TEST_SUITE_P(Levels, ReorderTest,
    ::testing::Values(
        ReorderCase{"already in order", {{u"9"_s, 5}, {u"10"_s, 2}, {u"11"_s, 1}}, {u"9"_s, u"10"_s, u"11"_s}},
        ReorderCase{"reversed", {{u"9"_s, 1}, {u"10"_s, 2}, {u"11"_s, 3}}, {u"11"_s, u"10"_s, u"9"_s}},
        ReorderCase{
            "equal counts keep their order", {{u"9"_s, 2}, {u"10"_s, 2}, {u"11"_s, 2}}, {u"9"_s, u"10"_s, u"11"_s}},
        // Exchanging pairs is no stable sort: 9 and 11 (one left each) end up swapped.
        ReorderCase{"pairwise exchanges can turn equal counts round",
            {{u"9"_s, 1}, {u"10"_s, 2}, {u"11"_s, 1}, {u"12"_s, 3}}, {u"12"_s, u"10"_s, u"11"_s, u"9"_s}}));

TEST(RunLevels, CollectBranchesAndStudentsPerLevelInListOrder)
{
    const QList<RunLevel> levels = buildRunLevels(
        {{u"10"_s, u"B"_s, 4, 3}, {u"9"_s, u"A"_s, 3, 3}, {u"10"_s, u"A"_s, 2, 2}, {u"9"_s, u"YOK"_s, 1, 1}});
    ASSERT_EQ(levels.size(), 2);
    // Levels keep the order of their first appearance, so 10 stays before 9. The students left are
    // the sum of the fourth field, 3 + 2 = 5; the third field would give 4 + 2 = 6.
    EXPECT_EQ(levels[0].level, u"10"_s);
    EXPECT_EQ(levels[0].left, 5);
    EXPECT_EQ(levels[0].branches, (QStringList{u"B"_s, u"A"_s}));
    EXPECT_EQ(levels[1].branches, (QStringList{u"A"_s, u"YOK"_s}));
    EXPECT_EQ(levels[1].className(), u"9/A"_s);
}

struct PlaceholderCase
{
    const char *why;
    QList<WizardClass> classes;
    // Open seats that remain after every listed student has one; each becomes one placeholder.
    qint64 spare;
    QList<qint64> numbers; // ogr_no of the placeholders, in the order given
    PlaceholderNumbers stored = {}; // largest number already in a "YOK" class
};

void PrintTo(const PlaceholderCase &c, std::ostream *os)
{
    *os << c.why;
}

class PlaceholderTest : public ::testing::TestWithParam<PlaceholderCase>
{
};

// Each placeholder raises the count of its level before the next is placed. It goes to the level
// just after the last drop in the counts, or to the first level when there is no drop.
TEST_P(PlaceholderTest, SpareSeatsGoJustAfterTheLastDropInTheCounts)
{
    const PlaceholderPlan plan = planPlaceholders(GetParam().classes, GetParam().spare, GetParam().stored);
    EXPECT_TRUE(plan.refusal.isEmpty());
    QList<qint64> numbers;
    for (const Placeholder &p : plan.students)
        numbers << p.studentNumber;
    EXPECT_EQ(numbers, GetParam().numbers);
}

// Numbers are the level times 1000 plus a running number. For 5, 5, 5 with four spare seats the
// counts go 6, 5, 5, then 6, 6, 5, then 6, 6, 6, then 7, 6, 6, which gives 9001, 10001, 11001,
// 9002. A larger stored number wins over the count: 10005 leads to 10006.
INSTANTIATE_TEST_SUITE_P(Levels, PlaceholderTest,
    ::testing::Values(PlaceholderCase{"the counts never drop: all to the first level",
                          {{u"9"_s, u"A"_s, 2, 2}, {u"10"_s, u"A"_s, 5, 5}}, 2, {9001, 9002}},
        PlaceholderCase{"equal counts fill one level after the other",
            {{u"9"_s, u"A"_s, 5, 5}, {u"10"_s, u"A"_s, 5, 5}, {u"11"_s, u"A"_s, 5, 5}}, 4, {9001, 10001, 11001, 9002}},
        PlaceholderCase{"no spare seat, no placeholder", {{u"9"_s, u"A"_s, 5, 5}}, 0, {}},
        PlaceholderCase{"an earlier run's 10001 is still stored in 10/YOK, not chosen: the new row goes on past it",
            {{u"9"_s, u"A"_s, 8, 8}, {u"10"_s, u"A"_s, 7, 7}}, 1, {10002}, {{u"10/YOK"_s, 10001}}},
        PlaceholderCase{"a chosen 10/YOK whose numbers run ahead of its count", {{u"10"_s, u"YOK"_s, 1, 1}}, 2,
            {10006, 10007}, {{u"10/YOK"_s, 10005}}}));

TEST(Placeholders, ALevelThatIsNoNumberIsRefusedByName)
{
    // The placeholder number is derived from the level, so a level that is text yields a refusal
    // and no partial list.
    const PlaceholderPlan plan = planPlaceholders({{u"HAZIRLIK"_s, u"A"_s, 2, 2}}, 1);
    EXPECT_TRUE(plan.refusal.contains(u"\"HAZIRLIK\""_s)) << plan.refusal.toStdString();
    EXPECT_TRUE(plan.students.isEmpty());
}

TEST(LevelCaptions, AddAndRemoveButtonsAndCountLabelsNameTheLevel)
{
    EXPECT_EQ(addLevelCaption(u"9"_s), u"9. Sınıfları Ekle >"_s);
    EXPECT_EQ(removeLevelCaption(u"10"_s), u"< 10. Sınıfları Çıkart"_s);
    EXPECT_EQ(levelCountCaption(u"11"_s), u"11. Sınıf Öğrenci Sayısı :"_s);
}

TEST(WizardClass, NameJoinsLevelAndBranch)
{
    EXPECT_EQ((WizardClass{u"9"_s, u"A"_s}).name(), u"9/A"_s);
    // A stored name without "/" is all branch: joined back it gains a leading "/".
    EXPECT_EQ((WizardClass{u""_s, u"Kütüphane"_s}).name(), u"/Kütüphane"_s);
}

} // namespace
