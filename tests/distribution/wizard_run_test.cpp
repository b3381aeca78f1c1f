/*
 * Runs whole distributions against a temporary database and checks what they store, report and
 * refuse. A test adds students, passes matching class and hall lists to run(), and reads the
 * outcome from the tables, from the texts caught by the hooks and from the returned class list.
 * Ranks come from a fixed falling sequence, so the seating can be written down in advance. The
 * class counts given to run() must match the stored students who are not exempt, or the run is
 * refused; some tests break this on purpose.
 */
#include "StoreFaults.h"
#include "TempStore.h"
#include "distribution/WizardRun.h"
#include "store/StoreError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::distribution;
using korvel::testing::TempStore;

namespace {

// Every run draws its ranks from here: each new rank is lower than the last,
// so a class's students are seated in the reverse of the order they were stored.
RankSource fallingRanks()
{
    // The counter lives in the returned lambda, so every call of fallingRanks() starts at 9999
    // again and a second run in the same test does not depend on the first.
    return [next = 9999]() mutable { return next--; };
}

class WizardRunTest : public ::testing::Test
{
protected:
    // Stores `count` students in the class, numbered on from `firstNo`.
    void addClass(const QString &className, int count, qint64 firstNo, const QString &gender = u"Erkek"_s)
    {
        for (int i = 0; i < count; ++i)
            db.addStudent(className, firstNo + i, u"Ad%1"_s.arg(firstNo + i), u"Soyad"_s, gender);
    }

    // Gives the class list after the run, including any placeholder classes, or no value when the
    // run is refused with a message. A database error comes out as an exception instead. The hooks
    // append to the members below, so texts of several runs in one test add up.
    std::optional<QList<WizardClass>> run(const QList<WizardClass> &classes, const QList<WizardHall> &halls,
        const QString &name = u"Dönem Sonu"_s, bool gender = false, bool newMethod = false)
    {
        WizardHooks hooks;
        hooks.step = [this](const QString &text) { steps << text; };
        hooks.message = [this](const QString &text) { messages << text; };
        hooks.seated = [this](qint64 n) { lastSeated = n; };
        hooks.progress = [this](int done, int students) { progress << std::pair{done, students}; };
        return runWizard(db.store(), {classes, halls, name, gender, newMethod}, fallingRanks(), hooks);
    }

    // The distribution's rows in seating order, one "hall seat class number" text each.
    QStringList seats(const QString &name = u"Dönem Sonu"_s)
    {
        // dagitim_no numbers the seats through the whole distribution, while yer_no starts at 1 in
        // each hall. The checks in the loop hold the first to 1, 2, 3 without a gap and sira_no to
        // the same value as yer_no.
        auto rows = db.store().query(u"select salon, yer_no, sinif, ogr_no, dagitim_no, sira_no from tablo "
                                     "where dagitim_adi = ? order by dagitim_no"_s,
            {name});
        QStringList out;
        for (int r = 0; r < rows.recordCount(); ++r) {
            EXPECT_EQ(rows.numberAt(r, u"dagitim_no"_s), r + 1);
            EXPECT_EQ(rows.numberAt(r, u"sira_no"_s), rows.numberAt(r, u"yer_no"_s));
            out << u"%1 %2 %3 %4"_s.arg(rows.textAt(r, 0), rows.textAt(r, 1), rows.textAt(r, 2), rows.textAt(r, 3));
        }
        return out;
    }

    QStringList column(const QString &sql, const QVariantList &params = {})
    {
        return db.store().query(sql, params).firstColumn();
    }

