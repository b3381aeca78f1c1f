/*
 * Checks how a student's arrangement is saved, read back and refused, on a temporary store with
 * students 101 and 102. A pair to be kept apart is stored under one of the two, and
 * loadArrangements adds the other direction, whereas storedArrangement gives just what was saved
 * under the number asked for. Renumbering through updateStudent has to carry both ends of the pair
 * along.
 */
#include "TempStore.h"
#include "registry/StudentArrangements.h"
#include "registry/StudentRecords.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::registry;

namespace {

StudentArrangement arrangementOf(qint64 number)
{
    StudentArrangement arrangement;
    arrangement.studentNumber = number;
    return arrangement;
}

class StudentArrangements : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.addStudent(u"9/A"_s, 101, u"Ali"_s, u"Kaya"_s);
        db.addStudent(u"9/A"_s, 102, u"Ayşe"_s, u"Demir"_s);
    }
    korvel::testing::TempStore db;
};

} // namespace

TEST_F(StudentArrangements, APairHoldsBothWaysAndFollowsANumberChange)
{
    StudentArrangement apart = arrangementOf(101);
    apart.frontRow = true;
    apart.apartFrom = {102};
    saveArrangement(db.store(), apart);
    EXPECT_EQ(loadArrangements(db.store()).value(102).apartFrom, QList<qint64>{101});
    EXPECT_EQ(storedArrangement(db.store(), 102), arrangementOf(102)) << "stored once, under 101";

    // Read once, before both updates: index 0 stays Ali and index 1 Ayşe, whatever the new numbers
    // are.
    const QList<ListedStudent> listed = classStudents(db.store(), u"9/A"_s);
    // The partner goes first, so the 102 held under 101 has to become 202; the second update then
    // moves the entry itself to 201.
    ASSERT_EQ(updateStudent(db.store(), listed.value(1), {u"9/A"_s, u"202"_s, u"Ayşe"_s, u"Demir"_s, u"Kız"_s}),
        std::nullopt);
    ASSERT_EQ(updateStudent(db.store(), listed.value(0), {u"9/A"_s, u"201"_s, u"Ali"_s, u"Kaya"_s, u"Erkek"_s}),
        std::nullopt);
    const Arrangements after = loadArrangements(db.store());
    EXPECT_FALSE(after.contains(101));
    EXPECT_TRUE(after.value(201).frontRow);
    EXPECT_EQ(after.value(201).apartFrom, QList<qint64>{202});
    EXPECT_EQ(after.value(202).apartFrom, QList<qint64>{201});
}

TEST_F(StudentArrangements, RefusedWithNothingStored)
{
    StudentArrangement self = arrangementOf(101);
    self.apartFrom = {101};
    StudentArrangement unknown = arrangementOf(101);
    unknown.apartFrom = {555};
    const struct
    {
        StudentArrangement arrangement;
        QString refusal;
    } cases[] = {
        {self, u"Bir öğrenci kendi yanından uzak tutulamaz: 101"_s},
        {unknown, u"555 Numaralı Öğrenci Bulunamadı"_s},
    };
    for (const auto &c : cases) {
        // This asks whether saving would be refused and saves nothing itself; the empty table at
        // the end confirms it.
        const std::optional<Refusal> refusal = refusalToSave(db.store(), c.arrangement);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->text, c.refusal);
    }
    EXPECT_EQ(db.count(u"ozel_duzenleme"_s), 0);
}
