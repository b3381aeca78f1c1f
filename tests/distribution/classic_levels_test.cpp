#include "distribution/ClassicLevels.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::distribution;

namespace {

QList<ChosenClass> classes(const QStringList &names)
{
    QList<ChosenClass> list;
    for (const QString &name : names)
        list.append({name, 1, 30});
    return list;
}

QStringList keys(const QList<ClassicLevel> &levels)
{
    QStringList list;
    for (const ClassicLevel &level : levels)
        list.append(level.key);
    return list;
}

} // namespace

TEST(ClassicLevels, KeyIsEveryDigitOfTheName)
{
    const QList<std::pair<QString, QString>> cases = {
        {u"9/A"_s, u"9"_s}, {u"10/B"_s, u"10"_s}, {u"HAZIRLIK/A"_s, QString()},
        {u"1/A2"_s, u"12"_s}, // digits after the slash count too
    };
    for (const auto &[name, key] : cases)
        EXPECT_EQ(levelKey(name), key) << name.toStdString();
}

TEST(ClassicLevels, LabelListsTheKeysInOrderOfFirstAppearance)
{
    struct Case
    {
        QStringList names;
        QString label;
        int mostBranches;
    };
    const QList<Case> cases = {
        {{u"9/A"_s, u"10/A"_s, u"9/B"_s}, u"2 (9 10  )"_s, 2},
        // one level: its key, a blank, and a further blank before the parenthesis
        {{u"11/A"_s}, u"1 (11  )"_s, 1},
        // names without digits share the empty key: nothing between the blanks
        {{u"HAZIRLIK/A"_s, u"HAZIRLIK/B"_s}, u"1 (  )"_s, 2},
    };
    for (const Case &c : cases) {
        const QList<ClassicLevel> levels = buildLevels(classes(c.names));
        EXPECT_EQ(levelsLabel(levels), c.label);
        EXPECT_EQ(mostBranches(levels), c.mostBranches) << c.label.toStdString();
    }
}

TEST(ClassicLevels, LevelAddsUpItsClassesInListOrder)
{
    const QList<ClassicLevel> levels = buildLevels({{u"9/A"_s, 3, 30}, {u"10/A"_s, 2, 30}, {u"9/B"_s, 4, 25}});
    ASSERT_EQ(levels.size(), 2);
    EXPECT_EQ(levels[0].left, 7);
    ASSERT_EQ(levels[0].branches.size(), 2);
    EXPECT_EQ(levels[0].branches[1].className, u"9/B"_s);
    EXPECT_EQ(levels[0].branches[1].size, 4);
    EXPECT_EQ(levels[1].left, 2);
}

TEST(ClassicLevels, OrderPutsMostStudentsLeftFirstByExchange)
{
    struct Case
    {
        QList<int> left;
        QStringList order;
    };
    const QList<Case> cases = {
        {{1, 3, 2}, {u"b"_s, u"c"_s, u"a"_s}},
        // equal counts are never exchanged with each other ...
        {{2, 3, 3}, {u"b"_s, u"c"_s, u"a"_s}},
        // ... but an exchange with a larger one moves them past each other
        {{1, 1, 2}, {u"c"_s, u"b"_s, u"a"_s}},
    };
    for (const Case &c : cases) {
        QList<ClassicLevel> levels;
        for (qsizetype i = 0; i < c.left.size(); ++i)
            levels.append({QString(QChar(char16_t(u'a' + i))), c.left[i], 0, {}});
        orderLevels(levels);
        EXPECT_EQ(keys(levels), c.order);
    }
}
