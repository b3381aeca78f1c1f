/*
 * Exercises storing, filling, deleting and printing classrooms against a temporary database. Desk
 * positions on the drawing are turned into stored column and row numbers when a classroom is
 * stored, student numbers are then saved by those places, and the printed plan is built from the
 * stored classroom. Functions that can refuse return a message for the user, and an empty one
 * means that nothing stands in the way.
 */
#include "TempStore.h"
#include "report/Report.h"
#include "rooms/ClassroomPlanSheet.h"
#include "rooms/Classrooms.h"
#include "store/SchoolName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;
using namespace korvel::rooms;

namespace {

class Classrooms : public ::testing::Test
{
protected:
    // The default classroom: 30 desks, 6 a row, in pairs.
    void storeDefault(const QString &name)
    {
        QList<QPoint> desks;
        for (int i = 0; i < 30; ++i)
            desks << classroomDeskPosition(i, {6, 2});
        storeClassroom(db.store(), {name, u"Zemin Kat"_s, u"Ana Bina"_s}, desks, 2);
    }

    int desksOf(const QString &name)
    {
        // Counts the rows directly, so the check does not lean on the functions under test.
        return int(db.store().query(u"select count(*) from sinif_duzeni where sinif_adi = ?"_s, {name}).number(0));
    }

    // gtest builds the fixture anew for each test, so classrooms do not carry over.
    korvel::testing::TempStore db;
};

TEST_F(Classrooms, StoresTheClassroomAndOneRowPerDeskFromItsPosition)
{
    storeDefault(u"9/A"_s);
    const QList<Classroom> stored = allClassrooms(db.store());
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].floor, u"Zemin Kat"_s);
    EXPECT_EQ(stored[0].building, u"Ana Bina"_s);
    const QList<ClassroomDesk> desks = classroomDesks(db.store(), u"9/A"_s);
    ASSERT_EQ(desks.size(), 30);
    // Column first, then row; the front row is row 2.
    EXPECT_EQ(desks[0].place, (StoredDeskPlace{1, 2}));
    EXPECT_EQ(desks[29].place, (StoredDeskPlace{6, 6}));
    EXPECT_EQ(desks[0].groupSize, 2);
    EXPECT_TRUE(desks[0].studentNumber.isEmpty()) << "no number until the plan is saved";
}

TEST_F(Classrooms, RefusesAStoredNameAndABlankOne)
{
    storeDefault(u"9/A"_s);
    EXPECT_EQ(refusalToStore(db.store(), {u"9/A"_s, {}, {}}), u"Bu Sınıf Adı Daha Önce Kayıt Edilmiş!"_s);
    EXPECT_EQ(refusalToStore(db.store(), {u"  "_s, {}, {}}), u"Sınıf Adı boş bırakılamaz!"_s);
    EXPECT_TRUE(refusalToStore(db.store(), {u"9/B"_s, {}, {}}).isEmpty());
}

TEST_F(Classrooms, TypedNamesTurnToTurkishUpperCase)
{
    // Turkish casing turns i into İ and ı into I; plain upper casing would give FIZIK.
    EXPECT_EQ(classroomNameText(u"9/a fizik lab."_s), u"9/A FİZİK LAB."_s);
    EXPECT_EQ(classroomNameText(u"ışık"_s), u"IŞIK"_s);
}

TEST_F(Classrooms, ABlankNumberIsSavedAsAnEmptyDeskAndPlacesWithoutADeskChangeNothing)
{
    storeDefault(u"9/A"_s);
    // Three kinds of entry: a number, a blank for an existing desk and a place that has no desk.
    saveStudentNumbers(db.store(), u"9/A"_s, {{{1, 2}, u"1234"_s}, {{2, 2}, u" "_s}, {{9, 9}, u"55"_s}});
    const QList<ClassroomDesk> desks = classroomDesks(db.store(), u"9/A"_s);
    EXPECT_EQ(desks[0].studentNumber, u"1234"_s);
    // 0 marks a desk saved as empty, while a desk not in the list keeps its empty text.
    EXPECT_EQ(desks[1].studentNumber, u"0"_s);
    EXPECT_TRUE(desks[2].studentNumber.isEmpty());
    EXPECT_EQ(desksOf(u"9/A"_s), 30);
}

