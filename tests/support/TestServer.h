#pragma once

#include "store/ServerAddress.h"

#include <QStringList>
#include <optional>

namespace korvel::testing {

// The throw-away PostgreSQL server that CTest starts for the tests
// (tests/postgres/test-server.sh); nullopt when the tests run without CTest.
std::optional<store::ServerAddress> testServer();

// A cluster of the test's own, for a test that stops its server: the shared
// one serves the other tests at the same time.
class PrivateCluster
{
public:
    // With a password, connections need it; address() carries it.
    explicit PrivateCluster(QString password = {});
    ~PrivateCluster();
    PrivateCluster(const PrivateCluster &) = delete;
    PrivateCluster &operator=(const PrivateCluster &) = delete;

    // The cluster's own database "postgres".
    store::ServerAddress address() const;
    // Stopped as by a power cut, and started again on the same port.
    void crash();
    void restart();
    // A clean restart, as an update or an overnight restart does.
    void cycle();

private:
    QString m_state;
    QString m_password;
};

// The tables of a server database, read past KORVEL's own checks.
QStringList tablesOn(const store::ServerAddress &address);

// A new empty database on the test server, dropped with the object.
class ServerDatabase
{
public:
    ServerDatabase();
    ~ServerDatabase();
    ServerDatabase(const ServerDatabase &) = delete;
    ServerDatabase &operator=(const ServerDatabase &) = delete;

    const store::ServerAddress &address() const { return m_address; }

private:
    store::ServerAddress m_address;
};

} // namespace korvel::testing