    // GoogleTest builds a new fixture object for each test, so each starts with its own store and
    // empty records.
    TempStore db;
    QStringList steps;
    QStringList messages;
    qint64 lastSeated = 0;
    QList<std::pair<int, int>> progress;
};

TEST_F(WizardRunTest, MixedOrderFillsTwoHallsLevelByLevel)
{
    addClass(u"9/A"_s, 3, 1);
    addClass(u"9/B"_s, 2, 4);
    addClass(u"10/A"_s, 2, 6);
    addClass(u"11/A"_s, 1, 8);
    const auto classes
        = run({{u"9"_s, u"A"_s, 3, 3}, {u"9"_s, u"B"_s, 2, 2}, {u"10"_s, u"A"_s, 2, 2}, {u"11"_s, u"A"_s, 1, 1}},
            {{u"1"_s, u"H1"_s, 30, 4}, {u"2"_s, u"H2"_s, 30, 4}});
    ASSERT_TRUE(classes);
    // The lowest rank sits first, and ranks fall in stored order, so 9/A gives out 3, 2, 1. Seats
    // go round the levels, and within level 9 the turns alternate between branches A and B.
    EXPECT_EQ(seats(),
        (QStringList{
            u"H1 1 9/A 3"_s, u"H1 2 10/A 7"_s, u"H1 3 11/A 8"_s, u"H1 4 9/B 5"_s,
            // Levels reordered for H2: 9 (3 left), 10 (1), 11 (0).
            u"H2 1 9/A 2"_s, u"H2 2 10/A 6"_s,
            u"H2 3 9/B 4"_s, // level 11 has no one left: its turn passes to 9
            u"H2 4 9/A 1"_s, // levels 10 and 11 are passed over
        }));
    EXPECT_EQ(column(u"select ogr_adi from tablo where ogr_no = 3"_s), QStringList{u"Ad3 Soyad"_s});
    EXPECT_EQ(steps, (QStringList{u"1. Adım Yapılıyor"_s, u"2. Adım Yapılıyor"_s, u"3. Adım Yapılıyor"_s}));
    EXPECT_EQ(messages, QStringList{u"Dağıtım İşlemi Bitti"_s});
    EXPECT_EQ(lastSeated, 8);
    EXPECT_EQ(column(u"select count(*) from ogrenciler where islem = true"_s), QStringList{u"8"_s});
    // Eight students fill eight seats and the new method is off, so no placeholder class joins the
    // four given.
    EXPECT_EQ(classes->size(), 4);
}

TEST_F(WizardRunTest, NewMethodFillsTheSpareSeatsWithPlaceholdersSpreadOverTheLevels)
{
    addClass(u"9/A"_s, 3, 1);
    addClass(u"10/A"_s, 2, 4);
    // Seven seats for five students leave two spare, hence two placeholders.
    const auto classes = run(
        {{u"9"_s, u"A"_s, 3, 3}, {u"10"_s, u"A"_s, 2, 2}}, {{u"1"_s, u"H1"_s, 30, 7}}, u"Dönem Sonu"_s, false, true);
    ASSERT_TRUE(classes);
    // The counts 3, 2 drop after the first level, so the first goes to 10; then 3, 3 no longer drop.
    const QList<std::tuple<QString, QString, qint64, qint64>> rows
        = {{u"9"_s, u"A"_s, 3, 3}, {u"10"_s, u"A"_s, 2, 2}, {u"10"_s, u"YOK"_s, 1, 1}, {u"9"_s, u"YOK"_s, 1, 1}};
    ASSERT_EQ(classes->size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const WizardClass &c = classes->at(i);
        EXPECT_EQ(std::tuple(c.level, c.branch, c.students, c.toSeat), rows[i]) << i;
    }
    // rowid order shows the order of insertion: 10001 was placed before 9001, as in the plan.
    EXPECT_EQ(column(u"select sinif || ' ' || ogr_no || ' ' || ogr_adi || ' ' || ogr_soyadi || ' ' || cinsiyeti "
                     "from ogrenciler where sinif like '%/YOK' order by rowid"_s),
        (QStringList{u"10/YOK 10001 BOŞ BOŞ ERKEK"_s, u"9/YOK 9001 BOŞ BOŞ ERKEK"_s}));
    // Placeholders are seated like any other branch. Seat 7 is a turn of level 9 after seat 5 went
    // to 9/A, but 9/YOK has no one left, so 9/A serves again.
    EXPECT_EQ(seats(),
        (QStringList{u"H1 1 9/A 3"_s, u"H1 2 10/A 5"_s, u"H1 3 9/YOK 9001"_s, u"H1 4 10/YOK 10001"_s, u"H1 5 9/A 2"_s,
            u"H1 6 10/A 4"_s, u"H1 7 9/A 1"_s}));
    EXPECT_EQ(column(u"select ogr_adi from tablo where ogr_no = 9001"_s), QStringList{u"BOŞ BOŞ"_s});
    EXPECT_EQ(messages, (QStringList{u"Kontrol"_s, u"Dağıtım İşlemi Bitti"_s}));
}

TEST_F(WizardRunTest, AnExistingPlaceholderRowNumbersTheNextPlaceholderOnFromItsCount)
{
    addClass(u"9/A"_s, 3, 1);
    db.addStudent(u"9/YOK"_s, 9001, u"BOŞ"_s, u"BOŞ"_s, u"ERKEK"_s);
    db.addStudent(u"9/YOK"_s, 9002, u"BOŞ"_s, u"BOŞ"_s, u"ERKEK"_s);
    // Six seats for 3 + 2 students leave one spare. The existing 9/YOK row grows from 2 to 3
    // instead of a second row being added, and the new student is numbered 9003.
    const auto classes = run(
        {{u"9"_s, u"A"_s, 3, 3}, {u"9"_s, u"YOK"_s, 2, 2}}, {{u"1"_s, u"H1"_s, 30, 6}}, u"Dönem Sonu"_s, false, true);
    ASSERT_TRUE(classes);
    EXPECT_EQ(classes->at(1).students, 3);
    EXPECT_EQ(classes->at(1).toSeat, 3);
    EXPECT_EQ(column(u"select max(ogr_no) from ogrenciler where sinif = '9/YOK'"_s), QStringList{u"9003"_s});
    EXPECT_EQ(seats().size(), 6);
}

TEST_F(WizardRunTest, GenderGroupedOrderSeatsOneGenderOfABranchBeforeTheOther)
{
    // Stored order, drawn ranks falling: the girls get the lower ranks.
    db.addStudent(u"9/A"_s, 1, u"Ali"_s, u"S"_s, u"Erkek"_s);
    db.addStudent(u"9/A"_s, 2, u"Can"_s, u"S"_s, u"ERKEK"_s);
    db.addStudent(u"9/A"_s, 3, u"Ece"_s, u"S"_s, u"Kız"_s);
    db.addStudent(u"9/A"_s, 4, u"Ada"_s, u"S"_s, u"KIZ"_s);
    db.addStudent(u"9/A"_s, 5, u"Efe"_s, u"S"_s, u"Erkek"_s);
    const QList<WizardClass> classes = {{u"9"_s, u"A"_s, 5, 5}};
    const QList<WizardHall> hall = {{u"1"_s, u"H1"_s, 30, 5}};

    ASSERT_TRUE(run(classes, hall, u"Karışık Sıra"_s));
    EXPECT_EQ(seats(u"Karışık Sıra"_s),
        (QStringList{u"H1 1 9/A 5"_s, u"H1 2 9/A 4"_s, u"H1 3 9/A 3"_s, u"H1 4 9/A 2"_s, u"H1 5 9/A 1"_s}));

    // "ERKEK" sorts before "KIZ"; letter case does not split a gender.
    ASSERT_TRUE(run(classes, hall, u"Kız Erkek Sıra"_s, true));
    // The second run draws the same ranks, 9999 for student 1 down to 9995 for student 5. Gender
    // now comes first and rank second: 5, 2, 1, then 4, 3.
    EXPECT_EQ(seats(u"Kız Erkek Sıra"_s),
        (QStringList{u"H1 1 9/A 5"_s, u"H1 2 9/A 2"_s, u"H1 3 9/A 1"_s, u"H1 4 9/A 4"_s, u"H1 5 9/A 3"_s}));
}

TEST_F(WizardRunTest, AHallLargerThanTheStudentsLeftTakesOnlyThoseAndLaterHallsNone)
{
    addClass(u"9/A"_s, 2, 1);
    addClass(u"10/A"_s, 1, 3);
    ASSERT_TRUE(run({{u"9"_s, u"A"_s, 2, 2}, {u"10"_s, u"A"_s, 1, 1}},
        {{u"1"_s, u"H1"_s, 30, 2}, {u"2"_s, u"H2"_s, 30, 5}, {u"3"_s, u"H3"_s, 30, 4}}));
    // Three students meet eleven seats. H1 takes two, H2 only the one left over, and H3 gets no
    // row at all.
    EXPECT_EQ(seats(), (QStringList{u"H1 1 9/A 2"_s, u"H1 2 10/A 3"_s, u"H2 1 9/A 1"_s}));
}

TEST_F(WizardRunTest, ExemptStudentsAreNeitherRankedNorSeatedAndEveryFlagIsResetFirst)
{
    addClass(u"9/A"_s, 3, 1);
    addClass(u"9/B"_s, 1, 10);
    db.store().exec(u"update ogrenciler set muaf = true, derecesi = 77 where ogr_no = 2"_s);
    db.store().exec(u"update ogrenciler set islem = true, derecesi = 55 where sinif = '9/B'"_s);
    ASSERT_TRUE(run({{u"9"_s, u"A"_s, 3, 2}}, {{u"1"_s, u"H1"_s, 30, 2}}));
    EXPECT_EQ(seats(), (QStringList{u"H1 1 9/A 3"_s, u"H1 2 9/A 1"_s}));
    // Student 2 is exempt and keeps rank 77, so the two draws go to 1 and 3. Student 10 is in a
    // class that was not chosen: the rank 55 stays, but the flag set beforehand is cleared, since
    // the reset covers the whole table.
    EXPECT_EQ(
        column(u"select ogr_no || ' ' || derecesi || ' ' || cast(islem as integer) from ogrenciler order by ogr_no"_s),
        (QStringList{u"1 9999 1"_s, u"2 77 0"_s, u"3 9998 1"_s, u"10 55 0"_s}));
    EXPECT_EQ(progress.last(), std::pair(100, 100));
}

TEST_F(WizardRunTest, ALevelWithOneBranchServesEveryTurnAndAnEmptyBranchLosesNoSeat)
{
    addClass(u"9/A"_s, 1, 1);
    addClass(u"9/B"_s, 3, 2);
    addClass(u"10/A"_s, 3, 5);
    ASSERT_TRUE(
        run({{u"9"_s, u"A"_s, 1, 1}, {u"9"_s, u"B"_s, 3, 3}, {u"10"_s, u"A"_s, 3, 3}}, {{u"1"_s, u"H1"_s, 30, 7}}));
    // Level 9 has four students and level 10 three, so they alternate over seven seats. 9/A is
    // empty after seat 1; at seat 5 its turn passes to 9/B within the level, and no seat is
    // skipped.
    EXPECT_EQ(seats(),
        (QStringList{u"H1 1 9/A 1"_s, u"H1 2 10/A 7"_s, u"H1 3 9/B 4"_s, u"H1 4 10/A 6"_s, u"H1 5 9/B 3"_s,
            u"H1 6 10/A 5"_s, u"H1 7 9/B 2"_s}));
}

struct CheckCase
{
    const char *why;
    QString name;
    qint64 openSeats;
    // The count claimed in the class list; the test itself stores two students in every case.
    qint64 students;
    QString message; // empty: the run goes ahead
};

void PrintTo(const CheckCase &c, std::ostream *os)
{
    *os << c.why;
}

// The base is already a fixture, so the parameter comes in through WithParamInterface rather than
// TestWithParam, which would bring a second ::testing::Test.
class WizardChecksTest : public WizardRunTest, public ::testing::WithParamInterface<CheckCase>
{
};

TEST_P(WizardChecksTest, TheFirstFailingCheckTellsWhyAndWritesNothing)
{
    const CheckCase &c = GetParam();
    addClass(u"9/A"_s, 2, 1);
    db.store().exec(u"insert into tablo (dagitim_adi, ogr_no) values ('Kayıtlı Ad', 99)"_s);
    const auto classes = run({{u"9"_s, u"A"_s, 2, c.students}}, {{u"1"_s, u"H1"_s, 30, c.openSeats}}, c.name);
    if (c.message.isEmpty()) {
        ASSERT_TRUE(classes);
        EXPECT_EQ(seats(c.name).size(), c.students);
        return;
    }
    EXPECT_FALSE(classes);
    EXPECT_EQ(messages, QStringList{c.message});
    EXPECT_TRUE(steps.isEmpty());
    // The one row is the name stored above; a refused run must add none and draw no rank.
    EXPECT_EQ(db.count(u"tablo"_s), 1);
    EXPECT_EQ(column(u"select count(*) from ogrenciler where derecesi <> 0"_s), QStringList{u"0"_s});
}

const QString tooShort = u"Dağıtım Adı En Az 4 Karakterli olmalı"_s;
const QString taken = u"Bu Dağıtım Adı Kayıtlı Lütfen Dağıtım Adını Değiştirin"_s;
const QString tooFewSeats = u"Girecek Öğrenci Sayısı Salon Kapasitesinden Fazla Lütfen Salon Ekleyin"_s;
const QString nobody = u"Dağıtılacak Öğrenci Eklenmemiş"_s;

// Blanks are trimmed for measuring the length but not for the lookup: "  Ara  " counts as three
// letters, while " Kayıtlı Ad" differs from the stored name and passes. The sixth case fails two
// checks, a taken name and one seat for two students, and must report the name.
INSTANTIATE_TEST_SUITE_P(Checks, WizardChecksTest,
    ::testing::Values(CheckCase{"three letters are too few", u"Ara"_s, 5, 2, tooShort},
        CheckCase{"blanks around the name do not count", u"  Ara  "_s, 5, 2, tooShort},
        CheckCase{"four letters are enough", u"Ara1"_s, 5, 2, {}},
        CheckCase{"a stored name is refused", u"Kayıtlı Ad"_s, 5, 2, taken},
        CheckCase{"the name is looked up as typed", u" Kayıtlı Ad"_s, 5, 2, {}},
        CheckCase{"the name check comes before the seats", u"Kayıtlı Ad"_s, 1, 2, taken},
        CheckCase{"fewer open seats than students", u"Dönem Sonu"_s, 1, 2, tooFewSeats},
        CheckCase{"no student to seat", u"Dönem Sonu"_s, 5, 0, nobody}));

TEST_F(WizardRunTest, ANameWithBlanksIsStoredAsTyped)
{
    addClass(u"9/A"_s, 1, 1);
    ASSERT_TRUE(run({{u"9"_s, u"A"_s, 1, 1}}, {{u"1"_s, u"H1"_s, 30, 1}}, u" Final "_s));
    EXPECT_EQ(column(u"select distinct dagitim_adi from tablo"_s), QStringList{u" Final "_s});
}

TEST_F(WizardRunTest, AClassThatShrankAfterItWasCountedIsRefusedAndNothingIsWritten)
{
    // The list was counted before two students left the class.
    addClass(u"9/A"_s, 1, 1);
    addClass(u"10/A"_s, 1, 2);
    // Six seats for four listed students would call for two placeholders, so the unchanged count
    // of two stored students also shows that none was inserted before the refusal.
    const auto classes = run(
        {{u"9"_s, u"A"_s, 3, 3}, {u"10"_s, u"A"_s, 1, 1}}, {{u"1"_s, u"H1"_s, 30, 6}}, u"Dönem Sonu"_s, false, true);
    EXPECT_FALSE(classes);
    EXPECT_EQ(messages,
        QStringList{
            u"9/A sınıfının girecek öğrenci sayısı, sınıf listeye eklendikten sonra değişmiş: listede 3, "
            "veritabanında 1 öğrenci var. Sınıfı listeden çıkarıp yeniden ekleyiniz. Hiçbir kayıt yapılmadı."_s});
    EXPECT_EQ(db.count(u"tablo"_s), 0);
    EXPECT_EQ(db.count(u"ogrenciler"_s), 2);
    EXPECT_EQ(column(u"select count(*) from ogrenciler where derecesi <> 0"_s), QStringList{u"0"_s});
}

TEST_F(WizardRunTest, AStudentAddedAfterTheClassWasCountedIsRefusedTheSameWay)
{
    addClass(u"10/A"_s, 7, 1);
    db.addStudent(u"10/A"_s, 8); // while the wizard was open
    // Thirty seats would hold all eight students, so the refusal comes from the count alone: seven
    // listed, eight stored.
    EXPECT_FALSE(run({{u"10"_s, u"A"_s, 7, 7}}, {{u"1"_s, u"H1"_s, 30, 30}}));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(u"10/A sınıfının girecek öğrenci sayısı"_s))
        << messages.first().toStdString();
    EXPECT_EQ(db.count(u"tablo"_s), 0);
}

