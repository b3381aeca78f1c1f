/*
 * Checks how halls are numbered, named, stored and read back. Each test makes its own TempStore,
 * inserts halls built in memory and then asks the store about them. The place name is the key for
 * finding, refusing and deleting a hall.
 */
#include "TempStore.h"
#include "rooms/Halls.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using korvel::rooms::Hall;
using korvel::testing::TempStore;

namespace {

// Fills in the fields these tests do not care about. The number is the second argument here but
// the first field of Hall.
Hall hall(const QString &place, qint64 number)
{
    return {number, place, u"Zemin Kat"_s, u"Ana Bina"_s, 30, u"A"_s, 6};
}

TEST(Halls, NextNumberStaysFreeAfterADeletion)
{
    TempStore db;
    EXPECT_EQ(korvel::rooms::nextHallNumber(db.store()), 1);
    for (int n = 1; n <= 3; ++n)
        korvel::rooms::insertHall(db.store(), hall(u"Salon "_s + QString::number(n), n));
    korvel::rooms::deleteHalls(db.store(), {u"Salon 2"_s});
    // two halls are left; counting them would hand out 3 a second time
    EXPECT_EQ(korvel::rooms::nextHallNumber(db.store()), 4);
}

TEST(Halls, PlaceNamesAreComparedExactly)
{
    TempStore db;
    korvel::rooms::insertHall(db.store(), hall(u"Kimya Lab."_s, 1));
    korvel::rooms::insertHall(db.store(), hall(u"Müdür'ün Odası"_s, 2));

    EXPECT_EQ(korvel::rooms::findHall(db.store(), u"Müdür'ün Odası"_s)->number, 2);
    EXPECT_FALSE(korvel::rooms::findHall(db.store(), u"kimya lab."_s));
    EXPECT_FALSE(korvel::rooms::findHall(db.store(), u"Kimya Lab. "_s));
    // An empty text means the hall may be stored. The number 3 is free in both calls, so the
    // spelling of the place alone decides.
    EXPECT_TRUE(korvel::rooms::refusalToStore(db.store(), hall(u"kimya lab."_s, 3)).isEmpty());
    EXPECT_EQ(korvel::rooms::refusalToStore(db.store(), hall(u"Kimya Lab."_s, 3)),
        u"Bu Salon Yeri Daha Önce Kayıt Edilmiş!"_s);
}

TEST(Halls, AHallNeedsAPlaceName)
{
    TempStore db;
    EXPECT_FALSE(korvel::rooms::refusalToStore(db.store(), hall(u"  "_s, 1)).isEmpty());
    // The nameless place is skipped without stopping the rest, and the result counts the halls
    // stored.
    EXPECT_EQ(korvel::rooms::storeEveryPlace(db.store(), {QString(), u"Kütüphane"_s}, hall({}, 0)), 1);
    EXPECT_EQ(db.count(u"salon"_s), 1);
}

TEST(Halls, ReadBackAsStored)
{
    TempStore db;
    // No two fields hold the same value, so a pair of swapped columns would show up in the
    // comparison.
    const Hall stored{7, u"9/A"_s, u"1. Kat"_s, u"B Blok"_s, 23, u"B"_s, 5};
    korvel::rooms::insertHall(db.store(), stored);
    const auto found = korvel::rooms::findHall(db.store(), u"9/A"_s);
    ASSERT_TRUE(found);
    EXPECT_EQ(std::tie(found->number, found->place, found->floor, found->building, found->capacity, found->type,
                  found->desksPerRow),
        std::tie(stored.number, stored.place, stored.floor, stored.building, stored.capacity, stored.type,
            stored.desksPerRow));
}

} // namespace
