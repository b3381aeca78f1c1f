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

    EXPECT_ANY_THROW(addPlaceholders(db.store(), u"9/A"_s, u"3"_s, u"500"_s));
    EXPECT_EQ(db.count(u"ogrenciler"_s), 1);
    EXPECT_FALSE(db.store().inTransaction());
}
