#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace korvel::store {

// A static result set: every row is read when the query runs, so the caller
// can step through it, count it and go back, as the windows expect.
class Rows
{
public:
    Rows() = default;
    Rows(QStringList columns, QList<QVariantList> rows);

    int recordCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }

    // Cursor over the rows, starting on the first one.
    bool eof() const { return m_current >= m_rows.size(); }
    void next() { ++m_current; }
    void first() { m_current = 0; }
    int position() const { return int(m_current); }
    void seek(int row) { m_current = row; }

    // Columns of the current row, by name or by 0-based position. Reading past
    // the end (also from an empty result) gives empty text and 0.
    QString text(const QString &column) const;
    QString text(int column) const;
    qint64 number(const QString &column) const;
    qint64 number(int column) const;
    bool boolean(const QString &column) const;
    QVariant value(const QString &column) const;
    QVariant value(int column) const;

    // Random access, for callers that walk the rows themselves.
    QVariant at(int row, int column) const;
    QString textAt(int row, int column) const;
    QString textAt(int row, const QString &column) const;
    qint64 numberAt(int row, const QString &column) const;

    int columnIndex(const QString &column) const;
    const QStringList &columns() const { return m_columns; }

    // The first column of every row as text, in result order.
    QStringList firstColumn() const;

private:
    QStringList m_columns;
    QList<QVariantList> m_rows;
    qsizetype m_current = 0;
};

QString variantText(const QVariant &value);

} // namespace korvel::store
