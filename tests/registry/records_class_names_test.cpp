/*
 * Checks the two functions that list the class names of the stored students. Both sort by level as
 * a number and then by branch in Turkish order; they differ only in whether the empty name is
 * kept.
 */
#include "TempStore.h"
#include "registry/ClassNames.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ClassNames, ListsEachClassOnceInTheOrderASchoolReadsThem)
{
    korvel::testing::TempStore db;
    // Stored out of order; byte order would put 10/A and 12/YOK before 9/A,
    // and Ç after every Latin letter.
    for (const QString &name :
        {u"HAZIRLIK/A"_s, u"10/A"_s, u"9/D"_s, u"9/Ç"_s, u"12/YOK"_s, u"9/C"_s, u"9/A"_s, u"10/A"_s, u"9/A"_s})
        db.addStudent(name, 1);

    EXPECT_EQ(korvel::registry::allClassNames(db.store()),
        (QStringList{u"9/A"_s, u"9/C"_s, u"9/Ç"_s, u"9/D"_s, u"10/A"_s, u"12/YOK"_s, u"HAZIRLIK/A"_s}));
}

TEST(ClassNames, OnlyTheEmptyNameOfStudentsWithoutAClassIsDropped)
{
    korvel::testing::TempStore db;
    db.addStudent(u"9/B"_s, 1);
    db.addStudent(u"10/A"_s, 2);
    db.addStudent(u"9/B"_s, 3);
    db.addStudent(u""_s, 4);
    db.addStudent(u" "_s, 5);
    // A name of one blank is a class of its own and stays in both lists; only the truly empty text
    // is dropped.
    EXPECT_EQ(korvel::registry::allClassNames(db.store()), (QStringList{u""_s, u" "_s, u"9/B"_s, u"10/A"_s}));
    EXPECT_EQ(korvel::registry::classNamesWithoutEmptyName(db.store()), (QStringList{u" "_s, u"9/B"_s, u"10/A"_s}));
}
