#pragma once

#include "store/Store.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace korvel::store {

// Many rows written by one statement, in the order they were added: on the
// server every statement is a round trip, so thousands of rows cost a handful
// of them instead of thousands. Every value is bound as a parameter. On SQLite
// a statement lists its rows, one `(?, ...)` each, up to what the engine binds;
// on the server it binds one array per column and unnests them, so that the
// server parses one value per column instead of one per cell. Rows go to the
// store when a statement's worth is gathered and at flush(); rows not flushed
// are not written, so use it inside a Transaction.
class RowBatch
{
public:
    // "insert into <table> (<columns>) ...": rows get their rowid in the order
    // added, on both engines.
    static RowBatch insertInto(Store &store, const QString &table, const QStringList &columns);
    // "update <table> set <column> = ... where <table>.<key> = ...": each row
    // is the key's value, then one value per column.
    static RowBatch updateByKey(Store &store, const QString &table, const QString &key, const QStringList &columns);

    // Raises the StoreError of the engine when the add sends a statement.
    void add(const QVariantList &values);
    void flush();

    int rowsPerStatement() const { return m_rowsPerStatement; }

private:
    enum class Form { Insert, Update };
    RowBatch(Store &store, Form form, QString table, QStringList columns);

    void write(qsizetype rows);
    QString listStatement(qsizetype rows) const;
    QString arrayStatement() const;
    QVariantList columnArrays(const QVariantList &values) const;

    Store &m_store;
    Form m_form;
    QString m_table;
    // For an update the key comes first.
    QStringList m_columns;
    bool m_arrays;
    // The server's type of each column, for its array.
    QStringList m_types;
    int m_rowsPerStatement;
    QVariantList m_pending;
    // Prepared at the first full statement and run for every later one; on
    // the server every statement is a full one.
    std::optional<Command> m_full;
};

} // namespace korvel::store
