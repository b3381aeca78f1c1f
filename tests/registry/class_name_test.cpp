#include "registry/ClassName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::registry;

namespace {

TEST(ClassName, LevelBranchAndGradeOfEveryFormTheDataTakes)
{
    const struct
    {
        QString name;
        QString level;
        QString branch;
        QString levelOrName;
        int grade;
    } cases[] = {
        {u"9/A"_s, u"9"_s, u"A"_s, u"9"_s, 9},
        {u"10/B"_s, u"10"_s, u"B"_s, u"10"_s, 10},
        {u"12/AB"_s, u"12"_s, u"AB"_s, u"12"_s, 12},
        {u"11/YOK"_s, u"11"_s, u"YOK"_s, u"11"_s, 11}, // a level's placeholders
        {u"10/9"_s, u"10"_s, u"9"_s, u"10"_s, 10}, // a digit in the branch is no grade
        {u"09/A"_s, u"09"_s, u"A"_s, u"09"_s, 9}, // the grade is the level's number
        {u"HAZIRLIK/A"_s, u"HAZIRLIK"_s, u"A"_s, u"HAZIRLIK"_s, 0},
        {u"Hazırlık/A"_s, u"Hazırlık"_s, u"A"_s, u"Hazırlık"_s, 0},
        {u"HAZ/A"_s, u"HAZ"_s, u"A"_s, u"HAZ"_s, 0},
        {u"HAZIRLIK/B/2"_s, u"HAZIRLIK"_s, u"B/2"_s, u"HAZIRLIK"_s, 0}, // split at the first "/"
        {u"8/A"_s, u"8"_s, u"A"_s, u"8"_s, 0},
        {u"13/A"_s, u"13"_s, u"A"_s, u"13"_s, 0},
        {u"19/A"_s, u"19"_s, u"A"_s, u"19"_s, 0},
        {u"9-A"_s, u""_s, u"9-A"_s, u"9-A"_s, 0}, // no "/": no level, one group of its own
        {u"9A"_s, u""_s, u"9A"_s, u"9A"_s, 0},
        {u"9/"_s, u"9"_s, u""_s, u"9"_s, 9},
        {u"/A"_s, u""_s, u"A"_s, u""_s, 0},
        {u""_s, u""_s, u""_s, u""_s, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(levelOf(c.name), c.level) << c.name.toStdString();
        EXPECT_EQ(branchOf(c.name), c.branch) << c.name.toStdString();
        EXPECT_EQ(levelOrName(c.name), c.levelOrName) << c.name.toStdString();
        EXPECT_EQ(gradeOf(c.name), c.grade) << c.name.toStdString();
        // Split and joined again, a name with "/" is itself.
        if (c.name.contains(u'/')) {
            EXPECT_EQ(joinClassName(c.level, c.branch), c.name) << c.name.toStdString();
        }
    }
}

TEST(ClassName, TheSchoolsClassOrder)
{
    // Byte order would put 10/A and 12/YOK before 9/A, and Ç after every
    // Latin letter; the two 9/A keep their order.
    QStringList names{u"HAZIRLIK/A"_s, u"10/A"_s, u"9/D"_s, u"9/Ç"_s, u"12/YOK"_s, u"9/C"_s, u"9/A"_s, u"10/İ"_s,
        u"10/I"_s, u"9/A"_s};
    sortClassNames(names);
    EXPECT_EQ(names,
        (QStringList{u"9/A"_s, u"9/A"_s, u"9/C"_s, u"9/Ç"_s, u"9/D"_s, u"10/A"_s, u"10/I"_s, u"10/İ"_s, u"12/YOK"_s,
            u"HAZIRLIK/A"_s}));
}

} // namespace
