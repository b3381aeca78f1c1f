/*
 * Fills the table `tablo` of a temporary store with a few placed students, reads them back through
 * the list and row functions, and deletes one distribution. Rows go in through place() alone, and
 * the numbers are chosen so that each possible sort order gives a different list. Each test runs
 * on its own fixture object, so no rows carry over from one to the next.
 */
#include "TempStore.h"
#include "distribution/DistributionDelete.h"
#include "distribution/DistributionRows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::distribution;

namespace {

class ListRows : public ::testing::Test
{
protected:
    void place(const QString &distribution, const QString &hall, const QString &className, int studentNumber,
        int seatNumber, int distributionNumber)
    {
        db.store().exec(u"insert into tablo (sinif, sira_no, dagitim_no, dagitim_adi, salon, ogr_no, ogr_adi, yer_no) "
                        "values (?, 0, ?, ?, ?, ?, ?, ?)"_s,
            {className, distributionNumber, distribution, hall, studentNumber,
                QString(u"Ö"_s + QString::number(studentNumber)), seatNumber});
    }
    korvel::testing::TempStore db;
};

TEST_F(ListRows, NamesHallsAndClasses)
{
    place(u"Zeta"_s, u"Kimya Lab."_s, u"9/A"_s, 1, 1, 1);
    place(u"Alfa"_s, u"Salon 2"_s, u"10/A"_s, 2, 1, 2);
    place(u"Alfa"_s, u"Salon 1"_s, u"9/A"_s, 3, 1, 1);
    place(u"Alfa"_s, u"Salon 1"_s, u"9/A"_s, 4, 2, 3);
    // Differs from "Alfa" in case alone, so its hall "Salon 9" must stay out of the halls listed
    // for "Alfa".
    place(u"alfa"_s, u"Salon 9"_s, u"9/A"_s, 5, 1, 1);

    EXPECT_EQ(distributionNames(db.store(), ListOrder::Ascending), QStringList({u"alfa"_s, u"Alfa"_s, u"Zeta"_s}));
    EXPECT_EQ(hallsOf(db.store(), u"Alfa"_s, ListOrder::Ascending), QStringList({u"Salon 1"_s, u"Salon 2"_s}))
        << "names are compared exactly";
    // A plain text sort would put "10/A" before "9/A".
    EXPECT_EQ(classesOf(db.store(), u"Alfa"_s), QStringList({u"9/A"_s, u"10/A"_s}));
}

TEST_F(ListRows, HallInSeatOrderOrPlacementOrder)
{
    // Seat and placement numbers run against each other: student 30 has seat 2 but number 1,
    // student 10 has seat 1 but number 2.
    place(u"D1"_s, u"S"_s, u"9/A"_s, 30, 2, 1);
    place(u"D1"_s, u"S"_s, u"9/A"_s, 10, 1, 2);
    place(u"D2"_s, u"S"_s, u"9/A"_s, 20, 3, 3);

    EXPECT_EQ(hallSeats(db.store(), u"D1"_s, u"S"_s).firstColumn(), QStringList({u"Ö10"_s, u"Ö30"_s}));
    EXPECT_EQ(hallPlacements(db.store(), u"D1"_s, u"S"_s).firstColumn(), QStringList({u"Ö30"_s, u"Ö10"_s}));
    EXPECT_EQ(hallRows(db.store(), u"D1"_s, u"S"_s).recordCount(), 2);
    EXPECT_EQ(classRows(db.store(), u"D1"_s, u"9/A"_s).textAt(0, u"ogr_no"_s), u"10"_s);
}

TEST_F(ListRows, DeleteTakesOneDistributionOnly)
{
    // The apostrophe would end the SQL text early if the name were pasted into the statement.
    place(u"D'1"_s, u"S"_s, u"9/A"_s, 1, 1, 1);
    place(u"D2"_s, u"S"_s, u"9/A"_s, 2, 1, 1);
    deleteDistribution(db.store(), u"D'1"_s);
    EXPECT_EQ(distributionNames(db.store(), ListOrder::AsStored), QStringList({u"D2"_s}));
}

} // namespace
