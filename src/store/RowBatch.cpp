#include "store/RowBatch.h"

#include <QHash>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace korvel::store {

namespace {

// How many values a statement lists on SQLite: Qt names every `?`, and SQLite
// then looks each name up among those before it, so a statement's cost grows
// with the square of its values.
constexpr int sqliteValuesPerStatement = 256;
// Rows per statement on the server: bounds the size of one array.
constexpr int serverRowsPerStatement = 4096;

// What an update's list of new values calls its columns: the key first.
QString newValues(const QStringList &columns)
{
    QStringList names;
    for (const QString &column : columns)
        names << u"yeni_"_s + column;
    return names.join(u", "_s);
}

QString setsFromNewValues(const QStringList &columns)
{
    QStringList sets;
    for (const QString &column : columns.mid(1))
        sets << u"%1 = secilen.yeni_%1"_s.arg(column);
    return sets.join(u", "_s);
}

QStringList serverTypes(Store &store, const QString &table, const QStringList &columns)
{
    const Rows rows = store.query(
        u"select attname, format_type(atttypid, atttypmod) from pg_attribute where attrelid = cast(? as regclass) "
        "and attnum > 0 and not attisdropped"_s,
        {table});
    QHash<QString, QString> typeOf;
    for (int i = 0; i < rows.recordCount(); ++i)
        typeOf.insert(rows.textAt(i, 0), rows.textAt(i, 1));
    QStringList types;
    for (const QString &column : columns) {
        Q_ASSERT(typeOf.contains(column));
        types << typeOf.value(column);
    }
    return types;
}

bool isNull(const QVariant &value)
{
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isNull());
}

// One element of an array literal: quoted, so that no text reads as NULL,
// a brace or a separator.
void appendElement(QString &array, const QVariant &value)
{
    if (isNull(value)) {
        array += u"NULL"_s;
        return;
    }
    const QString text = value.toString();
    array += u'"';
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            array += u'\\';
        array += c;
    }
    array += u'"';
}

} // namespace

RowBatch::RowBatch(Store &store, Form form, QString table, QStringList columns)
    : m_store(store)
    , m_form(form)
    , m_table(std::move(table))
    , m_columns(std::move(columns))
    , m_arrays(store.engine() == Engine::PostgreSql)
{
    if (m_arrays) {
        m_types = serverTypes(store, m_table, m_columns);
        m_rowsPerStatement = serverRowsPerStatement;
    } else {
        const int values = std::min(sqliteValuesPerStatement, store.parameterLimit());
        m_rowsPerStatement = int(std::max<qsizetype>(1, values / m_columns.size()));
    }
}

RowBatch RowBatch::insertInto(Store &store, const QString &table, const QStringList &columns)
{
    return RowBatch(store, Form::Insert, table, columns);
}

RowBatch RowBatch::updateByKey(Store &store, const QString &table, const QString &key, const QStringList &columns)
{
    return RowBatch(store, Form::Update, table, QStringList{key} + columns);
}

void RowBatch::add(const QVariantList &values)
{
    Q_ASSERT(values.size() == m_columns.size());
    m_pending.append(values);
    if (m_pending.size() == m_columns.size() * m_rowsPerStatement)
        write(m_rowsPerStatement);
}

void RowBatch::flush()
{
    if (!m_pending.isEmpty())
        write(m_pending.size() / m_columns.size());
}

void RowBatch::write(qsizetype rows)
{
    // Taken first: after an error the rows are not sent a second time.
    const QVariantList values = std::exchange(m_pending, {});
    if (m_arrays) {
        if (!m_full)
            m_full.emplace(m_store.prepare(arrayStatement()));
        m_full->run(columnArrays(values));
        return;
    }
    if (rows < m_rowsPerStatement) {
        m_store.exec(listStatement(rows), values);
        return;
    }
    if (!m_full)
        m_full.emplace(m_store.prepare(listStatement(rows)));
    m_full->run(values);
}

QString RowBatch::listStatement(qsizetype rows) const
{
    const QString row = u'(' + QStringList(m_columns.size(), u"?"_s).join(u", "_s) + u')';
    QStringList rowList(rows, row);
    if (m_form == Form::Insert)
        return u"insert into %1 (%2) values %3"_s.arg(m_table, m_columns.join(u", "_s), rowList.join(u", "_s));
    return u"with secilen (%1) as (values %2) update %3 set %4 from secilen where %3.%5 = secilen.yeni_%5"_s.arg(
        newValues(m_columns), rowList.join(u", "_s), m_table, setsFromNewValues(m_columns), m_columns[0]);
}

// unnest() of several arrays gives their elements side by side, in array
// order, so rows are inserted in the order they were added.
QString RowBatch::arrayStatement() const
{
    QStringList arrays;
    for (const QString &type : m_types)
        arrays << u"cast(? as %1[])"_s.arg(type);
    if (m_form == Form::Insert)
        return u"insert into %1 (%2) select * from unnest(%3)"_s.arg(
            m_table, m_columns.join(u", "_s), arrays.join(u", "_s));
    return u"update %1 set %2 from unnest(%3) as secilen (%4) where %1.%5 = secilen.yeni_%5"_s.arg(
        m_table, setsFromNewValues(m_columns), arrays.join(u", "_s), newValues(m_columns), m_columns[0]);
}

// One array literal per column, bound as a parameter like any other value.
QVariantList RowBatch::columnArrays(const QVariantList &values) const
{
    const qsizetype width = m_columns.size();
    QVariantList arrays;
    for (qsizetype column = 0; column < width; ++column) {
        QString array = u"{"_s;
        for (qsizetype at = column; at < values.size(); at += width) {
            if (at != column)
                array += u',';
            appendElement(array, values[at]);
        }
        array += u'}';
        arrays << array;
    }
    return arrays;
}

} // namespace korvel::store
