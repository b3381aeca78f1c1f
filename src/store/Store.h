#pragma once

#include "store/Rows.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <memory>

namespace korvel::store {

class Command;

// The connection to the program's SQLite file. Every statement binds its
// values as parameters; no value is ever pasted into SQL text.
class Store
{
public:
    // Opens (and on first start creates) the database file with its tables.
    // A file that is not an SQLite database is left untouched: the store is
    // then closed, and every statement fails with the reason.
    static std::unique_ptr<Store> open(const QString &filePath);

    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    bool isOpen() const { return m_openError.isEmpty(); }
    QString openError() const { return m_openError; }
    QString filePath() const { return m_filePath; }

    // A query: the whole result is read at once.
    Rows query(const QString &sql, const QVariantList &params = {});
    // An insert, update or delete.
    void exec(const QString &sql, const QVariantList &params = {});
    // A statement prepared once and run many times (bulk inserts).
    Command prepare(const QString &sql);

    void beginTransaction();
    void commit();
    void rollback();
    bool inTransaction() const { return m_transactionDepth > 0; }

    QSqlDatabase &database() { return m_db; }

private:
    Store(QString filePath, QString connectionName);
    void requireOpen() const;
    QSqlQuery run(const QString &sql, const QVariantList &params);

    QString m_filePath;
    QString m_connectionName;
    QString m_openError;
    QSqlDatabase m_db;
    int m_transactionDepth = 0;
    friend class Command;
};

class Command
{
public:
    void run(const QVariantList &params);

private:
    friend class Store;
    explicit Command(QSqlQuery query);
    QSqlQuery m_query;
};

// Commits on commit(), rolls back when left without it (an exception, a return).
// Nested transactions join the outer one.
class Transaction
{
public:
    explicit Transaction(Store &store);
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
