#pragma once

#include "TestServer.h"
#include "store/Store.h"

#include <QTemporaryDir>
#include <memory>

namespace korvel::testing {

// The engine of a test that names none: SQLite, or the test server when
// KORVEL_TEST_ENGINE is "PostgreSQL" (a subsystem's tests run again on it).
store::Engine defaultTestEngine();

// A fresh database in its own temporary folder, removed with the object; or,
// on the server engine, a fresh database on the test server, dropped with it.
class TempStore
{
public:
    explicit TempStore(store::Engine engine = defaultTestEngine());

    store::Store &store() { return *m_store; }
    QString folder() const { return m_dir.path(); }

    // Convenience for test set-up: adds one student row.
    void addStudent(const QString &className, qint64 studentNumber, const QString &givenName = QStringLiteral("AD"),
        const QString &surname = QStringLiteral("SOYAD"), const QString &gender = QStringLiteral("Erkek"));
    int count(const QString &table);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ServerDatabase> m_server;
    std::unique_ptr<store::Store> m_store;
};

} // namespace korvel::testing