// A school's second exam: the first new-method run left 10/YOK with 10001.
class SecondNewMethodRun : public WizardRunTest
{
protected:
    // Sixteen seats for 8 + 7 students leave one spare, and the drop from 8 to 7 sends it to level
    // 10 as 10001. The messages are cleared so that tests see only those of the second run. If the
    // assertion fails, GoogleTest skips the test body.
    void SetUp() override
    {
        addClass(u"9/A"_s, 8, 1);
        addClass(u"10/A"_s, 7, 101);
        ASSERT_TRUE(run(realClasses, hall, u"Birinci Yazılı"_s, false, true));
        messages.clear();
    }

    const QList<WizardClass> realClasses = {{u"9"_s, u"A"_s, 8, 8}, {u"10"_s, u"A"_s, 7, 7}};
    const QList<WizardHall> hall = {{u"1"_s, u"H1"_s, 16, 16}};
};

TEST_F(SecondNewMethodRun, ChoosingOnlyTheRealClassesAgainIsRefused)
{
    // The student 10001 is still stored, but 10/YOK is not in the list. The run stops rather than
    // number a new placeholder next to one that would get no seat.
    EXPECT_FALSE(run(realClasses, hall, u"İkinci Yazılı"_s, false, true));
    EXPECT_EQ(messages.last(),
        u"10/YOK sınıfında önceki bir dağıtımdan kalan 1 boş öğrenci var. Yeni yönteme göre dağıtmak için 10/YOK "
        "sınıfını da dağıtılacak sınıflara ekleyin. Hiçbir kayıt yapılmadı."_s);
    EXPECT_EQ(column(u"select count(*) from tablo where dagitim_adi = 'İkinci Yazılı'"_s), QStringList{u"0"_s});
    EXPECT_EQ(
        column(u"select ogr_no from ogrenciler where sinif like '%/YOK' order by ogr_no"_s), QStringList{u"10001"_s});
}

