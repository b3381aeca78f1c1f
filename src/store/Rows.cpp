/*
 * Turns stored values into text and reads the cells of a result held in memory. Readers that take
 * a name first find its position with columnIndex(), those without a row add the cursor's, and
 * both end in at(), whose invalid QVariant outside the rows becomes empty text, 0 or false.
 */
#include "store/Rows.h"

#include "store/StoreError.h"

using namespace Qt::StringLiterals;

namespace korvel::store {

QString variantText(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? u"True"_s : u"False"_s;
    // Whole numbers skip toString(), which may choose an exponent: 1000000.0 gives "1000000",
    // while 2.5 falls through and gives "2.5".
    if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
    }
    return value.toString();
}

Rows::Rows(QStringList columns, QList<QVariantList> rows)
    : m_columns(std::move(columns))
    , m_rows(std::move(rows))
{
}

int Rows::columnIndex(const QString &column) const
{
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    // An empty result answers -1, which at() turns into an invalid value, so reading by name from
    // no rows does not fail. Once there are rows, an unknown name is an error in the query or the
    // caller and throws.
    if (m_rows.isEmpty())
        return -1;
    throw StoreError(u"Sorgu sonucunda '%1' sütunu yok."_s.arg(column));
}

QVariant Rows::at(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    const QVariantList &r = m_rows[row];
    if (column < 0 || column >= r.size())
        return {};
    return r[column];
}

QVariant Rows::value(int column) const
{
    return at(int(m_current), column);
}
QVariant Rows::value(const QString &column) const
{
    return value(columnIndex(column));
}
QString Rows::text(int column) const
{
    return variantText(value(column));
}
QString Rows::text(const QString &column) const
{
    return variantText(value(column));
}
qint64 Rows::number(int column) const
{
    return value(column).toLongLong();
}
qint64 Rows::number(const QString &column) const
{
    return value(column).toLongLong();
}
bool Rows::boolean(const QString &column) const
{
    return value(column).toBool();
}
QString Rows::textAt(int row, int column) const
{
    return variantText(at(row, column));
}
QString Rows::textAt(int row, const QString &column) const
{
    return variantText(at(row, columnIndex(column)));
}
qint64 Rows::numberAt(int row, const QString &column) const
{
    return at(row, columnIndex(column)).toLongLong();
}

QStringList Rows::firstColumn() const
{
    QStringList out;
    out.reserve(m_rows.size());
    for (const QVariantList &r : m_rows)
        out.append(r.isEmpty() ? QString() : variantText(r.first()));
    return out;
}

} // namespace korvel::store
