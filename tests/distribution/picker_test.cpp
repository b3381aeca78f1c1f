/*
 * Checks the list from which students are unticked for an exam and how the ticks are saved as
 * exemptions. The fixture stores 30 students in 9/A and 28 in 9/B; each test loads the list,
 * clears some ticks, saves it and counts again from the store.
 */
#include "TempStore.h"
#include "distribution/ExemptPicker.h"
#include "distribution/WizardCounts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::distribution;
using korvel::testing::TempStore;

namespace {

class PickerTest : public ::testing::Test
{
protected:
    PickerTest()
    {
        for (int i = 1; i <= 30; ++i)
            db.addStudent(u"9/A"_s, 100 + i, u"Ad%1"_s.arg(i), u"Soyad"_s);
        for (int i = 1; i <= 28; ++i)
            db.addStudent(u"9/B"_s, 200 + i);
    }
    TempStore db;
};

TEST_F(PickerTest, ListsEveryStudentOfTheClassesTickedAndSavesTheUntickedAsExempt)
{
    db.store().exec(u"update ogrenciler set muaf = true where ogr_no = 101"_s);
    QList<PickerStudent> students = pickerStudents(db.store(), {u"9/A"_s, u"9/B"_s});
    ASSERT_EQ(students.size(), 58);
    // The list starts with everyone ticked, even student 101, who is stored as exempt.
    EXPECT_TRUE(std::all_of(students.begin(), students.end(), [](const PickerStudent &s) { return s.takesPart; }));
    EXPECT_EQ(students.first().className, u"9/A"_s);
    EXPECT_EQ(students.first().studentNumber.toLongLong(), 101);
    EXPECT_EQ(students.first().name, u"Ad1 Soyad"_s);
    EXPECT_EQ(students.last().className, u"9/B"_s);

    students[1].takesPart = false;
    students[2].takesPart = false;
    // The first 30 entries are 9/A, so this one belongs to 9/B and the two above to 9/A.
    students[40].takesPart = false;
    // Saving the same list again must give the same counts.
    for (int twice = 0; twice < 2; ++twice) {
        const PickerCounts counts = saveExemptions(db.store(), students);
        EXPECT_EQ(counts.takingPart, 55);
        EXPECT_EQ(counts.exempt, 3);
        EXPECT_EQ(countTakingPart(db.store(), u"9/A"_s), 28); // 101's earlier exemption is cleared
        EXPECT_EQ(countTakingPart(db.store(), u"9/B"_s), 27);
        // Spaces around the class name are ignored, and exempt students are counted too.
        EXPECT_EQ(countClassStudents(db.store(), u" 9/B "_s), 28);
    }
}

TEST_F(PickerTest, ANamesakeNumberInAnotherClassKeepsItsOwnFlag)
{
    db.addStudent(u"9/YOK"_s, 101, u"BOŞ"_s, u"BOŞ"_s, u"ERKEK"_s);
    QList<PickerStudent> students = pickerStudents(db.store(), {u"9/A"_s});
    students[0].takesPart = false;
    saveExemptions(db.store(), students);
    // The flag is saved by class and number together; by number alone this student would become
    // exempt as well.
    EXPECT_EQ(countTakingPart(db.store(), u"9/YOK"_s), 1);
    EXPECT_EQ(countTakingPart(db.store(), u"9/A"_s), 29);
}

} // namespace