TEST_F(SecondNewMethodRun, WithThePlaceholderClassesChosenTooSeatsEveryStudentOnce)
{
    QList<WizardClass> classes = realClasses;
    classes += {u"10"_s, u"YOK"_s, 1, 1};
    // Eighteen seats for sixteen students leave two spare. The counts are now 8 and 8, so the
    // first goes to level 9 as 9001; 9 and 8 then drop, and level 10 gets 10002, past the stored
    // 10001.
    ASSERT_TRUE(run(classes, {{u"1"_s, u"H1"_s, 18, 18}}, u"İkinci Yazılı"_s, false, true));
    EXPECT_EQ(column(u"select ogr_no from ogrenciler where sinif like '%/YOK' order by ogr_no"_s),
        (QStringList{u"9001"_s, u"10001"_s, u"10002"_s}));
    // Eighteen distinct students on eighteen seats means none sits twice. The next query finds
    // students without a seat, the last one duplicates among the stored students.
    EXPECT_EQ(column(u"select count(*) from (select distinct sinif, ogr_no from tablo where dagitim_adi = 'İkinci "
                     "Yazılı') as placed"_s),
        QStringList{u"18"_s});
    EXPECT_EQ(column(u"select count(*) from ogrenciler o where not exists (select 1 from tablo t where t.dagitim_adi "
                     "= 'İkinci Yazılı' and t.sinif = o.sinif and t.ogr_no = o.ogr_no)"_s),
        QStringList{u"0"_s});
    EXPECT_EQ(column(u"select count(*) - count(distinct sinif || ogr_no) from ogrenciler"_s), QStringList{u"0"_s});
}

