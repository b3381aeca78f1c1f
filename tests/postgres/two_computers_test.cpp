/*
 * Checks what happens when two computers work on one PostgreSQL database, and when the server
 * disappears in the middle of a run. The second computer is either a helper process running the
 * wizard or a second store opened on the same server. A trigger slows down the writing of seats,
 * which gives the tests time to act while a run is under way. Each conflict must end in a refusal
 * that leaves the data as it was, and the same action must succeed once the conflict is over.
 */
#include "TempStore.h"
#include "TestServer.h"
#include "distribution/WizardRun.h"
#include "registry/ClassRecords.h"
#include "registry/ImportWriter.h"
#include "registry/StudentRecords.h"
#include "store/StoreError.h"

#include <QProcess>
#include <QSysInfo>
#include <QThread>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace Qt::StringLiterals;
using korvel::store::Engine;
using korvel::store::StoreError;
using korvel::testing::TempStore;

namespace {

class TwoComputers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!korvel::testing::testServer())
            GTEST_SKIP() << "PostgreSQL test server not started: run the test through ctest";
        // Created only after the server check, which is why the member is optional: constructing
        // it as a plain member would come before the skip.
        db.emplace(Engine::PostgreSql);
        for (int i = 1; i <= 200; ++i)
            db->addStudent(u"9/A"_s, i, u"Ad%1"_s.arg(i));
        // The number and name match the hall the helper asks for, and its capacity is exactly the
        // 200 students added above.
        db->store().exec(u"insert into salon (salon_no, salon_yeri, kapasitesi) values (1, 'H1', 200)"_s);
    }

    // The other computer's run takes a while: each seat written waits a little.
    void slowSeats()
    {
        // At 10 ms a seat, 200 seats take at least two seconds, long enough for an import to start
        // meanwhile.
        db->store().exec(u"create function slow_seat() returns trigger language plpgsql as $$ begin "
                         "perform pg_sleep(0.01); return new; end $$"_s);
        db->store().exec(
            u"create trigger slow_seat before insert on tablo for each row execute function slow_seat()"_s);
    }

    // Held in this test's database: the other tests' databases on the same server hold theirs.
    bool operationLockHeld()
    {
        // Counts only granted locks, as a request still waiting proves nothing. The number must
        // equal the key that the operations lock with, or the wait in startWizardElsewhere runs
        // out.
        return db->store()
                   .query(u"select count(*) from pg_locks where locktype = 'advisory' and granted and objid = ? "
                          "and database = (select oid from pg_database where datname = current_database())"_s,
                       {0x4B52564D})
                   .number(0)
            > 0;
    }

    void startWizardElsewhere()
    {
        const auto &address = db->store().server();
        // The order of the arguments is the one the helper reads them in.
        wizard.start(QStringLiteral(KORVEL_WIZARD_HELPER),
            {address.host, QString::number(address.port), address.database, address.user});
        ASSERT_TRUE(wizard.waitForStarted());
        // Returns only once the other process holds the lock, waiting up to about five seconds. An
        // import started earlier could win the lock itself and the test would prove nothing.
        for (int i = 0; i < 500 && !operationLockHeld(); ++i)
            QThread::msleep(10);
        ASSERT_TRUE(operationLockHeld()) << wizard.readAllStandardError().toStdString();
    }

    // Imports a list of a single student; used once while the wizard holds the lock and once after
    // it.
    void importOneStudent()
    {
        korvel::registry::ImportWriter writer(db->store());
        writer.add({u"10/B"_s, u"7001"_s, 7001, u"Yeni"_s, u"Öğrenci"_s, u"Kız"_s});
        writer.commit();
    }

    std::optional<TempStore> db;
    QProcess wizard;
};

} // namespace

TEST_F(TwoComputers, PostgreSQLAnImportDuringAnotherComputersWizardRunIsToldWhoAndChangesNothing)
{
    // The trigger has to be in place before the helper starts writing seats.
    slowSeats();
    startWizardElsewhere();
    try {
        importOneStudent();
        FAIL() << "the import ran beside the wizard";
    } catch (const StoreError &error) {
        EXPECT_TRUE(error.text().contains(u"\"Dağıtım sihirbazı\""_s)) << error.text().toStdString();
        EXPECT_TRUE(error.text().contains(QSysInfo::machineHostName())) << error.text().toStdString();
        EXPECT_TRUE(error.text().contains(u"hiçbir şey değiştirilmedi"_s)) << error.text().toStdString();
    }
    // The refused import must not disturb the wizard, so the helper is left to finish and has to
    // report success.
    ASSERT_TRUE(wizard.waitForFinished(60000));
    EXPECT_EQ(wizard.exitCode(), 0) << wizard.readAllStandardError().toStdString();

    // The wizard's run is whole: every student of the class seated once, and
    // every seated student still in the registry.
    EXPECT_EQ(db->count(u"ogrenciler"_s), 200);
    // Counting distinct numbers shows that all 200 students got a seat.
    EXPECT_EQ(db->store().query(u"select count(distinct ogr_no) from tablo"_s).number(0), 200);
    EXPECT_EQ(db->store()
                  .query(u"select count(*) from tablo where ogr_no not in (select ogr_no from ogrenciler)"_s)
                  .number(0),
        0);
    EXPECT_EQ(db->store().query(u"select count(*) from ogrenciler where islem = false"_s).number(0), 0);

    // Once the run is over, the import goes through.
    importOneStudent();
    // The import replaces the registry instead of adding to it: 200 students before, one after.
    EXPECT_EQ(db->count(u"ogrenciler"_s), 1);
}

