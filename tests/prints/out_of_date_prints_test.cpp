/*
 * Checks which printed lists are reported as outdated once students have been moved or removed by
 * hand. Prints are logged and changes applied with explicit times, and a print counts as outdated
 * when its hall changed after the latest print of the same kind. The single test goes through the
 * cycle in order: print, change, print again, with each step building on the log left by the one
 * before.
 */
#include "QStringPrinter.h"
#include "TempStore.h"
#include "distribution/HandChanges.h"
#include "prints/OutOfDatePrints.h"
#include "rooms/Halls.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::prints;
using korvel::testing::TempStore;

namespace {

const QString exam = u"Ortak Sınav"_s;

// All times fall on one fixed day, so only the hour and minute decide what came first.
QDateTime at(int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 12, 21), QTime(hour, minute));
}

TEST(OutOfDatePrints, AHandChangeAfterAPrintMarksItAndPrintingAgainClearsIt)
{
    TempStore db;
    for (const QString &hall : {u"Kütüphane"_s, u"Fizik Lab."_s, u"Kimya Lab."_s}) {
        korvel::rooms::insertHall(db.store(), {0, hall, {}, {}, 30, u"A"_s, 6});
        for (int seat = 1; seat <= 2; ++seat) {
            // Counting the students stored so far gives the numbers 1 to 6 across the three halls
            // without repeats.
            const qint64 number = db.count(u"ogrenciler"_s) + 1;
            db.addStudent(u"9/A"_s, number);
            db.store().exec(u"insert into tablo (sinif, sira_no, dagitim_no, dagitim_adi, salon, ogr_no, ogr_adi, "
                            "yer_no) values ('9/A', ?, ?, ?, ?, ?, 'AD SOYAD', ?)"_s,
                {seat, number, exam, hall, number, seat});
        }
    }
    logPrint(
        db.store(), {PrintKind::DoorList, exam, {u"Kütüphane"_s, u"Fizik Lab."_s, u"Kimya Lab."_s}, {}, {}, at(9)});
    logPrint(db.store(), {PrintKind::SeatingSheet, exam, {u"Kütüphane"_s}, {}, {}, at(9)});
    EXPECT_EQ(outOfDateLines(db.store()), QStringList());

    using namespace korvel::distribution;
    // Kütüphane and Fizik Lab. change at 10; Kimya Lab. is printed again later, then changes before that print.
    applyChange(db.store(), exam, moveStudent(db.store(), exam, {u"Kütüphane"_s, 1}, {u"Fizik Lab."_s, 5}), at(10));
    // Removing a student counts as a change of the hall too, but the print logged at 11 below is
    // later and covers it.
    applyChange(db.store(), exam, removeStudent(db.store(), exam, {u"Kimya Lab."_s, 1}), at(10));
    logPrint(db.store(), {PrintKind::DoorList, exam, {u"Kimya Lab."_s}, {}, {}, at(11)});

    // The move touched both its source and its target hall, hence two door lists. Only Kütüphane
    // had a seating sheet printed, hence one.
    EXPECT_EQ(outOfDateLines(db.store()),
        (QStringList{u"Kapı listesi değişti, yeniden yazdırın: 2 salon"_s,
            u"Oturma planı değişti, yeniden yazdırın: 1 salon"_s}));
    // Given an exam, the lines name the halls instead of counting them, Fizik Lab. first although
    // Kütüphane was logged before it.
    EXPECT_EQ(outOfDateLines(db.store(), exam),
        (QStringList{u"Kapı listesi değişti, yeniden yazdırın: Fizik Lab., "
                     "Kütüphane"_s,
            u"Oturma planı değişti, yeniden yazdırın: Kütüphane"_s}));

    // Printing the door lists again clears only that kind; the seating sheet stays outdated until
    // it is logged anew.
    logPrint(db.store(), {PrintKind::DoorList, exam, {u"Kütüphane"_s, u"Fizik Lab."_s}, {}, {}, at(12)});
    EXPECT_EQ(outOfDateLines(db.store()), (QStringList{u"Oturma planı değişti, yeniden yazdırın: 1 salon"_s}));
    logPrint(db.store(), {PrintKind::SeatingSheet, exam, {u"Kütüphane"_s}, {}, {}, at(12, 1)});
    EXPECT_EQ(outOfDateLines(db.store()), QStringList());
    EXPECT_EQ(outOfDateLines(db.store(), exam), QStringList());
}

} // namespace
