/*
 * Makes a throwaway store for a test, either a file in a temporary folder or a database on the
 * test server, and offers short helpers for adding and counting rows.
 */
#include "TempStore.h"

#include "store/StoreLocation.h"

using namespace Qt::StringLiterals;

namespace korvel::testing {

store::Engine defaultTestEngine()
{
    // Any value other than exactly PostgreSQL, or none at all, means SQLite.
    return qEnvironmentVariable("KORVEL_TEST_ENGINE") == u"PostgreSQL"_s ? store::Engine::PostgreSql
                                                                         : store::Engine::Sqlite;
}

TempStore::TempStore(store::Engine engine)
{
    if (engine == store::Engine::PostgreSql) {
        // The server database has to exist first, as its address is what the store opens.
        m_server = std::make_unique<ServerDatabase>();
        m_store = store::Store::openServer(m_server->address());
    } else {
        m_store = store::Store::open(store::databasePath(m_dir.path()));
    }
}

void TempStore::addStudent(const QString &className, qint64 studentNumber, const QString &givenName,
    const QString &surname, const QString &gender)
{
    // The flag columns are left out, so they take the defaults of the schema.
    m_store->exec(u"insert into ogrenciler (sinif, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti) values (?, ?, ?, ?, ?)"_s,
        {className, studentNumber, givenName, surname, gender});
}

int TempStore::count(const QString &table)
{
    // Table names come from the tests themselves, never from outside.
    return int(m_store->query(u"select count(*) from "_s + table).number(0));
}

} // namespace korvel::testing
