/*
 * Gives tests their PostgreSQL servers and databases. A shell script starts and stops the servers,
 * and the port is read from a state file of key=value lines. The shared server is only looked up
 * here, and each ServerDatabase creates and drops one database on it; a PrivateCluster runs the
 * script with a state file of its own. Failures are thrown as std::runtime_error, except in the
 * destructors, which swallow them.
 */
#include "TestServer.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::testing {

namespace {

// Returns the rest of the first line that begins with the key and "=". For "port=5433" the prefix
// is 5 bytes long and "5433" is left. A missing file or key gives a null string.
QString stateValue(const QString &key, const QString &state = QStringLiteral(KORVEL_TEST_POSTGRES_STATE))
{
    QFile file(state);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray prefix = key.toUtf8() + '=';
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(prefix))
            return QString::fromUtf8(line.mid(prefix.size()));
    return {};
}

// Blocks until the script ends, for at most 60 seconds; a timeout or a non-zero exit code throws
// with the script's error output.
void runServerScript(const QString &action, const QString &state, const QString &password = {})
{
    QProcess script;
    script.start(u"bash"_s, {QStringLiteral(KORVEL_TEST_POSTGRES_SCRIPT), action, state, password});
    if (!script.waitForFinished(60000) || script.exitCode() != 0)
        throw std::runtime_error(
            "test server " + action.toStdString() + " failed: " + script.readAllStandardError().toStdString());
}

// A statement on a database of the test server, with a connection of its own.
QStringList runOn(const store::ServerAddress &address, const QString &sql)
{
    // One fixed connection name, so it has to be removed before the next call adds it again.
    const QString name = u"korvel-test-cluster"_s;
    QStringList firstColumn;
    {
        // db and query must be destroyed before removeDatabase, or Qt warns that the connection is
        // still in use; hence the inner block.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, name);
        db.setHostName(address.host);
        db.setPort(address.port);
        db.setUserName(address.user);
        db.setPassword(address.password);
        db.setDatabaseName(address.database);
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        QSqlQuery query(db);
        if (!query.exec(sql))
            throw std::runtime_error(query.lastError().text().toStdString());
        while (query.next())
            firstColumn.append(query.value(0).toString());
    }
    QSqlDatabase::removeDatabase(name);
    return firstColumn;
}

// Creating and dropping the test databases.
void runOnCluster(const QString &sql)
{
    const auto server = testServer();
    if (!server)
        throw std::runtime_error("no PostgreSQL test server");
    runOn(*server, sql);
}

} // namespace

std::optional<store::ServerAddress> testServer()
{
    // Missing text converts to 0, which therefore means that there is no server.
    const int port = stateValue(u"port"_s).toInt();
    if (port == 0)
        return std::nullopt;
    return store::ServerAddress{u"127.0.0.1"_s, port, u"postgres"_s, u"korvel"_s, {}};
}

QStringList tablesOn(const store::ServerAddress &address)
{
    return runOn(address,
        u"select table_name from information_schema.tables where table_schema = current_schema() "
        "order by table_name"_s);
}

PrivateCluster::PrivateCluster(QString password)
    : m_state(QDir::temp().filePath(u"korvel-cluster-%1-%2.state"_s.arg(QCoreApplication::applicationPid())
                                        .arg(QDateTime::currentMSecsSinceEpoch())))
    , m_password(std::move(password))
{
    // Runs after m_state is set; the process id and the milliseconds in its name keep clusters
    // apart.
    runServerScript(u"start"_s, m_state, m_password);
}

PrivateCluster::~PrivateCluster()
{
    // An exception leaving a destructor would end the whole test program.
    try {
        runServerScript(u"stop"_s, m_state);
    } catch (const std::exception &) {
        // Nothing more to stop.
    }
}

store::ServerAddress PrivateCluster::address() const
{
    // The port is read from the state file at each call and not remembered.
    return {u"127.0.0.1"_s, stateValue(u"port"_s, m_state).toInt(), u"postgres"_s, u"korvel"_s, m_password};
}

void PrivateCluster::crash()
{
    runServerScript(u"crash"_s, m_state);
}

void PrivateCluster::restart()
{
    runServerScript(u"restart"_s, m_state);
}

void PrivateCluster::cycle()
{
    runServerScript(u"cycle"_s, m_state);
}

ServerDatabase::ServerDatabase()
{
    // Shared by all objects of the process: the first database ends in _0, the next in _1, and the
    // process id separates test programs running at once.
    static QAtomicInt counter;
    const auto server = testServer();
    if (!server)
        throw std::runtime_error("no PostgreSQL test server");
    m_address = *server;
    // Names made here from the process id and a counter: nothing from outside.
    m_address.database
        = u"korvel_test_%1_%2"_s.arg(QCoreApplication::applicationPid()).arg(counter.fetchAndAddRelaxed(1));
    runOnCluster(u"create database %1"_s.arg(m_address.database));
}

ServerDatabase::~ServerDatabase()
{
    try {
        // "with (force)" ends connections still open to the database, which would otherwise make
        // the drop fail.
        runOnCluster(u"drop database if exists %1 with (force)"_s.arg(m_address.database));
    } catch (const std::exception &) {
        // A crashed test server is gone with all its databases.
    }
}

} // namespace korvel::testing
