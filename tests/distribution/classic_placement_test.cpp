/*
 * Checks how students are dealt onto seats, room by room, while levels and the classes inside them
 * take turns. Each plan goes through buildLevels and placeStudents, and the seats are flattened to
 * short texts so that a whole placement compares as one list. Plans with too few seats must end in
 * an exception carrying a set message.
 */
#include "distribution/ClassicPlacement.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::distribution;

namespace {

// "room seat: class k", one entry per seat in placement order.
QStringList seatsOf(const ClassicPlan &plan)
{
    QStringList list;
    // The list runs on from one room into the next, which is why runningNo is checked against the
    // position in the whole list and not within the room.
    const QList<ClassicSeat> seats = placeStudents(buildLevels(plan.classes), plan.roomList());
    for (qsizetype i = 0; i < seats.size(); ++i) {
        const ClassicSeat &s = seats[i];
        EXPECT_EQ(s.runningNo, i + 1);
        list.append(u"%1 %2: %3 k%4"_s.arg(s.room).arg(s.seatNo).arg(s.className).arg(s.k));
    }
    return list;
}

struct Case
{
    const char *why;
    ClassicPlan plan;
    QStringList seats;
};

} // namespace

TEST(ClassicPlacement, SeatsInTurnOfLevelsAndClasses)
{
    // In the first plan level 9 has 5 students and level 10 has 2. Room 9/A takes 9/A, 10/A and
    // then 9/B, which fills it. Room 9/B opens with 9/A k2, because 9/B was the last class taken
    // from level 9.
    const QList<Case> cases = {
        {"the worked example: the branch pointer of level 9 carries over into the next room",
            {{{u"9/A"_s, 3, 3}, {u"9/B"_s, 2, 3}, {u"10/A"_s, 2, 3}}, {u"9/A"_s, u"9/B"_s, u"10/A"_s}, {}},
            {u"9/A 1: 9/A k1"_s, u"9/A 2: 10/A k1"_s, u"9/A 3: 9/B k1"_s, u"9/B 1: 9/A k2"_s, u"9/B 2: 10/A k2"_s,
                u"9/B 3: 9/B k2"_s, u"10/A 1: 9/A k3"_s}},
        {"a level running out ends its pass; the next pass starts again at the first level",
            {{{u"9/A"_s, 3, 30}, {u"10/A"_s, 2, 30}, {u"11/A"_s, 1, 30}}, {u"9/A"_s}, {}},
            {u"9/A 1: 9/A k1"_s, u"9/A 2: 10/A k1"_s, u"9/A 3: 11/A k1"_s, u"9/A 4: 9/A k2"_s, u"9/A 5: 10/A k2"_s,
                u"9/A 6: 9/A k3"_s}},
        {"a room filled mid-pass: the next room opens at seat 1 with the reordered levels; the exchange "
         "puts 10 before 9 there, where a stable sort would not",
            {{{u"9/A"_s, 2, 2}, {u"10/A"_s, 2, 2}, {u"11/A"_s, 2, 2}}, {u"9/A"_s, u"10/A"_s, u"11/A"_s}, {}},
            {u"9/A 1: 9/A k1"_s, u"9/A 2: 10/A k1"_s, u"10/A 1: 11/A k1"_s, u"10/A 2: 10/A k2"_s, u"11/A 1: 11/A k2"_s,
                u"11/A 2: 9/A k2"_s}},
        {"an unchecked room gets nobody, but its class is seated elsewhere",
            {{{u"9/A"_s, 2, 30}, {u"9/B"_s, 2, 30}}, {u"9/B"_s}, {}},
            {u"9/B 1: 9/A k1"_s, u"9/B 2: 9/B k1"_s, u"9/B 3: 9/A k2"_s, u"9/B 4: 9/B k2"_s}},
        {"the capacity frozen into each class decides where its room ends",
            {{{u"9/A"_s, 2, 1}, {u"9/B"_s, 1, 5}}, {u"9/A"_s, u"9/B"_s}, {}},
            {u"9/A 1: 9/A k1"_s, u"9/B 1: 9/B k1"_s, u"9/B 2: 9/A k2"_s}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(seatsOf(c.plan), c.seats) << c.why;
}

TEST(ClassicPlacement, RefusesRoomsThatCannotHoldTheStudents)
{
    // Four students meet three seats in the first plan; in the second a single student meets an
    // empty room list.
    const QList<ClassicPlan> plans = {
        {{{u"9/A"_s, 4, 3}}, {u"9/A"_s}, {}},
        {{{u"9/A"_s, 1, 30}}, {}, {}},
    };
    for (const ClassicPlan &plan : plans) {
        try {
            placeStudents(buildLevels(plan.classes), plan.roomList());
            // Reached when no exception came; unlike FAIL, it lets the loop go on to the next
            // plan.
            ADD_FAILURE() << "placed past the last room";
        } catch (const std::runtime_error &error) {
            EXPECT_EQ(
                QString::fromUtf8(error.what()), u"Dağıtılacak Öğrenci Sayısı Toplam Sınıf Kapasitesinden Büyük"_s);
        }
    }
}
