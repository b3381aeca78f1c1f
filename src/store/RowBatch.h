#pragma once

#include "store/Store.h"

#include <QString>
#include <QVariantList>
#include <optional>

namespace korvel::store {

// Many rows written by one statement, in the order they were added: on the
// server every statement is a round trip, so thousands of rows cost a handful
// of them instead of thousands. The statement is `head`, then one `row` (its
// values as `?`) per row, separated by commas, then `tail`, e.g.
//   RowBatch(store, u"insert into t (a, b) values "_s, u"(?, ?)"_s)
// Every value is bound as a parameter, and a statement binds no more of them
// than the engine allows. Rows go to the store when a statement's worth is
// gathered and at flush(); rows not flushed are not written, so use it inside
// a Transaction.
class RowBatch
{
public:
    RowBatch(Store &store, QString head, QString row, QString tail = {});
    // "insert into <table> (<columns>) values (?, ...), ...": rows get their
    // rowid in the order added, on both engines.
    static RowBatch insertInto(Store &store, const QString &table, const QStringList &columns);

    // Raises the StoreError of the engine when the add sends a statement.
    void add(const QVariantList &values);
    void flush();

    int rowsPerStatement() const { return m_rowsPerStatement; }

private:
    void write(qsizetype rows);
    QString statement(qsizetype rows) const;

    Store &m_store;
    QString m_head;
    QString m_row;
    QString m_tail;
    qsizetype m_width;
    int m_rowsPerStatement;
    QVariantList m_pending;
    // Prepared at the first full statement and run for every later one.
    std::optional<Command> m_full;
};

} // namespace korvel::store
