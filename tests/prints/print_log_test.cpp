/*
 * Checks the log of what was printed, which is kept as rows of the table yazdirma_kaydi. logPrint
 * writes one entry as one row per hall, and printedHalls and lastPrinted read those rows back by
 * kind and distribution. Each test that logs has its own temporary store, so its counts start from
 * an empty log.
 */
#include "TempStore.h"
#include "prints/PrintLog.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::prints;

namespace {

// A fixed time, so the stored text can be compared exactly.
const QDateTime morning(QDate(2027, 1, 12), QTime(9, 30));

TEST(PrintLog, OneRowPerHallAndNoHallIsOneRow)
{
    korvel::testing::TempStore db;
    logPrint(db.store(),
        {PrintKind::DoorList, u"Ortak Sınav"_s, {u"Salon 1"_s, u"Salon 2"_s}, u"Yazıcı 1"_s, u"Kapı Listesi"_s,
            morning});
    // An entry without halls must still leave a row, with an empty hall: 2 rows from the door list
    // and 1 from here make 3.
    logPrint(db.store(), {PrintKind::ResultList, {}, {}, u"/tmp/sonuc.pdf"_s, u"Sınav Sonuç Listesi - 9/A"_s, morning});
    EXPECT_EQ(db.count(u"yazdirma_kaydi"_s), 3);
    const auto rows = db.store().query(
        u"SELECT tur, dagitim_adi, salon, zaman, hedef, aciklama FROM yazdirma_kaydi WHERE tur = 'sonuc_listesi'"_s);
    ASSERT_EQ(rows.recordCount(), 1);
    // Indexes follow the SELECT above, so 1 is dagitim_adi and 2 is salon.
    EXPECT_EQ(rows.text(1), u""_s);
    EXPECT_EQ(rows.text(2), u""_s);
    EXPECT_EQ(rows.text(3), u"2027-01-12T09:30:00"_s);
    EXPECT_EQ(rows.text(4), u"/tmp/sonuc.pdf"_s);
    EXPECT_EQ(rows.text(5), u"Sınav Sonuç Listesi - 9/A"_s);
}

TEST(PrintLog, PrintedHallsAreOfTheirKindAndDistributionEachOnce)
{
    korvel::testing::TempStore db;
    // Salon 2 is logged twice and before Salon 1, yet the answer names it once and in second
    // place.
    logPrint(db.store(), {PrintKind::ControlList, u"Ortak Sınav"_s, {u"Salon 2"_s}, u"Yazıcı 1"_s, {}, morning});
    logPrint(db.store(),
        {PrintKind::ControlList, u"Ortak Sınav"_s, {u"Salon 1"_s, u"Salon 2"_s}, u"Yazıcı 1"_s, {}, morning});
    logPrint(db.store(), {PrintKind::DoorList, u"Ortak Sınav"_s, {u"Salon 3"_s}, u"Yazıcı 1"_s, {}, morning});
    logPrint(db.store(), {PrintKind::ControlList, u"Başka"_s, {u"Salon 9"_s}, u"Yazıcı 1"_s, {}, morning});
    EXPECT_EQ(
        printedHalls(db.store(), PrintKind::ControlList, u"Ortak Sınav"_s), QStringList({u"Salon 1"_s, u"Salon 2"_s}));
    EXPECT_TRUE(printedHalls(db.store(), PrintKind::SeatingSheet, u"Ortak Sınav"_s).isEmpty());
}

TEST(PrintLog, LastPrintedIsTheNewestOrInvalid)
{
    korvel::testing::TempStore db;
    const PrintEntry first{PrintKind::SeatingSheet, u"Ortak Sınav"_s, {u"Salon 1"_s}, u"Yazıcı 1"_s, {}, morning};
    PrintEntry later = first;
    later.when = morning.addSecs(3600);
    // The later print is logged first, so taking the row written last would give the wrong time.
    logPrint(db.store(), later);
    logPrint(db.store(), first);
    EXPECT_EQ(lastPrinted(db.store(), PrintKind::SeatingSheet, u"Ortak Sınav"_s, u"Salon 1"_s), later.when);
    EXPECT_FALSE(lastPrinted(db.store(), PrintKind::SeatingSheet, u"Ortak Sınav"_s, u"Salon 2"_s).isValid());
    EXPECT_FALSE(lastPrinted(db.store(), PrintKind::DoorList, u"Ortak Sınav"_s, u"Salon 1"_s).isValid());
}

TEST(PrintLog, KindKeysAreDistinct)
{
    QStringList keys;
    // Runs over the numeric values up to NeighbourAudit, so a kind added after it is not covered
    // until this bound moves.
    for (int kind = 0; kind <= int(PrintKind::NeighbourAudit); ++kind)
        keys.append(printKindKey(PrintKind(kind)));
    // removeDuplicates returns how many entries it dropped; 0 means that no two kinds share a key.
    EXPECT_EQ(keys.removeDuplicates(), 0);
    EXPECT_FALSE(keys.contains(QString()));
}

} // namespace
