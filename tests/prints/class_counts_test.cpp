/*
 * Checks how class names are counted, sorted and summed by level, first on plain lists and then
 * against a temporary database. The list from countClasses goes through sortByClassName, and
 * levelTotals adds up such a sorted list by the text before the slash. The database sorts the same
 * names in snf_siralama and so serves as the reference for the order. The last test opens a
 * database read-only and expects the row already in that table to survive.
 */
#include "TempStore.h"
#include "prints/ClassCounts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::prints;
using korvel::testing::TempStore;

namespace {

QStringList repeat(const QString &className, int times)
{
    QStringList out;
    for (int i = 0; i < times; ++i)
        out.append(className);
    return out;
}

TEST(ClassCounts, CountedInOrderOfFirstAppearance)
{
    // 9/B stays ahead of 9/A because it was met first; sorting is a separate step.
    EXPECT_EQ(countClasses({u"9/B"_s, u"9/A"_s, u"9/B"_s, u"10/A"_s}),
        QList<ClassCount>({{u"9/B"_s, u"2"_s}, {u"9/A"_s, u"1"_s}, {u"10/A"_s, u"1"_s}}));
    EXPECT_EQ(countClasses({}), QList<ClassCount>({{}})) << "an empty hall keeps one empty entry";
}

TEST(ClassCounts, SortedAsTheScratchTableSortsThem)
{
    const auto sorted
        = sortByClassName(countClasses(repeat(u"9/A"_s, 12) + repeat(u"9/B"_s, 10) + repeat(u"10/A"_s, 8)));
    // Names compare as text, so 10/A comes before 9/A: the character 1 sorts below 9.
    EXPECT_EQ(sorted, QList<ClassCount>({{u"10/A"_s, u"8"_s}, {u"9/A"_s, u"12"_s}, {u"9/B"_s, u"10"_s}}));

    // the table's own order by class name is the reference
    const QList<ClassCount> mixed = countClasses(
        {u"İ/A"_s, u"Z/A"_s, u"Ç/A"_s, u"a/B"_s, u"9/A"_s, u"10/A"_s, u"HAZIRLIK"_s, u"Ş/Ü"_s, u"I/A"_s});
    TempStore db;
    // An older row goes in first: if keepInScratchTable left it there, the nine names would make a
    // count of ten.
    db.store().exec(u"insert into snf_siralama values ('eski', '3')"_s);
    keepInScratchTable(db.store(), mixed);
    EXPECT_EQ(db.count(u"snf_siralama"_s), 9) << "the table holds these counts only";
    QStringList bySort;
    for (const ClassCount &c : sortByClassName(mixed))
        bySort.append(c.className);
    EXPECT_EQ(bySort, db.store().query(u"select sinif_adi from snf_siralama order by sinif_adi"_s).firstColumn());
}

TEST(ClassCounts, LevelTotals)
{
    const QList<ClassCount> sorted = {{u"10/A"_s, u"8"_s}, {u"11/B"_s, u"2"_s}, {u"9/A"_s, u"12"_s},
        {u"9/B"_s, u"10"_s}, {u"09/C"_s, u"1"_s}, {u"HAZIRLIK/A"_s, u"4"_s}, {u"KARMA"_s, u"5"_s}};
    EXPECT_EQ(levelTotals(sorted, LevelKey::Text),
        QList<LevelTotal>({{u"10"_s, 8}, {u"11"_s, 2}, {u"9"_s, 22}, {u"09"_s, 1}, {u"HAZIRLIK"_s, 4}, {{}, 5}}))
        << "the seating sheet compares level texts; a name without / has an empty level";
    // As whole numbers 09 equals 9, so the level gets 12 + 10 + 1 = 23 instead of 22 and 1.
    EXPECT_EQ(levelTotals(sorted, LevelKey::WholeNumber),
        QList<LevelTotal>({{u"10"_s, 8}, {u"11"_s, 2}, {u"9"_s, 23}, {u"HAZIRLIK"_s, 4}, {{}, 5}}))
        << "the counted list merges 09 with 9 and still counts a level that is no number";
    // The single entry of an empty hall has no count text, which adds up as 0.
    EXPECT_EQ(levelTotals({{}}, LevelKey::Text), QList<LevelTotal>({{{}, 0}}));
}

} // namespace

TEST(ClassCounts, AReadOnlyDatabaseStillCountsAndKeepsItsScratchTable)
{
    TempStore db;
    db.store().exec(u"insert into snf_siralama values ('eski', '3')"_s);
    db.addStudent(u"9/A"_s, 1);
    auto readOnly = korvel::store::Store::open(db.store().filePath(), korvel::store::Store::OpenMode::ReadOnly);
    const auto rows = readOnly->query(u"select sinif from ogrenciler"_s);
    EXPECT_EQ(sortedClassCounts(*readOnly, rows, ScratchTable::Keep), QList<ClassCount>({{u"9/A"_s, u"1"_s}}));
    EXPECT_EQ(db.store().query(u"select sinif_adi from snf_siralama"_s).firstColumn(), QStringList{u"eski"_s});
}