TEST_F(TwoComputers, PostgreSQLAStudentChangedOnAnotherComputerSinceShownIsNotOverwritten)
{
    // Looks up student 5 as the class list shows it, or nothing when the list lacks the number.
    const auto listedFive = [this]() -> std::optional<korvel::registry::ListedStudent> {
        for (const korvel::registry::ListedStudent &student : korvel::registry::classStudents(db->store(), u"9/A"_s)) {
            if (student.number == 5)
                return student;
        }
        return std::nullopt;
    };
    const auto listed = listedFive();
    ASSERT_TRUE(listed);
    // The record as it was when opened. It is handed back on saving, so the save can notice that
    // the row has changed since.
    const auto shown = korvel::registry::findStudent(db->store(), *listed);
    ASSERT_TRUE(shown);
    auto other = korvel::store::Store::openServer(db->store().server());
    other->exec(u"update ogrenciler set ogr_soyadi = ? where ogr_no = 5"_s, {u"Başka"_s});

    // Comes after the other computer's update, so the record shown is out of date and the save
    // must be refused, keeping the other surname.
    const auto refusal = korvel::registry::updateStudent(
        db->store(), listed, {u"9/A"_s, u"5"_s, u"Ad5"_s, u"Buradan"_s, u"Erkek"_s}, shown);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, u"Bu kayıt başka bir bilgisayarda değiştirildi; yeniden açın"_s);
    EXPECT_EQ(db->store().query(u"select ogr_soyadi from ogrenciler where ogr_no = 5"_s).text(0), u"Başka"_s);

    // Opened again, the save goes through.
    const auto reopened = korvel::registry::findStudent(db->store(), *listed);
    EXPECT_FALSE(korvel::registry::updateStudent(
        db->store(), listed, {u"9/A"_s, u"5"_s, u"Ad5"_s, u"Buradan"_s, u"Erkek"_s}, reopened));
    // Read through the other connection, which sees the new surname only if it was committed.
    EXPECT_EQ(other->query(u"select ogr_soyadi from ogrenciler where ogr_no = 5"_s).text(0), u"Buradan"_s);
}

TEST_F(TwoComputers, PostgreSQLAClassRenamedOnAnotherComputerIsNotRenamedAgain)
{
    auto other = korvel::store::Store::openServer(db->store().server());
    // The first rename succeeds and leaves no class 9/A, so the second one, still using the old
    // name, must be refused rather than undo or repeat it.
    EXPECT_FALSE(korvel::registry::renameClass(*other, u"9/A"_s, u"9/B"_s));
    const auto refusal = korvel::registry::renameClass(db->store(), u"9/A"_s, u"9/C"_s);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, u"Bu kayıt başka bir bilgisayarda değiştirildi; yeniden açın"_s);
    EXPECT_EQ(db->store().query(u"select distinct sinif from ogrenciler"_s).firstColumn(), QStringList{u"9/B"_s});
}

TEST(ServerGone, PostgreSQLAServerStoppedDuringAWizardRunLeavesNothingHalfWrittenAndTheStoreReconnects)
{
    if (!korvel::testing::testServer())
        GTEST_SKIP() << "PostgreSQL test server not started: run the test through ctest";
    // A cluster of its own, since crashing the shared test server would break the other tests.
    korvel::testing::PrivateCluster cluster;
    auto store = korvel::store::Store::openServer(cluster.address());
    ASSERT_TRUE(store->isOpen()) << store->openError().toStdString();
    for (int i = 1; i <= 100; ++i)
        store->exec(u"insert into ogrenciler (sinif, ogr_no, ogr_adi) values ('9/A', ?, 'Ad')"_s, {i});
    // At 20 ms a seat, 100 seats take at least two seconds, so the crash after 600 ms is meant to
    // fall within the writing.
    store->exec(u"create function slow_seat() returns trigger language plpgsql as $$ begin "
                "perform pg_sleep(0.02); return new; end $$"_s);
    store->exec(u"create trigger slow_seat before insert on tablo for each row execute function slow_seat()"_s);

    korvel::distribution::WizardRequest request;
    request.classes = {{u"9"_s, u"A"_s, 100, 100}};
    request.halls = {{u"1"_s, u"H1"_s, 100, 100}};
    request.name = u"Yarıda Kalan"_s;
    int rank = 9999;
    // The crash has to come from another thread, because runWizard keeps this one busy until it
    // ends or throws.
    std::thread stopper([&cluster] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        cluster.crash();
    });
    try {
        korvel::distribution::runWizard(*store, request, [&rank] { return rank--; }, {});
        ADD_FAILURE() << "the run ended although its server stopped";
    } catch (const StoreError &error) {
        EXPECT_TRUE(error.text().startsWith(u"Veritabanı sunucusuyla bağlantı koptu"_s)) << error.text().toStdString();
    }
    // Joined before the checks, so the crash is complete and the thread object is not destroyed
    // while still joinable, which would end the program.
    stopper.join();
    // The store must not believe it is still inside the lost transaction, and a query with the
    // server down has to throw rather than return an empty result.
    EXPECT_FALSE(store->inTransaction());
    EXPECT_THROW(store->query(u"select count(*) from tablo"_s), StoreError);

    cluster.restart();
    // The same store, without a restart of the program: nothing of the run was kept.
    EXPECT_EQ(store->query(u"select count(*) from tablo"_s).number(0), 0);
    // No student may stay marked by the broken run, while the 100 rows inserted before it are
    // still there.
    EXPECT_EQ(store->query(u"select count(*) from ogrenciler where islem = true"_s).number(0), 0);
    EXPECT_EQ(store->query(u"select count(*) from ogrenciler"_s).number(0), 100);
}
