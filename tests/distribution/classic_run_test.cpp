/*
 * Runs a classic distribution against a temporary store and reads back what it leaves in
 * ogrenciler and tablo. A ClassicRun is built from the store, a plan and a source of ranks; its
 * refusal is looked at before write stores the ranks and the seat rows. The rank source is a
 * function, so a test can pass a seeded RankDraw or a constant. A refused run and a run that fails
 * part way must both leave the tables as they were.
 */
#include "StoreFaults.h"
#include "TempStore.h"
#include "distribution/ClassicRun.h"
#include "distribution/RankDraw.h"
#include "store/StoreError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::distribution;
using korvel::store::Rows;

namespace {

class ClassicRunTest : public ::testing::Test
{
protected:
    // The worked example: 9/A has 3 students, 9/B 2, 10/A 2; every room holds 3.
    void addWorkedExample()
    {
        for (qint64 no : {101, 102, 103})
            db.addStudent(u"9/A"_s, no, u"Ad%1"_s.arg(no), u"Soyad"_s);
        for (qint64 no : {201, 202})
            db.addStudent(u"9/B"_s, no, u"Ad%1"_s.arg(no), u"Soyad"_s);
        for (qint64 no : {301, 302})
            db.addStudent(u"10/A"_s, no, u"Ad%1"_s.arg(no), u"Soyad"_s);
    }

    // The counts repeat what addWorkedExample stores: 3, 2 and 2. Change both together, or the run
    // refuses the plan.
    static ClassicPlan workedPlan()
    {
        return {
            {{u"9/A"_s, 3, 3}, {u"9/B"_s, 2, 3}, {u"10/A"_s, 2, 3}}, {u"9/A"_s, u"9/B"_s, u"10/A"_s}, u"1. Yazılı"_s};
    }

    void run(const ClassicPlan &plan, const std::function<int()> &nextRank)
    {
        const ClassicRun classic(store(), plan, nextRank);
        // A failed ASSERT returns from this helper only: write is skipped, but the calling test
        // carries on with its own checks.
        ASSERT_EQ(classic.refusal(), QString());
        classic.write(store());
    }

    QList<qint64> column(const QString &sql, const QVariantList &params = {})
    {
        QList<qint64> values;
        const Rows rows = store().query(sql, params);
        for (int row = 0; row < rows.recordCount(); ++row)
            values.append(rows.at(row, 0).toLongLong());
        return values;
    }

    korvel::store::Store &store() { return db.store(); }

    korvel::testing::TempStore db;
};

} // namespace

TEST_F(ClassicRunTest, WorkedExampleRowByRow)
{
    addWorkedExample();
    RankDraw draw(12345);
    run(workedPlan(), [&draw] { return draw.next(); });

    struct Expected
    {
        QString room;
        int seatNo;
        QString className;
        int k;
    };
    // Room, seat, class and k follow from the plan, whatever the generator draws. Only the student
    // behind each k depends on the ranks, so that one is looked up below instead of being listed
    // here.
    const QList<Expected> expected = {
        {u"9/A"_s, 1, u"9/A"_s, 1},
        {u"9/A"_s, 2, u"10/A"_s, 1},
        {u"9/A"_s, 3, u"9/B"_s, 1},
        {u"9/B"_s, 1, u"9/A"_s, 2},
        {u"9/B"_s, 2, u"10/A"_s, 2},
        {u"9/B"_s, 3, u"9/B"_s, 2},
        {u"10/A"_s, 1, u"9/A"_s, 3},
    };
    const Rows rows = store().query(
        u"select salon, yer_no, sinif, sira_no, dagitim_no, dagitim_adi, ogr_no, ogr_adi from tablo order by dagitim_no"_s);
    ASSERT_EQ(rows.recordCount(), expected.size());
    for (int i = 0; i < rows.recordCount(); ++i) {
        const Expected &e = expected[i];
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(rows.textAt(i, 0), e.room);
        EXPECT_EQ(rows.numberAt(i, u"yer_no"_s), e.seatNo);
        EXPECT_EQ(rows.textAt(i, 2), e.className);
        EXPECT_EQ(rows.numberAt(i, u"sira_no"_s), e.k);
        EXPECT_EQ(rows.numberAt(i, u"dagitim_no"_s), i + 1);
        EXPECT_EQ(rows.textAt(i, 5), u"1. Yazılı"_s);
        // The k-th of the class by the ranks now stored, ties by number.
        const QList<qint64> inRankOrder
            = column(u"select ogr_no from ogrenciler where sinif = ? and muaf = false order by derecesi, ogr_no"_s,
                {e.className});
        // k counts from 1, the list from 0. With too few students in the class, value gives 0 and
        // the comparison fails without an access out of range.
        const qint64 studentNumber = inRankOrder.value(e.k - 1);
        EXPECT_EQ(rows.numberAt(i, u"ogr_no"_s), studentNumber);
        EXPECT_EQ(rows.textAt(i, 7), u"Ad%1 Soyad"_s.arg(studentNumber));
    }
}

