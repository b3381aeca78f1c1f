/*
 * Gives a run its own database to change, made from a cached store file. The constructor copies
 * the file into a temporary folder and opens it; if the environment names a server, it also
 * creates a database there, copies the contents across and hands out that store instead. The
 * destructor closes the store and drops the database. Statements that create or drop run over a
 * short-lived connection of their own.
 */
#include "ScratchStore.h"

#include "store/DatabaseCopy.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

std::optional<store::ServerAddress> benchServer()
{
    const QString state = qEnvironmentVariable("KORVEL_BENCH_POSTGRES");
    if (state.isEmpty())
        return std::nullopt;
    QFile file(state);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(u"Cannot read %1"_s.arg(state).toStdString());
    int port = 0;
    // A line such as port=5433 yields 5433; if several lines match, the last one counts.
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith("port="))
            port = line.mid(5).toInt();
    return store::ServerAddress{u"127.0.0.1"_s, port, u"postgres"_s, u"korvel"_s, {}};
}

// Creating and dropping the scratch databases, on the cluster's own database.
void onCluster(const store::ServerAddress &server, const QString &sql)
{
    const QString name = u"korvel-bench-cluster"_s;
    {
        // The inner block ends the handle and the query before removeDatabase(), which Qt requires
        // of a connection being removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, name);
        db.setHostName(server.host);
        db.setPort(server.port);
        db.setUserName(server.user);
        db.setDatabaseName(server.database);
        QSqlQuery query(db);
        if (!db.open() || !query.exec(sql))
            throw std::runtime_error(QString(db.lastError().text() + query.lastError().text()).toStdString());
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

ScratchStore::ScratchStore(const QString &source, const QString &workFolder)
    : m_dir(QDir(workFolder).filePath(u"run-XXXXXX"_s))
{
    const QString copy = m_dir.filePath(u"korveldb.mdb"_s);
    if (!m_dir.isValid() || !QFile::copy(source, copy))
        throw std::runtime_error(u"Cannot copy %1 into %2"_s.arg(source, m_dir.path()).toStdString());
    m_store = store::Store::open(copy);
    if (!m_store->isOpen())
        throw std::runtime_error(m_store->openError().toStdString());
    if (const auto server = benchServer()) {
        static QAtomicInt counter;
        store::ServerAddress address = *server;
        // Process id and counter together keep names apart: process 4711 makes
        // korvel_bench_4711_0, then korvel_bench_4711_1.
        address.database
            = u"korvel_bench_%1_%2"_s.arg(QCoreApplication::applicationPid()).arg(counter.fetchAndAddRelaxed(1));
        onCluster(*server, u"create database "_s + address.database);
        // Set after the create statement has succeeded; an empty name tells the destructor there
        // is nothing to drop.
        m_serverDatabase = address.database;
        auto onServer = store::Store::openServer(address);
        if (!onServer->isOpen())
            throw std::runtime_error(onServer->openError().toStdString());
        // The file store is the source here and is let go by the assignment that follows.
        store::copyDatabase(*m_store, *onServer);
        m_store = std::move(onServer);
    }
}

ScratchStore::~ScratchStore()
{
    // Lets go of the store before the database is dropped and before m_dir deletes the file.
    m_store.reset();
    if (!m_serverDatabase.isEmpty())
        if (const auto server = benchServer())
            onCluster(*server, u"drop database if exists "_s + m_serverDatabase + u" with (force)"_s);
}

} // namespace korvel::bench
