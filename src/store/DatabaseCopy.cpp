#include "store/DatabaseCopy.h"

#include "store/FileRecognition.h"
#include "store/Migrations.h"
#include "store/Store.h"
#include "store/StoreError.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace korvel::store {

namespace {

// The school's tables: not the server's own bookkeeping.
QStringList schoolTables(Store &store)
{
    QStringList tables;
    for (const QString &table : tableNames(store))
        if (!table.startsWith(u"korvel_"_s))
            tables.append(table);
    tables.sort();
    return tables;
}

// SQLite keeps booleans as 0 and 1; the server takes them only as booleans.
QSet<QString> booleanColumns(Store &store, const QString &table)
{
    if (store.engine() != Engine::PostgreSql)
        return {};
    const QStringList names = store
                                  .query(u"select column_name from information_schema.columns where table_schema = "
                                         "current_schema() and table_name = ? and data_type = 'boolean'"_s,
                                      {table})
                                  .firstColumn();
    return {names.begin(), names.end()};
}

} // namespace

void copyDatabase(Store &from, Store &to)
{
    if (userVersion(from) != userVersion(to))
        throw StoreError(u"İki veritabanı KORVEL'in farklı sürümlerinden; aktarılmadı."_s);
    const QStringList tables = schoolTables(from);
    if (schoolTables(to) != tables)
        throw StoreError(u"İki veritabanının tabloları aynı değil; aktarılmadı."_s);
    Transaction transaction(to, u"Veritabanı aktarımı"_s);
    // Table names are the databases' own, read from them above.
    for (const QString &table : tables)
        if (to.query(u"select count(*) from "_s + table).number(0) > 0)
            throw StoreError(u"Hedef veritabanında kayıt var (\"%1\" tablosu); hiçbir şey aktarılmadı. Aktarım "
                             "yalnız boş bir veritabanına yapılır."_s.arg(table));
    for (const QString &table : tables) {
        QStringList columns = from.query(u"select * from %1 limit 0"_s.arg(table)).columns();
        columns.removeIf([](const QString &column) { return column.compare(u"rowid"_s, Qt::CaseInsensitive) == 0; });
        const QSet<QString> booleans = booleanColumns(to, table);
        const Rows rows = from.query(u"select %1 from %2 order by rowid"_s.arg(columns.join(u", "_s), table));
        Command insert = to.prepare(u"insert into %1 (%2) values (%3)"_s.arg(
            table, columns.join(u", "_s), QStringList(columns.size(), u"?"_s).join(u", "_s)));
        for (int r = 0; r < rows.recordCount(); ++r) {
            QVariantList values;
            for (int c = 0; c < columns.size(); ++c) {
                const QVariant value = rows.at(r, c);
                values.append(booleans.contains(columns[c]) && !value.isNull() ? QVariant(value.toBool()) : value);
            }
            insert.run(values);
        }
    }
    transaction.commit();
}

} // namespace korvel::store