TEST_F(ClassicRunTest, EveryStudentGetsTheNextDrawOfOneGeneratorExemptOnesUnseated)
{
    addWorkedExample();
    db.addStudent(u"9/A"_s, 104);
    db.addStudent(u"12/C"_s, 401); // a class not taking part is ranked too
    // The exemption leaves 9/A with the 3 students the plan names; counting 104 as well would make
    // 4, and the run would be refused.
    store().exec(u"update ogrenciler set muaf = true where ogr_no = 104"_s);

    RankDraw draw(777);
    run(workedPlan(), [&draw] { return draw.next(); });

    RankDraw same(777);
    QList<qint64> drawn;
    // Nine draws: the seven students of the worked example, the exempt 104, and 401 of 12/C.
    // Comparing by rowid also fixes that ranks are handed out in the order of insertion.
    for (int i = 0; i < 9; ++i)
        drawn.append(same.next());
    EXPECT_EQ(column(u"select derecesi from ogrenciler order by rowid"_s), drawn);
    EXPECT_EQ(column(u"select count(*) from tablo where ogr_no in (104, 401)"_s), QList<qint64>{0});
    EXPECT_EQ(db.count(u"tablo"_s), 7);
}

TEST_F(ClassicRunTest, EqualRanksSeatAClassByNumber)
{
    for (qint64 no : {30, 10, 20})
        db.addStudent(u"9/A"_s, no);
    // The students are stored as 30, 10, 20 and all ranked 7, so neither rank nor insertion order
    // can give the expected 10, 20, 30.
    run({{{u"9/A"_s, 3, 30}}, {u"9/A"_s}, u"Deneme"_s}, [] { return 7; });
    EXPECT_EQ(column(u"select ogr_no from tablo order by sira_no"_s), (QList<qint64>{10, 20, 30}));
}

TEST_F(ClassicRunTest, RefusesWithNothingWrittenWhenAClassNoLongerHasItsCount)
{
    struct Case
    {
        const char *why;
        QString change;
        QString refusal;
    };
    const QList<Case> cases = {
        {"a student exempted after the class was added", u"update ogrenciler set muaf = true where ogr_no = 102"_s,
            u"9/A sınıfının mevcudu, sınıf listeye eklendikten sonra değişmiş: listede 3, veritabanında 2 öğrenci var. "
            "Sınıfı listeden çıkarıp yeniden ekleyiniz."_s},
        {"a student added after the class was added",
            u"insert into ogrenciler (sinif, ogr_no, ogr_adi, ogr_soyadi) values ('10/A', 303, 'Yeni', 'Öğrenci')"_s,
            u"10/A sınıfının mevcudu, sınıf listeye eklendikten sonra değişmiş: listede 2, veritabanında 3 öğrenci "
            u"var. "
            "Sınıfı listeden çıkarıp yeniden ekleyiniz."_s},
    };
    for (const Case &c : cases) {
        // Each case starts from the seven original students; otherwise the first case's exemption
        // would still hold in the second.
        db.store().exec(u"delete from ogrenciler"_s);
        addWorkedExample();
        store().exec(c.change);
        const ClassicRun classic(store(), workedPlan(), [] { return 5; });
        EXPECT_EQ(classic.refusal(), c.refusal) << c.why;
        // Called in spite of the refusal, to show that it then does nothing. A rank of 5 written
        // to any student would show up in the count of ranks other than 0.
        classic.write(store());
        EXPECT_EQ(db.count(u"tablo"_s), 0) << c.why;
        EXPECT_EQ(column(u"select count(*) from ogrenciler where derecesi <> 0"_s), QList<qint64>{0}) << c.why;
    }
}

TEST_F(ClassicRunTest, FailurePartWayLeavesTabloAndRanksAsTheyWere)
{
    addWorkedExample();
    store().exec(u"insert into tablo (dagitim_adi, ogr_no) values ('Eski Dağıtım', 101)"_s);
    // The row with running number 5 of 7 is refused, so the failure falls inside the run. The
    // earlier row for 101 must then stand alone, neither replaced nor joined by rows of the failed
    // run.
    korvel::testing::refuseInserts(store(), u"tablo"_s, u"new.dagitim_no = 5"_s, u"disk dolu"_s);

    const ClassicRun classic(store(), workedPlan(), [] { return 5; });
    ASSERT_EQ(classic.refusal(), QString());
    EXPECT_THROW(classic.write(store()), korvel::store::StoreError);

    EXPECT_EQ(column(u"select ogr_no from tablo"_s), QList<qint64>{101});
    EXPECT_EQ(column(u"select count(*) from ogrenciler where derecesi <> 0"_s), QList<qint64>{0});
}
