/*
 * Takes a small scan reading through its life in the store: refused while a student is unsure,
 * saved once confirmed, loaded again, corrected by hand and saved once more. The reading is built
 * in memory and each test has its own temporary store. The checks look both at the raw table rows
 * and at the reading that loading gives back, so the columns written and the way they are read are
 * covered.
 */
#include "QStringPrinter.h"
#include "TempStore.h"
#include "attendance/AttendanceStore.h"
#include "attendance/ScanError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;
using attendance::CellState;

namespace {

const QString distribution = u"Ortak Sınav 1"_s;

attendance::StudentMark student(
    const QString &className, qint64 number, const QString &name, int seat, CellState state, int sheet)
{
    // Filled by position, so the order must match the struct. The fixed 3 is the page of the scan,
    // which the last test expects to find unchanged after loading and saving.
    return {className, number, name, seat, state, false, 0.1, {}, 3, sheet, 2, std::nullopt, {}};
}

// One student in each state, with the absent one on the second sheet. The unsure one blocks saving
// until a test confirms it.
attendance::ScanReading readingOfOneHall()
{
    attendance::ScanReading reading;
    reading.distribution = distribution;
    attendance::HallReading hall;
    hall.hall = u"A101"_s;
    hall.sheets = 2;
    hall.students = {student(u"9/A"_s, 5, u"Ali Veli"_s, 1, CellState::Present, 1),
        student(u"9/B"_s, 6, u"Ayşe Kaya"_s, 2, CellState::Unsure, 1),
        student(u"10/A"_s, 7, u"Can Er"_s, 46, CellState::Absent, 2)};
    reading.halls = {hall};
    return reading;
}

TEST(SaveAttendance, refusesWhileAStudentIsUnsureAndStoresWhenConfirmed)
{
    korvel::testing::TempStore db;
    attendance::ScanReading reading = readingOfOneHall();
    EXPECT_THROW(attendance::saveAttendance(db.store(), reading), attendance::ScanError);
    // The refusal covers the whole reading: the two students with a clear result are not stored
    // either.
    EXPECT_EQ(db.count(u"yoklama"_s), 0);

    // Confirming with false settles the student as absent and marks the result as approved by
    // hand, which the second row shows below.
    attendance::confirm(reading.halls[0].students[1], false);
    attendance::saveAttendance(db.store(), reading);
    attendance::saveAttendance(db.store(), reading); // again: replaces, does not add
    // Sorted by school number, so rows 0, 1 and 2 are students 5, 6 and 7.
    const store::Rows rows = db.store().query(u"select ogr_no, girdi, sayfa, elle_onaylandi, liste_sayfasi, "
                                              u"liste_sayfa_sayisi, yer_no from yoklama order by ogr_no"_s);
    ASSERT_EQ(rows.recordCount(), 3);
    EXPECT_EQ(rows.numberAt(0, u"girdi"_s), 1);
    EXPECT_EQ(rows.numberAt(0, u"elle_onaylandi"_s), 0);
    EXPECT_EQ(rows.numberAt(1, u"girdi"_s), 0);
    EXPECT_EQ(rows.numberAt(1, u"elle_onaylandi"_s), 1);
    EXPECT_EQ(rows.numberAt(2, u"liste_sayfasi"_s), 2);
    EXPECT_EQ(rows.numberAt(2, u"liste_sayfa_sayisi"_s), 2);
    EXPECT_EQ(rows.numberAt(2, u"yer_no"_s), 46);
}

TEST(StoredAttendance, isShownAsStoredAndOneStudentIsChangedWithWhoAndWhen)
{
    korvel::testing::TempStore db;
    attendance::ScanReading reading = readingOfOneHall();
    // Needed before the save, which would otherwise throw because of this student.
    attendance::confirm(reading.halls[0].students[1], true);
    attendance::saveAttendance(db.store(), reading);

    attendance::ScanReading stored = attendance::loadAttendance(db.store(), distribution);
    ASSERT_EQ(stored.halls.size(), 1);
    ASSERT_EQ(stored.halls[0].students.size(), 3);
    EXPECT_EQ(stored.halls[0].sheets, 2);
    const attendance::StudentMark &can = stored.halls[0].students[2];
    EXPECT_EQ(can.name, u"Can Er"_s);
    EXPECT_EQ(can.state, CellState::Absent);
    EXPECT_EQ(can.sheet, 2);
    EXPECT_TRUE(stored.halls[0].students[1].confirmed);
    // Freshly loaded marks count as unchanged, even the one that was confirmed by hand before it
    // was stored.
    EXPECT_TRUE(attendance::changedStudents(stored).isEmpty());
    EXPECT_TRUE(attendance::loadAttendance(db.store(), u"Başka Dağıtım"_s).halls.isEmpty());

    const QDateTime at(QDate(2027, 1, 12), QTime(10, 5));
    attendance::changeByHand(stored.halls[0].students[2], true, u"mudur"_s, at);
    ASSERT_EQ(attendance::changedStudents(stored).size(), 1);
    // The note gives the stored state, the new state, the user and the time.
    EXPECT_EQ(stored.halls[0].students[2].changedBy, u"Girmedi → Girdi; mudur, 12.01.2027 10:05"_s);
    // Back to what is stored: no change at all.
    attendance::changeByHand(stored.halls[0].students[2], false, u"mudur"_s, at);
    // A change is judged against the stored state, not the previous click, so going from absent to
    // present and back leaves neither a change nor a note.
    EXPECT_TRUE(attendance::changedStudents(stored).isEmpty());
    EXPECT_TRUE(stored.halls[0].students[2].changedBy.isEmpty());

    attendance::changeByHand(stored.halls[0].students[2], true, u"mudur"_s, at);
    attendance::saveAttendance(db.store(), stored);
    const attendance::ScanReading again = attendance::loadAttendance(db.store(), distribution);
    EXPECT_EQ(again.halls[0].students[2].state, CellState::Present);
    EXPECT_EQ(again.halls[0].students[2].changedBy, u"Girmedi → Girdi; mudur, 12.01.2027 10:05"_s);
    EXPECT_EQ(again.halls[0].students[2].scanPage, 3) << "the scan's page is kept";
    // Saving the loaded reading replaces the distribution's rows; adding them again would give
    // six.
    EXPECT_EQ(db.count(u"yoklama"_s), 3);
}

} // namespace
