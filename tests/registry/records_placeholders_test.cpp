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
    db.store().exec(u"create trigger refuse_502 before insert on ogrenciler when new.ogr_no = 502 "
                    "begin select raise(abort, 'disk dolu'); end"_s);

    EXPECT_ANY_THROW(addPlaceholders(db.store(), u"9/A"_s, u"3"_s, u"500"_s));
    EXPECT_EQ(db.count(u"ogrenciler"_s), 1);
    EXPECT_FALSE(db.store().inTransaction());
}
