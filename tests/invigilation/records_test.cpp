/*
 * Runs the invigilation records against a temporary store: planning duties for an exam week,
 * swapping and replacing them, and importing a school's staff list. StoredWeek fills the store
 * with two sittings and their seated halls; a test adds teachers, lets assignInvigilators plan and
 * write, then reads the duties back. StaffListImport writes a CSV that passes through Workbook,
 * readStaffList and importStaff in that order. Where a run or an import is refused, the tests also
 * read the store again, since it must be left as it was.
 */
#include "Placements.h"
#include "QStringPrinter.h"
#include "TempStore.h"
#include "examweek/ExamTakers.h"
#include "invigilation/DutyRecords.h"
#include "invigilation/HallNames.h"
#include "invigilation/StaffList.h"
#include "invigilation/TeacherRecords.h"
#include "invigilation/WeekSittings.h"
#include "registry/ExamDate.h"
#include "sheets/Workbook.h"
#include "store/StoreError.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::invigilation;
using korvel::testing::Placements;
using korvel::testing::TempStore;

namespace {

const QDate monday(2027, 1, 11);

// A week of two sittings on the store: 9 Matematik at hour 1 in three halls
// (one of 45, so it needs two), 10 Fizik at hour 3 in two halls.
class StoredWeek : public ::testing::Test
{
protected:
    StoredWeek()
    {
        db.addStudent(u"9/A"_s, 1);
        db.addStudent(u"10/A"_s, 2);
        addSitting(u"Matematik"_s, u"1. Ders"_s, u"9"_s, {{u"A101"_s, 30}, {u"A102"_s, 45}, {u"A103"_s, 20}});
        addSitting(u"Fizik"_s, u"3. Ders"_s, u"10"_s, {{u"B201"_s, 30}, {u"B202"_s, 25}});
    }

    // The distribution name is read back from the last loaded sitting, so a new sitting has to
    // come after those already stored. The constructor therefore adds hour 1 before hour 3.
    void addSitting(
        const QString &subject, const QString &hour, const QString &level, const QList<std::pair<QString, int>> &halls)
    {
        const korvel::examweek::Exam exam{
            subject, korvel::registry::examDate(monday), hour, u"1. Dönem"_s, u"1. Yazılı"_s};
        korvel::examweek::addExamWithTakers(db.store(), exam, {{level}, {}});
        Placements seats{db.store(), korvel::examweek::loadSittings(db.store()).last().distributionName()};
        for (const auto &[hall, count] : halls)
            seats.fill(hall, level + u"/A"_s, count);
    }

    // Id 0 marks a teacher as new, so each saveTeacher call adds one. A duty limit of 0 does not
    // keep them from being assigned.
    int addTeachers(int count, const QString &branch = u"Tarih"_s)
    {
        for (int i = 0; i < count; ++i)
            saveTeacher(db.store(), {0, u"Öğretmen %1"_s.arg(i + 1), branch, 0, false, {}});
        return count;
    }

    // Counts the rows in the table itself, so a test checks what was written and not what the plan
    // reports.
    int stored() { return db.count(u"gozetmen_gorevi"_s); }

