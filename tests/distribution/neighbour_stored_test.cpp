/*
 * Checks the audit and the comparison of distributions as read back from the store. The fixture
 * gives each test a fresh store with one defined hall of four seats, and the tests write seated
 * rows straight into `tablo` instead of running a distribution. The hall's layout supplies the
 * neighbours, and the rows supply who sits where.
 */
#include "TempStore.h"
#include "distribution/DistributionAudit.h"
#include "rooms/Halls.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::distribution;
using korvel::testing::TempStore;

namespace {

using Kind = NeighbourKind;

class StoredAuditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One row of two desk pairs, type B: 1 2 | 3 4.
        korvel::rooms::insertHall(db.store(), {1, u"Kütüphane"_s, u"Zemin Kat"_s, u"Ana Bina"_s, 4, u"B"_s, 4});
    }

    // Adds one seated row, with the seat number in both `sira_no` and `yer_no`. The running number
    // goes up with each call, across distributions too, so the order of the calls is the seating
    // order.
    void seat(const QString &dagitim, const QString &hall, int seat, const QString &sinif, qint64 ogrNo,
        const QString &name = u"AD SOYAD"_s)
    {
        db.store().exec(u"insert into tablo (sinif, sira_no, dagitim_no, dagitim_adi, salon, ogr_no, ogr_adi, yer_no) "
                        "values (?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {sinif, seat, ++m_running, dagitim, hall, ogrNo, name, seat});
    }

    TempStore db;
    int m_running = 0;
};

TEST_F(StoredAuditTest, AuditsEveryHallInSeatingOrder)
{
    seat(u"Birinci"_s, u"Kütüphane"_s, 1, u"9/A"_s, 1);
    seat(u"Birinci"_s, u"Kütüphane"_s, 2, u"9/B"_s, 2); // desk-mate of one level
    seat(u"Birinci"_s, u"Kütüphane"_s, 3, u"9/YOK"_s, 9001, u"BOŞ BOŞ"_s); // breaks the aisle pair
    seat(u"Birinci"_s, u"Kütüphane"_s, 4, u"10/A"_s, 3);
    seat(u"Birinci"_s, u"9/C"_s, 1, u"10/A"_s, 4); // a classroom, not a hall
    seat(u"İkinci"_s, u"Kütüphane"_s, 1, u"9/A"_s, 1);

    const QList<HallAudit> audits = auditDistribution(db.store(), u"Birinci"_s);
    ASSERT_EQ(audits.size(), 2);
    // The hall seated first comes first; sorted by name, 9/C would lead.
    EXPECT_EQ(audits[0].hall, u"Kütüphane"_s);
    EXPECT_TRUE(audits[0].laidOut);
    // Four rows of this distribution lie in the hall, but the placeholder in seat 3 is no student.
    EXPECT_EQ(audits[0].students, 3);
    EXPECT_EQ(audits[0].counts.sameLevelOf(Kind::DeskMate), 1);
    EXPECT_EQ(audits[0].counts.occupiedOf(Kind::AcrossAisle), 0);
    EXPECT_EQ(audits[1].hall, u"9/C"_s);
    // A room without a stored hall has no layout to find neighbours in, yet it is still listed
    // with its students.
    EXPECT_FALSE(audits[1].laidOut);
    EXPECT_EQ(audits[1].students, 1);
}

TEST_F(StoredAuditTest, ComparesTwoSittings)
{
    seat(u"Birinci"_s, u"Kütüphane"_s, 1, u"9/A"_s, 1);
    seat(u"Birinci"_s, u"Kütüphane"_s, 2, u"9/A"_s, 2);
    seat(u"Birinci"_s, u"Kütüphane"_s, 3, u"10/A"_s, 1); // a number of 9/A again, in another class
    seat(u"İkinci"_s, u"Kütüphane"_s, 1, u"9/A"_s, 2);
    seat(u"İkinci"_s, u"Kütüphane"_s, 2, u"9/A"_s, 1); // the two desk-mates swapped
    seat(u"İkinci"_s, u"Kütüphane"_s, 3, u"10/A"_s, 1);

    const RotationFigures figures = compareDistributions(db.store(), u"Birinci"_s, u"İkinci"_s);
    EXPECT_EQ(figures.inBoth, 3);
    EXPECT_EQ(figures.sameHall, 3);
    // Only 10/A 1 stays, in seat 3. Matching on the number alone would confuse this student with
    // 9/A 1.
    EXPECT_EQ(figures.sameSeat, 1);
    EXPECT_EQ(figures.sameNeighbour, 2); // 10/A 1 now sits across the aisle from the other 9/A student
}

} // namespace
