/*
 * Opens stores on a PostgreSQL database and checks which databases are accepted and what the
 * refusals say. The first opening of an empty database creates the tables and the version mark.
 * The refusal tests therefore open it once, change what was created, and open it again. A refused
 * store is still returned: isOpen is false and openError holds the message.
 */
#include "TestServer.h"
#include "store/Migrations.h"
#include "store/Store.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using korvel::store::Store;
using korvel::testing::ServerDatabase;

namespace {

class ServerStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!korvel::testing::testServer())
            GTEST_SKIP() << "PostgreSQL test server not started: run the test through ctest";
        m_database.emplace();
    }

    // Valid only after SetUp has filled m_database. When the server is missing the test is
    // skipped, so no body gets here.
    const korvel::store::ServerAddress &address() { return m_database->address(); }

    std::optional<ServerDatabase> m_database;
};

} // namespace

TEST_F(ServerStore, PostgreSQLEmptyDatabaseGetsEveryMigrationAndTheMark)
{
    auto store = Store::openServer(address());
    ASSERT_TRUE(store->isOpen()) << store->openError().toStdString();
    EXPECT_EQ(korvel::store::applicationId(*store), korvel::store::korvelApplicationId);
    EXPECT_EQ(korvel::store::userVersion(*store), korvel::store::schemaVersion());
    // Every table of every migration numbers its rows, as SQLite's rowid does.
    EXPECT_EQ(
        store
            ->query(u"select count(*) from information_schema.tables t where table_schema = current_schema() "
                    "and table_name not like 'korvel\\_%' and not exists (select 1 from information_schema.columns c "
                    "where c.table_schema = t.table_schema and c.table_name = t.table_name "
                    "and c.column_name = 'rowid')"_s)
            .number(0),
        0);
    // Closes the first connection, so the second opening meets a database that is already migrated
    // and has to accept it as it stands.
    store.reset();
    auto again = Store::openServer(address());
    EXPECT_TRUE(again->isOpen()) << again->openError().toStdString();
}

TEST_F(ServerStore, PostgreSQLInsertionOrderIsRowidOrder)
{
    auto store = Store::openServer(address());
    // The names are deliberately out of alphabetical order. Sorted by name, Armut would come
    // first, so the expected list can only come from the order of insertion.
    for (const QString &name : {u"Zeytin"_s, u"Armut"_s, u"Mandalina"_s})
        store->exec(u"insert into okul_bilgisi (okul_adi) values (?)"_s, {name});
    EXPECT_EQ(store->query(u"select okul_adi from okul_bilgisi order by rowid"_s).firstColumn(),
        (QStringList{u"Zeytin"_s, u"Armut"_s, u"Mandalina"_s}));
}

TEST_F(ServerStore, PostgreSQLDatabaseOfAnotherProgramIsRefusedUntouched)
{
    {
        // Opening creates the full set of tables. Dropping the student table and korvel_surum and
        // adding a foreign table then leaves a database that is neither empty nor marked as the
        // program's own.
        auto setup = Store::openServer(address());
        setup->exec(u"drop table ogrenciler"_s);
        setup->exec(u"drop table korvel_surum"_s);
        setup->exec(u"create table faturalar (no INTEGER)"_s);
    }
    // Taken after the setup store is closed and before the refused opening, so the comparison at
    // the end shows any table that the attempt added or removed.
    const QStringList before = korvel::testing::tablesOn(address());
    auto store = Store::openServer(address());
    EXPECT_FALSE(store->isOpen());
    EXPECT_TRUE(store->openError().contains(u"başka bir programın"_s)) << store->openError().toStdString();
    EXPECT_TRUE(store->openError().contains(address().database)) << store->openError().toStdString();
    store.reset();
    EXPECT_EQ(korvel::testing::tablesOn(address()), before);
}

TEST_F(ServerStore, PostgreSQLDatabaseOfALaterKorvelIsRefused)
{
    // The temporary store lives until the end of this statement, so its connection is closed
    // before the next opening. The version written is one above the newest that this build has
    // migrations for.
    Store::openServer(address())->exec(u"update korvel_surum set surum = ?"_s, {korvel::store::schemaVersion() + 1});
    auto store = Store::openServer(address());
    EXPECT_FALSE(store->isOpen());
    EXPECT_TRUE(store->openError().contains(u"daha yeni bir sürümüyle"_s)) << store->openError().toStdString();
}

TEST_F(ServerStore, PostgreSQLWrongPasswordOrServerIsAClearMessage)
{
    korvel::store::ServerAddress nowhere = address();
    // Only the port differs from the working address, so the failure comes from the connection
    // itself. The message is expected to open with the description of this changed address.
    nowhere.port = 1;
    auto store = Store::openServer(nowhere);
    EXPECT_FALSE(store->isOpen());
    EXPECT_TRUE(store->openError().startsWith(u"\""_s + nowhere.describe() + u"\" veritabanına bağlanılamadı"_s))
        << store->openError().toStdString();
}