    TempStore db;
};

TEST_F(StoredWeek, EveryUsedHallOfEverySittingGetsItsInvigilators)
{
    // Hour 1 needs 1 + 2 + 1 = 4 invigilators and hour 3 needs 1 + 1 = 2, so six teachers are
    // enough without anyone standing in two halls at once.
    addTeachers(6);
    const Assignment done = assignInvigilators(db.store(), {}, false);

    ASSERT_TRUE(done.plan.isComplete());
    EXPECT_EQ(stored(), 6) << "A102 seats 45: two there, one in each of the other four halls";
    const WeekOnRecord week = loadWeek(db.store(), loadSettings(db.store()));
    ASSERT_EQ(week.week.sittings.size(), 2);
    // The pair leaves the hall out on purpose: a teacher given two halls in one sitting would
    // repeat the pair and fail the check.
    QSet<std::pair<QString, int>> seen;
    for (const Duty &d : week.week.duties) {
        EXPECT_FALSE(seen.contains({d.sitting, d.teacher})) << "one hall a sitting";
        seen.insert({d.sitting, d.teacher});
    }
    // The names come as one text joined by commas, so a single separator means exactly two names.
    StoredHallInvigilators names(db.store());
    EXPECT_EQ(
        names.namesIn(korvel::examweek::loadSittings(db.store()).first().distributionName(), u"A102"_s).count(u", "_s),
        1)
        << "the lists read both of A102's invigilators";
}

TEST_F(StoredWeek, ARunThatCannotFillEveryHallNamesThemAndWritesNothing)
{
    // The first run leaves duties that the failing run could damage. Without them the last check
    // would compare one empty list with another.
    addTeachers(6);
    ASSERT_TRUE(assignInvigilators(db.store(), {}, false).plan.isComplete());
    const QList<Duty> before = loadDuties(db.store());
    InvigilationSettings settings = loadSettings(db.store());
    settings.perHall.insert(u"A101"_s, 4); // 4 + 2 + 1 = 7 needed at hour 1, six teachers
    saveSettings(db.store(), settings);

    const Assignment done = assignInvigilators(db.store(), {}, true);

    ASSERT_FALSE(done.plan.isComplete());
    ASSERT_EQ(done.plan.shortfalls.size(), 1);
    EXPECT_EQ(done.plan.shortfalls[0].sitting, korvel::registry::examDate(monday) + u" 1. Ders"_s);
    // Seven places and six teachers leave one place open, and all six already stand in some hall
    // at that hour, which is what the reason says.
    EXPECT_EQ(done.plan.shortfalls[0].missing, 1);
    EXPECT_TRUE(done.plan.shortfalls[0].reason.contains(u"6 öğretmen bu oturumda başka salonda görevli"_s))
        << done.plan.shortfalls[0].reason.toStdString();
    EXPECT_EQ(loadDuties(db.store()), before) << "nothing half-written";
}

TEST_F(StoredWeek, SwapAndReplaceRefuseAClashAndChangeBothRowsOrNone)
{
    // Four of the seven stand at hour 1, so three are free then: one to be made unavailable and
    // two to step in.
    addTeachers(7);
    ASSERT_TRUE(assignInvigilators(db.store(), {}, false).plan.isComplete());
    Week week = loadWeek(db.store(), loadSettings(db.store())).week;
    // The test counts on the loaded duties starting with two of the same sitting.
    const Duty first = week.duties[0];
    const Duty sameSitting = week.duties[1];
    // Looks for a duty in the other sitting whose teacher has none in the first one. That way the
    // unavailability added below is the only thing that can block the swap.
    const auto found = std::find_if(week.duties.begin(), week.duties.end(), [&](const Duty &d) {
        return d.sitting != first.sitting && std::none_of(week.duties.begin(), week.duties.end(), [&](const Duty &e) {
            return e.sitting == first.sitting && e.teacher == d.teacher;
        });
    });
    ASSERT_NE(found, week.duties.end());
    // Copied out of the list because week is loaded again below, which would leave the iterator
    // pointing at replaced data.
    const Duty other = *found;

    // The teacher of `other` made unavailable for the first sitting: swapping them in would clash.
    Teacher busy = *std::find_if(
        week.teachers.begin(), week.teachers.end(), [&](const Teacher &t) { return t.id == other.teacher; });
    // Date and hour together bar this one sitting; an entry with an empty hour bars the whole day.
    busy.unavailable.append({week.sittings[0].date, week.sittings[0].hour});
    saveTeacher(db.store(), busy);
    // The refusal checks judge by the week they are handed, so it has to be read again to include
    // the change just saved.
    week = loadWeek(db.store(), loadSettings(db.store())).week;
    EXPECT_EQ(swapRefusal(week, first, other), u"%1, %2 oturumuna giremez."_s.arg(busy.name, first.sitting));
    EXPECT_TRUE(swapRefusal(week, first, sameSitting).isEmpty()) << "two halls of one sitting trade places";

    const QString sameSittingName = std::find_if(week.teachers.begin(), week.teachers.end(), [&](const Teacher &t) {
        return t.id == sameSitting.teacher;
    })->name;
    EXPECT_EQ(replaceRefusal(week, first, sameSitting.teacher),
        u"%1, %2 oturumunda zaten %3 salonunda görevli."_s.arg(sameSittingName, first.sitting, sameSitting.hall));
    // Of the seven teachers, four stand in this sitting and one is now barred from it, so two
    // remain.
    const QList<int> candidates = replacementCandidates(week, first);
    ASSERT_FALSE(candidates.isEmpty());
    EXPECT_FALSE(candidates.contains(busy.id));
    EXPECT_FALSE(candidates.contains(sameSitting.teacher));

    // After this swap the row that first describes no longer exists. The replaceDuty call below
    // still passes first, and that outdated duty is what makes it throw.
    swapDuties(db.store(), first, sameSitting);
    const QList<Duty> swapped = loadDuties(db.store());
    EXPECT_TRUE(swapped.contains(Duty{first.sitting, first.hall, sameSitting.teacher}));
    EXPECT_TRUE(swapped.contains(Duty{first.sitting, sameSitting.hall, first.teacher}));

    // A duty changed on another computer since: nothing is written.
    EXPECT_THROW(replaceDuty(db.store(), first, candidates.first()), korvel::store::StoreError);
    EXPECT_EQ(loadDuties(db.store()), swapped);
}

TEST_F(StoredWeek, ReplanningAfterATeacherFallsIllKeepsEveryOtherDuty)
{
    addTeachers(8);
    ASSERT_TRUE(assignInvigilators(db.store(), {}, false).plan.isComplete());
    const QList<Duty> before = loadDuties(db.store());
    // This is just a starting value. The loop runs to the end without a break, so ill becomes the
    // last teacher who holds a duty; one without duties would leave nothing to plan again.
    Teacher ill = loadTeachers(db.store()).first();
    for (const Teacher &t : loadTeachers(db.store())) {
        if (std::any_of(before.begin(), before.end(), [&](const Duty &d) { return d.teacher == t.id; }))
            ill = t;
    }
    // The empty hour bars the whole day, so both of Monday's sittings are closed to this teacher,
    // whichever of them they had.
    ill.unavailable.append({korvel::registry::examDate(monday), {}});
    saveTeacher(db.store(), ill);

    ASSERT_TRUE(assignInvigilators(db.store(), {}, false).plan.isComplete());

    const QList<Duty> after = loadDuties(db.store());
    for (const Duty &d : before) {
        if (d.teacher != ill.id) {
            EXPECT_TRUE(after.contains(d)) << d.hall.toStdString();
        }
    }
    EXPECT_TRUE(std::none_of(after.begin(), after.end(), [&](const Duty &d) { return d.teacher == ill.id; }));
    // Equal sizes show that the freed places were filled again: six duties before and six after.
    EXPECT_EQ(after.size(), before.size());
}

TEST_F(StoredWeek, ASittingMovedToAnotherDayKeepsItsInvigilators)
{
    addTeachers(6);
    ASSERT_TRUE(assignInvigilators(db.store(), {}, false).plan.isComplete());
    // The name and the duties are taken before the move, because both the distribution name and
    // the sitting key contain what the new date changes.
    const QString physicsBefore = korvel::examweek::loadSittings(db.store()).last().distributionName();
    const QString oldKey = korvel::registry::examDate(monday) + u" 3. Ders"_s;
    QList<Duty> physics;
    for (const Duty &d : loadDuties(db.store())) {
        if (d.sitting == oldKey)
            physics.append(d);
    }
    ASSERT_EQ(physics.size(), 2);

    // The Fizik exam goes to Wednesday; its distribution is made again under its new name.
    const QString wednesday = korvel::registry::examDate(monday.addDays(2));
    db.store().exec(u"update sinav_takvimi set sinav_tarihi = ? where dersin_adi = ?"_s, {wednesday, u"Fizik"_s});
    db.store().exec(u"update sinav_katilanlar set sinav_tarihi = ? where dersin_adi = ?"_s, {wednesday, u"Fizik"_s});
    // Read only after both updates, since the name follows the exam's date. The seat rows in tablo
    // must then take the new name, or the moved sitting would have no halls in use.
    const QString physicsAfter = korvel::examweek::loadSittings(db.store()).last().distributionName();
    ASSERT_NE(physicsAfter, physicsBefore);
    db.store().exec(u"update tablo set dagitim_adi = ? where dagitim_adi = ?"_s, {physicsAfter, physicsBefore});

    const Assignment done = assignInvigilators(db.store(), {}, false);

    ASSERT_TRUE(done.plan.isComplete());
    // With nothing added, and the same halls and teachers found under the new key, the duties were
    // carried over and not chosen again.
    EXPECT_EQ(done.plan.added, 0) << "nothing to plan anew";
    for (const Duty &d : physics)
        EXPECT_TRUE(loadDuties(db.store()).contains(Duty{wednesday + u" 3. Ders"_s, d.hall, d.teacher}));
}

// The staff lists of a school, saved as the CSV a spreadsheet writes.
class StaffListImport : public ::testing::Test
{
protected:
    // EXPECT is used because a fatal ASSERT works only in functions that return void. The file
    // closes as it goes out of scope, so the text is on disk before the caller opens the path.
    // Each call overwrites the list of the call before.
    QString write(const QString &text)
    {
        const QString path = db.folder() + u"/ogretmenler.csv"_s;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        return path;
    }

