/*
 * Checks how placeholder students, whose name and surname are both "BOŞ", are added and
 * recognised. addPlaceholders writes a run of them in one transaction; two functions and a query
 * condition recognise them by separate texts, by the joined text of a seat and in SQL, and have to
 * agree.
 */
#include "StoreFaults.h"
#include "TempStore.h"
#include "registry/Placeholders.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using korvel::registry::addPlaceholders;

TEST(Placeholders, ARunStoppedHalfWayLeavesNoneOfItsRows)
{
    korvel::testing::TempStore db;
    db.addStudent(u"9/A"_s, 1);
    // The store refuses the third row of the run.
    korvel::testing::refuseInserts(db.store(), u"ogrenciler"_s, u"new.ogr_no = 502"_s, u"disk dolu"_s);

    // The run would be 500, 501 and 502. The last is refused, so the two rows already written must
    // go too, leaving only student 1.
    EXPECT_ANY_THROW(addPlaceholders(db.store(), u"9/A"_s, u"3"_s, u"500"_s));
    EXPECT_EQ(db.count(u"ogrenciler"_s), 1);
    EXPECT_FALSE(db.store().inTransaction());
}

TEST(Placeholders, OnlyNameAndSurnameBothBosAreAPlaceholder)
{
    const struct
    {
        QString name;
        QString surname;
        bool placeholder;
    } cases[] = {
        {u"BOŞ"_s, u"BOŞ"_s, true},
        {u"BOŞ"_s, u"YILMAZ"_s, false},
        {u"BOŞTAN"_s, u"BOŞ"_s, false}, // a real name that begins with "BOŞ"
        {u"boş"_s, u"boş"_s, false}, // texts are compared exactly
        {u"BOS"_s, u"BOS"_s, false},
        {u""_s, u""_s, false},
    };
    for (const auto &c : cases) {
        const QString seated = c.name + u' ' + c.surname; // how `tablo` keeps the name
        EXPECT_EQ(korvel::registry::isPlaceholder(c.name, c.surname), c.placeholder) << seated.toStdString();
        EXPECT_EQ(korvel::registry::isPlaceholderSeat(seated), c.placeholder) << seated.toStdString();
    }
}

TEST(Placeholders, TheQueryConditionLeavesOutWhatAddPlaceholdersWrote)
{
    korvel::testing::TempStore db;
    db.addStudent(u"9/A"_s, 1, u"BOŞ"_s, u"YILMAZ"_s);
    db.addStudent(u"9/A"_s, 2, u"BOŞTAN"_s, u"BOŞ"_s);
    // Writes 9001 and 9002, which the condition must hide. Students 1 and 2 have "BOŞ" in just one
    // column and must stay.
    addPlaceholders(db.store(), u"9/YOK"_s, u"2"_s, u"9001"_s);
    // The prefix has to match the alias `o` in the query, and the values have to be bound together
    // with the text.
    const korvel::registry::SqlCondition real = korvel::registry::notPlaceholder(u"o."_s);
    const auto rows = db.store().query(
        u"select o.ogr_no from ogrenciler o where "_s + real.text + u" order by o.ogr_no"_s, real.values);
    EXPECT_EQ(rows.firstColumn(), (QStringList{u"1"_s, u"2"_s}));
}
