#pragma once

#include "store/LockWait.h"
#include "store/Rows.h"
#include "store/ServerAddress.h"
#include "store/StoreChanges.h"
#include "store/Writability.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <memory>
#include <type_traits>
#include <unordered_map>

struct sqlite3;

namespace korvel::store {

class Command;

// The connection to the program's database: the SQLite file on this computer,
// or a PostgreSQL database on the school's server. Every statement binds its
// values as parameters; no value is ever pasted into SQL text. Statements are
// written in the SQL both engines share; on the server every table carries a
// `rowid` column, so that "order by rowid" is insertion order on both.
class Store
{
public:
    enum class OpenMode {
        ReadWrite, // creates and migrates the file; read-only when it cannot be written
        ReadOnly, // never writes: to look into a backup
    };

    // Opens (and on first start creates) the database file with its tables.
    // A file that is not KORVEL's (no SQLite file, another program's database,
    // a later KORVEL's) is left untouched: the store is then closed, and every
    // statement fails with the reason.
    static std::unique_ptr<Store> open(const QString &filePath, OpenMode mode = OpenMode::ReadWrite);
    // The same on a server database: an empty database gets the tables, one
    // that holds other tables or a later KORVEL's is left untouched.
    static std::unique_ptr<Store> openServer(const ServerAddress &address, OpenMode mode = OpenMode::ReadWrite);

    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    bool isOpen() const { return m_openError.isEmpty(); }
    QString openError() const { return m_openError; }
    // The server wanted a password it did not get, or refused the one given.
    bool passwordRefused() const { return m_passwordRefused; }
    // Empty for a server database.
    QString filePath() const { return m_filePath; }
    Engine engine() const { return m_engine; }
    const ServerAddress &server() const { return m_server; }
    // The file's path or the server database's address, for messages.
    QString location() const;

    // Whether the file and its folder could be written when the store opened.
    Writability writability() const { return m_writability; }
    // True when writes are refused: the file or its folder cannot be written,
    // or the file is damaged. Every write then raises a StoreError saying why,
    // before the engine is asked.
    bool isReadOnly() const;

    // Raise the StoreError a write would get: requireWritable for any write,
    // requireWritableFile for replacing the file, which a damaged file allows.
    void requireWritable() const;
    void requireWritableFile() const;

    // What PRAGMA quick_check found at open (or after a restore); empty when sound.
    QString damage() const { return m_damage; }

    // A query: the whole result is read at once.
    Rows query(const QString &sql, const QVariantList &params = {});
    // An insert, update or delete; returns how many rows it changed.
    int exec(const QString &sql, const QVariantList &params = {});
    // A statement prepared once and run many times (bulk inserts).
    Command prepare(const QString &sql);
    // How many values one statement may bind on this engine.
    int parameterLimit();

    void beginTransaction();
    // The operation lock of Transaction(store, operation), taken inside the
    // open transaction; nothing on SQLite, where the file is this computer's.
    void lockOperation(const QString &operation);
    void commit();
    void rollback();
    bool inTransaction() const { return m_transactionDepth > 0; }

    // Signals each kept write.
    StoreChanges &changes() { return m_changes; }
    // Shown while a statement waits for another computer's lock; without
    // one, the statement waits until the lock is free.
    void setLockWait(LockWait *wait) { m_lockWait = wait; }

    QSqlDatabase &database() { return m_db; }
    // The engine's own connection, for SQLite's online backup.
    sqlite3 *handle();

    // Puts the contents of another KORVEL file (a backup) in place of this
    // store's file, whole or not at all: the copy is written beside the file
    // and renamed over it, then the store reopens it. Allowed on a damaged
    // file, which is what a restore is for.
    void replaceFileWith(const QString &sourcePath);

    // Opens the file at the store's path afresh: after another copy of the
    // program replaced it (a restored backup), writes are refused until then.
    void reopen();

private:
    Store(QString filePath, OpenMode mode);
    void connect();
    void connectFile();
    void connectServer();
    void prepareServer();
    void announceOperation(const QString &operation);
    void disconnect();
    void prepareFile();
    void requireOpen() const;
    QString errorText(const QSqlError &error);
    QString serverErrorText(const QSqlError &error);
    void startServerSession();
    void limitLockWaits();
    void reviveServerConnection();
    void dropAnnouncer();
    void noteWrite();
    // Runs the statement and returns what use(query) returns.
    template <class Use>
    std::invoke_result_t<Use, QSqlQuery &> run(const QString &sql, const QVariantList &params, Use use);
    template <class Use>
    std::invoke_result_t<Use, QSqlQuery &> runOnce(const QString &sql, const QVariantList &params, Use use);
    [[noreturn]] void fail(const QSqlError &error);
    QString operationHolder();
    void waitForLock();
    QSqlQuery &preparedOnServer(const QString &sql);

    QString m_filePath;
    Engine m_engine = Engine::Sqlite;
    ServerAddress m_server;
    OpenMode m_mode;
    QString m_connectionName;
    QString m_openError;
    QString m_damage;
    // The file the connection has open (device and inode), to tell a file
    // replaced under it; 0 when unknown.
    quint64 m_fileDevice = 0;
    quint64 m_fileInode = 0;
    Writability m_writability = Writability::Writable;
    QSqlDatabase m_db;
    // On a server: a second connection, whose writes the other computers see
    // while this one's transaction is still open.
    QSqlDatabase m_announcer;
    qint64 m_backendPid = 0;
    bool m_connectionLost = false;
    bool m_passwordRefused = false;
    // The server's statements with values, each prepared once: preparing and
    // releasing one costs two round trips more than running it.
    std::unordered_map<QString, QSqlQuery> m_serverStatements;
    int m_transactionDepth = 0;
    bool m_writtenInTransaction = false;
    // Statements run since the transaction began: while none has, a wait
    // for a lock can start the transaction again.
    int m_statementsInTransaction = 0;
    bool m_operationLocked = false;
    LockWait *m_lockWait = nullptr;
    StoreChanges m_changes;
    friend class Command;
};

class Command
{
public:
    void run(const QVariantList &params);

private:
    friend class Store;
    Command(Store &store, QSqlQuery query);
    Store &m_store;
    QSqlQuery m_query;
};

// Commits on commit(), rolls back when left without it (an exception, a return).
// Nested transactions join the outer one.
class Transaction
{
public:
    explicit Transaction(Store &store);
    // An operation that changes many rows (a distribution, an import, a
    // deletion): on a server, no other computer runs one at the same time.
    // When another holds the lock, raises a StoreError naming the operation,
    // the computer and the user, and nothing is written.
    Transaction(Store &store, const QString &operation);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    Store &m_store;
    bool m_done = false;
};

// True when the file starts with the SQLite header, or is empty (a new file).
bool isSqliteFile(const QString &filePath);

} // namespace korvel::store