TEST_F(Classrooms, DeletingTwoClassroomsCleansBothTablesAndKeepsTheOthers)
{
    storeDefault(u"9/A"_s);
    storeDefault(u"9/B"_s);
    storeDefault(u"10/A"_s);
    deleteClassrooms(db.store(), {u"9/A"_s, u"10/A"_s});
    ASSERT_EQ(allClassrooms(db.store()).size(), 1);
    EXPECT_EQ(allClassrooms(db.store())[0].name, u"9/B"_s);
    EXPECT_EQ(desksOf(u"9/A"_s), 0);
    EXPECT_EQ(desksOf(u"10/A"_s), 0);
    EXPECT_EQ(db.count(u"sinif_duzeni"_s), 30);
}

TEST_F(Classrooms, PlanCellsOfTheDefaultClassroom)
{
    // Arguments are columns, rows and group size. Six columns of 115 leave 725 - 690 = 35 units
    // for the two gaps between three groups, 17 each after rounding down.
    const PlanCells cells = PlanCells::of(6, 6, 2);
    EXPECT_EQ(cells.width, 115);
    EXPECT_EQ(cells.height, 146);
    EXPECT_EQ(cells.aisle, 17);
    EXPECT_EQ(PlanCells::of(4, 3, 4).aisle, 0) << "one group holds every column";
    EXPECT_EQ(PlanCells::of(7, 3, 2).aisle, int((725 - 7 * 98) / 2.5)) << "7 / 2 desks is 3.5 groups";
    // Rows run to 73 because the first desk is stored in row 2.
    EXPECT_GT(PlanCells::of(1, 73, 1).height, 0) << "a single column of 72 desks still prints";
}

TEST_F(Classrooms, PrintedDefaultPlanPutsTheFrontRowAt216)
{
    const QString school = u"ŞEHİT JANDARMA ER MUSTAFA YILDIRIM MESLEKİ VE TEKNİK ANADOLU LİSESİ"_s;
    db.store().exec(u"insert into okul_bilgisi (okul_adi) values (?)"_s, {school});
    storeDefault(u"9/A"_s);
    QList<PlacedStudent> numbers;
    for (int i = 0; i < 6; ++i)
        numbers.append({{i + 1, 2}, QString::number(101 + i)});
    saveStudentNumbers(db.store(), u"9/A"_s, numbers);

    report::Report plan;
    ASSERT_TRUE(buildClassroomPlan(plan, db.store(), u"9/A"_s).isEmpty());
    plan.prepare();
    ASSERT_EQ(plan.prepared().pageCount(), 1);
    const report::PreparedPage &page = plan.prepared().pages[0];
    const report::Primitive *title = page.findText(school);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->box, QRectF(0, 0, 725, 30));
    EXPECT_EQ(plan.prepared().problems, QStringList()) << "a long school name is set smaller, not cut";
    const report::Primitive *heading = page.findText(u"9/A SINIFI OTURMA PLANI"_s);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->box, QRectF(0, 30, 725, 30));
    QList<qreal> lefts;
    for (int i = 0; i < 6; ++i) {
        const report::Primitive *cell = page.findText(QString::number(101 + i));
        ASSERT_NE(cell, nullptr);
        // Row 1 of the grid stays above the desks: 216 is 70 plus one cell height of 146, since
        // the front row is row 2.
        EXPECT_EQ(cell->box.top(), 216);
        EXPECT_EQ(cell->box.size(), QSizeF(115, 146));
        EXPECT_EQ(cell->frame.lines, report::FrameLines(report::FrameLine::All));
        lefts << cell->box.left();
    }
    // Each pair adds an aisle of 17: 2 x 115 + 17 = 247, then 2 x 247 = 494. The last cell ends at
    // 609 + 115 = 724.
    EXPECT_EQ(lefts, (QList<qreal>{0, 115, 247, 362, 494, 609}));
    // On upright A4, side margins of 10 mm would leave only 718.1 units.
    EXPECT_LE(725, page.setup.printableRect().width()) << "the plan fits between the margins";
}

TEST_F(Classrooms, PrintingAClassroomWithoutDesksIsRefused)
{
    report::Report plan;
    EXPECT_EQ(buildClassroomPlan(plan, db.store(), u"11/C"_s), u"Bu Sınıf Adı Kayıt Edilmemiş!"_s);
}

} // namespace
