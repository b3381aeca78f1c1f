#include "store/ServerBackups.h"

#include "store/Migrations.h"
#include "store/Store.h"
#include "store/StoreError.h"

using namespace Qt::StringLiterals;

namespace korvel::store {

namespace {

constexpr int longestName = 63;

// Names are our own backup names or the server's table names; neither can
// hold a double quote (backup names are cleaned of it), so quoting is whole.
QString identifier(const QString &name)
{
    return u'"' + QString(name).remove(u'"') + u'"';
}

QStringList tablesOf(Store &store, const QString &schema)
{
    return store
        .query(u"select table_name from information_schema.tables where table_schema = ? "
               "and table_type = 'BASE TABLE' order by table_name"_s,
            {schema})
        .firstColumn();
}

QString currentSchema(Store &store)
{
    return store.query(u"select current_schema()"_s).text(0);
}

} // namespace

QString fitServerName(const QString &name)
{
    QString out = name;
    while (out.toUtf8().size() > longestName)
        out.chop(1);
    return out.trimmed();
}

QStringList serverBackupNames(Store &store)
{
    return store
        .query(u"select schema_name from information_schema.schemata where schema_name <> current_schema() "
               "and schema_name ~ '^[0-9]{4}-[0-9]{2}-[0-9]{2} '"_s)
        .firstColumn();
}

void makeServerBackup(Store &store, const QString &name)
{
    Transaction transaction(store);
    QStringList tables = tablesOf(store, currentSchema(store));
    // Who holds a lock is written through a connection of its own: never locked here.
    tables.removeAll(u"korvel_baglanti"_s);
    QStringList quoted;
    for (const QString &table : tables)
        quoted.append(identifier(table));
    // The other computers read on but write only after the transaction, so
    // every table is copied as of one moment and an operation around the
    // backup deletes only rows it holds.
    store.exec(u"lock table %1 in exclusive mode"_s.arg(quoted.join(u", "_s)));
    const QString schema = identifier(name);
    store.exec(u"create schema "_s + schema);
    for (const QString &table : quoted)
        store.exec(u"create table %1.%2 as select * from %2"_s.arg(schema, table));
    transaction.commit();
}

void restoreServerBackup(Store &store, const QString &name)
{
    if (!serverBackupNames(store).contains(name))
        throw StoreError(u"\"%1\" bu veritabanının yedeklerinden biri değil."_s.arg(name));
    const QString schema = identifier(name);
    const QStringList tables = tablesOf(store, name);
    if (!tables.contains(u"korvel_surum"_s)
        || store.query(u"select surum from %1.korvel_surum"_s.arg(schema)).number(0) != userVersion(store))
        throw StoreError(
            u"\"%1\" yedeği KORVEL'in başka bir sürümünün tablolarını tutuyor; geri yüklenmedi."_s.arg(name));
    Transaction transaction(store);
    for (const QString &table : tables) {
        if (table.startsWith(u"korvel_"_s))
            continue;
        const QString target = identifier(table);
        store.exec(u"delete from "_s + target);
        store.exec(u"insert into %1 select * from %2.%1 order by rowid"_s.arg(target, schema));
        // New rows go on after the restored ones.
        store.query(
            u"select setval(pg_get_serial_sequence(?, 'rowid'), coalesce(max(rowid), 0) + 1, false) from "_s + target,
            {table});
    }
    transaction.commit();
}

void dropServerBackup(Store &store, const QString &name)
{
    store.exec(u"drop schema if exists %1 cascade"_s.arg(identifier(name)));
}

} // namespace korvel::store