    TempStore db;
};

TEST_F(StaffListImport, ReadsNameAndBranchColumnsFromTheHeaderRowAndUpdatesKnownTeachers)
{
    // This teacher is on the list too, with another branch. The limit and the barred day are there
    // to show that an import changes only what the list holds.
    saveTeacher(db.store(), {0, u"Ayşe Kara"_s, u"Fizik"_s, 3, false, {{u"11.01.2027"_s, {}}}});
    // The title, the empty rows and the repeated header are not teachers. Three people remain, one
    // of them already stored, hence two added and one updated. A full name is joined from the Adı
    // and Soyadı columns.
    const QString path = write(u"T.C. ÖRNEK LİSESİ PERSONEL LİSTESİ\n\nS.No;Adı;Soyadı;Branşı;Görevi\n"
                               "1;Ayşe;Kara;Matematik;Öğretmen\n2;Mehmet Ali;Yıldırım;Tarih;Öğretmen\n\n"
                               "S.No;Adı;Soyadı;Branşı;Görevi\n3;Zeynep;Öztürk;Beden Eğitimi;Öğretmen\n"_s);

    const QList<StaffMember> staff = readStaffList(korvel::sheets::Workbook::open(path));
    const StaffImportCounts counts = importStaff(db.store(), staff);

    EXPECT_EQ(counts.added, 2);
    EXPECT_EQ(counts.updated, 1);
    const QList<Teacher> teachers = loadTeachers(db.store());
    ASSERT_EQ(teachers.size(), 3);
    EXPECT_EQ(teachers[0].name, u"Ayşe Kara"_s);
    EXPECT_EQ(teachers[0].branch, u"Matematik"_s);
    EXPECT_EQ(teachers[0].dutyLimit, 3) << "what the list does not hold stays";
    EXPECT_EQ(teachers[0].unavailable.size(), 1);
    EXPECT_EQ(teachers[1].name, u"Mehmet Ali Yıldırım"_s);
    EXPECT_EQ(teachers[2].branch, u"Beden Eğitimi"_s);
}

// A staff list that must be refused: why names the case when a check fails, csv is the text of the
// file and message is the exact error expected. The strings are UTF-8 bytes that the test turns
// into QString.
struct BadList
{
    const char *why;
    const char *csv;
    const char *message;
};

// Row numbers in the messages start at 1 and include the header, so ;Kimya below a single teacher
// is row 3. The repeated name differs in letter case and has a doubled space, yet it counts as the
// same name.
const BadList badLists[] = {
    {"a branch without a name", "Adı Soyadı;Branşı\nAyşe Kara;Fizik\n;Kimya\n",
        "Öğretmen listesinin 3. satırında branş (\"Kimya\") var ama ad yok. Kayıtlı öğretmenler değiştirilmedi."},
    {"a name twice", "Adı Soyadı;Branşı\nAyşe Kara;Fizik\nayşe  kara;Kimya\n",
        "Öğretmen listesinde \"ayşe kara\" iki kez var: 2. ve 3. satırlar. Kayıtlı öğretmenler değiştirilmedi."},
    {"a number where the name goes", "Adı Soyadı;Branşı\n12345;Fizik\n",
        "Öğretmen listesinin 2. satırındaki \"12345\" bir ad değil. Kayıtlı öğretmenler değiştirilmedi."},
    {"no branch column", "Adı Soyadı;Görevi\nAyşe Kara;Öğretmen\n",
        "Öğretmen listesinin 1. satırındaki başlıkta branş sütunu yok (\"Branşı\" bekleniyordu). Kayıtlı öğretmenler "
        "değiştirilmedi."},
    {"no header row", "Ayşe Kara;Fizik\n",
        "Öğretmen listesinin ilk 50 satırında adı ve branşı gösteren başlık satırı yok (\"Adı Soyadı\" ya da \"Adı\" "
        "ve "
        "\"Soyadı\", ve \"Branşı\" sütunları bekleniyordu). Kayıtlı öğretmenler değiştirilmedi."},
    {"a header and nobody", "Adı Soyadı;Branşı\n",
        "Öğretmen listesinin 1. satırdaki başlığının altında öğretmen yok. Kayıtlı öğretmenler değiştirilmedi."},
};

TEST_F(StaffListImport, ABadRowIsRefusedByNumberAndNothingChanges)
{
    saveTeacher(db.store(), {0, u"Stored Teacher"_s, u"Tarih"_s, 0, false, {}});
    // Some lists have a valid row above the bad one. That row must not be stored either, so the
    // count stays at the one teacher saved above.
    for (const BadList &bad : badLists) {
        const QString path = write(QString::fromUtf8(bad.csv));
        try {
            importStaff(db.store(), readStaffList(korvel::sheets::Workbook::open(path)));
            // Reached only when nothing was thrown, which means the bad list was accepted.
            ADD_FAILURE() << bad.why << ": not refused";
        } catch (const std::runtime_error &error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), QString::fromUtf8(bad.message)) << bad.why;
        }
        // A fatal check, because once a list has changed the store the later rounds would count
        // from a wrong start.
        ASSERT_EQ(loadTeachers(db.store()).size(), 1) << bad.why;
    }
}

TEST(TeacherRecords, ABlankOrRepeatedNameIsRefused)
{
    const QList<Teacher> stored = {{1, u"Ayşe Kara"_s, {}, 0, false, {}}};
    EXPECT_EQ(teacherRefusal({0, u"  "_s, {}, 0, false, {}}, stored), u"Öğretmenin adını yazınız."_s);
    // Letter case and a doubled space do not make a new name, and the message quotes the stored
    // spelling, not the typed one.
    EXPECT_EQ(teacherRefusal({0, u"AYŞE  KARA"_s, {}, 0, false, {}}, stored),
        u"\"Ayşe Kara\" adlı bir öğretmen zaten kayıtlı."_s);
    // Id 1 is the stored teacher's own, so this is an edit of that record and its unchanged name
    // is no repeat.
    EXPECT_TRUE(teacherRefusal({1, u"Ayşe Kara"_s, u"Fizik"_s, 2, false, {}}, stored).isEmpty());
}

} // namespace
