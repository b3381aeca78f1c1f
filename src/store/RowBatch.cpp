#include "store/RowBatch.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace korvel::store {

namespace {

// How many values a statement binds. On the server a statement costs a round
// trip, and past about a thousand values the server's own work per row grows.
// Qt names every `?` for SQLite, which then looks each name up among those
// before it, so there a statement's cost grows with the square of its values.
int valuesPerStatement(Store &store)
{
    const int wanted = store.engine() == Engine::PostgreSql ? 1024 : 256;
    return std::min(wanted, store.parameterLimit());
}

} // namespace

RowBatch::RowBatch(Store &store, QString head, QString row, QString tail)
    : m_store(store)
    , m_head(std::move(head))
    , m_row(std::move(row))
    , m_tail(std::move(tail))
    , m_width(std::max<qsizetype>(1, m_row.count(u'?')))
    , m_rowsPerStatement(int(std::max<qsizetype>(1, valuesPerStatement(store) / m_width)))
{
}

RowBatch RowBatch::insertInto(Store &store, const QString &table, const QStringList &columns)
{
    const QStringList marks(columns.size(), u"?"_s);
    return RowBatch(
        store, u"insert into %1 (%2) values "_s.arg(table, columns.join(u", "_s)), u'(' + marks.join(u", "_s) + u')');
}

void RowBatch::add(const QVariantList &values)
{
    Q_ASSERT(values.size() == m_width);
    m_pending.append(values);
    if (m_pending.size() == m_width * m_rowsPerStatement)
        write(m_rowsPerStatement);
}

void RowBatch::flush()
{
    if (!m_pending.isEmpty())
        write(m_pending.size() / m_width);
}

void RowBatch::write(qsizetype rows)
{
    // Taken first: after an error the rows are not sent a second time.
    const QVariantList values = std::exchange(m_pending, {});
    if (rows < m_rowsPerStatement) {
        m_store.exec(statement(rows), values);
        return;
    }
    if (!m_full)
        m_full.emplace(m_store.prepare(statement(rows)));
    m_full->run(values);
}

QString RowBatch::statement(qsizetype rows) const
{
    QString sql = m_head;
    sql.reserve(m_head.size() + rows * (m_row.size() + 2) + m_tail.size());
    for (qsizetype i = 0; i < rows; ++i) {
        if (i > 0)
            sql += u", "_s;
        sql += m_row;
    }
    return sql + m_tail;
}

} // namespace korvel::store