TEST_F(WizardRunTest, UnderTheNewMethodALevelThatIsNoNumberStopsTheRunBeforeAnythingIsWritten)
{
    addClass(u"9/A"_s, 2, 1);
    addClass(u"HAZIRLIK/A"_s, 1, 3);
    // Four seats for three students leave one spare, and the counts 2, 1 send it to HAZIRLIK,
    // which cannot be turned into a number.
    const auto classes = run({{u"9"_s, u"A"_s, 2, 2}, {u"HAZIRLIK"_s, u"A"_s, 1, 1}}, {{u"1"_s, u"H1"_s, 30, 4}},
        u"Dönem Sonu"_s, false, true);
    EXPECT_FALSE(classes);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(u"\"HAZIRLIK\""_s)) << messages.first().toStdString();
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_EQ(db.count(u"ogrenciler"_s), 3);
    EXPECT_EQ(db.count(u"tablo"_s), 0);

    // Without spare seats no placeholder is needed, and the level may be any text.
    messages.clear();
    // The same distribution name can be used again because the refused run stored nothing under
    // it.
    ASSERT_TRUE(run({{u"9"_s, u"A"_s, 2, 2}, {u"HAZIRLIK"_s, u"A"_s, 1, 1}}, {{u"1"_s, u"H1"_s, 30, 3}},
        u"Dönem Sonu"_s, false, true));
}

TEST_F(WizardRunTest, ADatabaseErrorPartWayLeavesPlaceholdersRanksAndFlagsAsTheyWere)
{
    addClass(u"9/A"_s, 2, 1);
    db.store().exec(u"update ogrenciler set islem = true"_s);
    // Only inserts into tablo fail, so the error comes after earlier steps may have written to
    // ogrenciler. Four seats for two students call for two placeholders there, and the checks
    // below show these, the ranks and the cleared flags all taken back.
    korvel::testing::refuseInserts(db.store(), u"tablo"_s, {}, u"disk dolu"_s);
    EXPECT_THROW(run({{u"9"_s, u"A"_s, 2, 2}}, {{u"1"_s, u"H1"_s, 30, 4}}, u"Dönem Sonu"_s, false, true),
        korvel::store::StoreError);
    EXPECT_EQ(db.count(u"ogrenciler"_s), 2);
    EXPECT_EQ(column(u"select count(*) from ogrenciler where derecesi = 0 and islem = true"_s), QStringList{u"2"_s});
    // The exception must not leave the transaction open, or later writes on the same store would
    // still belong to it.
    EXPECT_FALSE(db.store().inTransaction());
}

} // namespace
