/*
 * Checks which seats of a hall can be given out, first as a plain calculation on lists, then with
 * the marks read from a store. The second test marks desks in two halls, clears one mark and
 * deletes a hall. Its steps build on each other, so their order matters.
 */
#include "QStringPrinter.h"
#include "TempStore.h"
#include "rooms/Halls.h"
#include "rooms/UsableSeats.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::rooms;

namespace {

TEST(UsableSeats, DesksOutOfUseAndSpacing)
{
    const struct
    {
        const char *why;
        int seats;
        QList<int> outOfUse;
        SeatSpacing spacing;
        QList<int> usable;
    } cases[] = {
        {"every seat", 5, {}, SeatSpacing::EverySeat, {1, 2, 3, 4, 5}},
        {"desks out of use are passed over", 6, {2, 5}, SeatSpacing::EverySeat, {1, 3, 4, 6}},
        {"every other seat, half of an even hall", 6, {}, SeatSpacing::EveryOtherSeat, {1, 3, 5}},
        {"an odd hall keeps to its half, rounded down", 7, {}, SeatSpacing::EveryOtherSeat, {1, 3, 5}},
        // Seat 1 out of use: seat 2 is taken, and the gap follows it.
        {"spacing starts after a desk out of use", 8, {1}, SeatSpacing::EveryOtherSeat, {2, 4, 6, 8}},
        {"two desks out of use in a row", 8, {3, 4}, SeatSpacing::EveryOtherSeat, {1, 5, 7}},
        {"an empty hall", 0, {}, SeatSpacing::EveryOtherSeat, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(usableSeats(c.seats, c.outOfUse, c.spacing), c.usable);
    }
}

TEST(UsableSeats, MarksAreKeptPerHallAndGoWithTheHall)
{
    korvel::testing::TempStore db;
    insertHall(db.store(), {1, u"Kütüphane"_s, {}, {}, 30, u"A"_s, 6});
    insertHall(db.store(), {2, u"9/A"_s, {}, {}, 30, u"A"_s, 6});
    setDeskOutOfUse(db.store(), u"Kütüphane"_s, 7, true);
    setDeskOutOfUse(db.store(), u"Kütüphane"_s, 3, true);
    // Marking a desk twice must leave one mark. Desk 7 was marked before 3, yet the list comes
    // back in ascending order.
    setDeskOutOfUse(db.store(), u"Kütüphane"_s, 3, true);
    setDeskOutOfUse(db.store(), u"9/A"_s, 1, true);
    EXPECT_EQ(desksOutOfUse(db.store(), u"Kütüphane"_s), (QList<int>{3, 7}));
    EXPECT_EQ(usableSeats(db.store(), u"Kütüphane"_s, 8, SeatSpacing::EverySeat), (QList<int>{1, 2, 4, 5, 6, 8}));

    setDeskOutOfUse(db.store(), u"Kütüphane"_s, 7, false);
    EXPECT_EQ(desksOutOfUse(db.store(), u"Kütüphane"_s), (QList<int>{3}));

    deleteHalls(db.store(), {u"Kütüphane"_s});
    EXPECT_EQ(desksOutOfUse(db.store(), u"Kütüphane"_s), QList<int>());
    EXPECT_EQ(desksOutOfUse(db.store(), u"9/A"_s), (QList<int>{1}));
    EXPECT_EQ(db.count(u"salon"_s), 1);
}

} // namespace
