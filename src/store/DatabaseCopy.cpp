/*
 * Moves the rows of one database into another that has the same schema version and the same
 * tables. The checks come first, then the source is held as one snapshot while a single
 * transaction on the target receives table after table, and the commit comes last. Copying to a
 * new file wraps this: it fills a hidden file beside the target and renames it once the copy has
 * succeeded.
 */
#include "store/DatabaseCopy.h"

#include "store/FileRecognition.h"
#include "store/Migrations.h"
#include "store/Store.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <optional>

using namespace Qt::StringLiterals;

namespace korvel::store {

namespace {

// The school's tables: not the server's own bookkeeping.
QStringList schoolTables(Store &store)
{
    QStringList tables;
    // Leaves out tables such as `korvel_surum` and `korvel_baglanti`, which migration makes only
    // on the server; with them a file and a server would never have equal lists.
    for (const QString &table : tableNames(store))
        if (!table.startsWith(u"korvel_"_s))
            tables.append(table);
    // Engines list tables in their own order; sorting lets the two lists be compared directly.
    tables.sort();
    return tables;
}

// SQLite keeps booleans as 0 and 1; the server takes them only as booleans.
QSet<QString> booleanColumns(Store &store, const QString &table)
{
    // An empty set means no value is converted, so a SQLite target gets the values as they were
    // read.
    if (store.engine() != Engine::PostgreSql)
        return {};
    const QStringList names = store
                                  .query(u"select column_name from information_schema.columns where table_schema = "
                                         "current_schema() and table_name = ? and data_type = 'boolean'"_s,
                                      {table})
                                  .firstColumn();
    return {names.begin(), names.end()};
}

const QString operation = u"Veritabanı aktarımı"_s;

// Every table read as of one moment, while no other computer runs a
// many-row operation; nothing on a file, which no one else writes.
void readAsOneSnapshot(Store &store, std::optional<Transaction> &snapshot)
{
    if (store.engine() != Engine::PostgreSql)
        return;
    // The isolation level must be set before the transaction's first query, since that query fixes
    // the moment all later reads see.
    snapshot.emplace(store);
    store.exec(u"set transaction isolation level repeatable read, read only"_s);
    store.lockOperation(operation);
}

} // namespace

CopiedRows copyDatabase(Store &from, Store &to)
{
    // Columns are matched by name without any conversion between schemas, so both sides must be at
    // the same version. This and the table check run before either transaction is opened.
    if (userVersion(from) != userVersion(to))
        throw StoreError(u"İki veritabanı KORVEL'in farklı sürümlerinden; aktarılmadı."_s);
    const QStringList tables = schoolTables(from);
    if (schoolTables(to) != tables)
        throw StoreError(u"İki veritabanının tabloları aynı değil; aktarılmadı."_s);
    // Declared at function level so that the snapshot lasts until the last table is read; it only
    // reads, so there is nothing to commit.
    std::optional<Transaction> snapshot;
    readAsOneSnapshot(from, snapshot);
    Transaction transaction(to, operation);
    // Table names are the databases' own, read from them above.
    for (const QString &table : tables)
        if (to.query(u"select count(*) from "_s + table).number(0) > 0)
            throw StoreError(u"Hedef veritabanında kayıt var (\"%1\" tablosu); hiçbir şey aktarılmadı. Aktarım "
                             "yalnız boş bir veritabanına yapılır."_s.arg(table));
    CopiedRows copied;
    for (const QString &table : tables) {
        // A query for no rows still yields the column names. The same list then builds both the
        // select and the insert, so the target's columns may stand in another order.
        QStringList columns = from.query(u"select * from %1 limit 0"_s.arg(table)).columns();
        // On the server `rowid` is a real column and appears in `select *`. It is not copied: the
        // target numbers the rows itself as they arrive in the source's order, so rows 3 and 7 may
        // become 1 and 2 but stay in sequence.
        columns.removeIf([](const QString &column) { return column.compare(u"rowid"_s, Qt::CaseInsensitive) == 0; });
        const QSet<QString> booleans = booleanColumns(to, table);
        const Rows rows = from.query(u"select %1 from %2 order by rowid"_s.arg(columns.join(u", "_s), table));
        // One placeholder per column: three columns give "values (?, ?, ?)".
        Command insert = to.prepare(u"insert into %1 (%2) values (%3)"_s.arg(
            table, columns.join(u", "_s), QStringList(columns.size(), u"?"_s).join(u", "_s)));
        for (int r = 0; r < rows.recordCount(); ++r) {
            QVariantList values;
            for (int c = 0; c < columns.size(); ++c) {
                const QVariant value = rows.at(r, c);
                // 0 becomes false and 1 true. A null is passed on as it is, because toBool() would
                // turn it into false.
                values.append(booleans.contains(columns[c]) && !value.isNull() ? QVariant(value.toBool()) : value);
            }
            insert.run(values);
        }
        copied.append({table, rows.recordCount()});
    }
    transaction.commit();
    return copied;
}

CopiedRows copyDatabaseToNewFile(Store &from, const QString &filePath)
{
    const QFileInfo target(filePath);
    // A file of 0 bytes counts as free and is replaced at the end; a folder, or a file with any
    // content, is refused.
    if (target.exists() && (!target.isFile() || target.size() > 0))
        throw StoreError(u"\"%1\" dosyası zaten var; ona dokunulmadı. Sunucudaki veritabanı yalnız yeni bir dosyaya "
                         "aktarılır: başka bir ad ya da klasör seçin."_s.arg(filePath));
    // Written under a hidden name beside it and renamed when whole: no
    // half-copied database is ever where KORVEL would open it.
    const QString partial = target.absoluteDir().filePath(u".%1.aktarim"_s.arg(target.fileName()));
    // A leftover from an interrupted copy would otherwise be opened as the target, and its rows or
    // tables could make the copy fail.
    QFile::remove(partial);
    const auto cleanUp = [&partial] {
        QFile::remove(partial);
        QFile::remove(partial + u"-journal"_s);
    };
    CopiedRows copied;
    try {
        // `to` lives only inside the try block, so it is gone before the file is removed or
        // renamed.
        const auto to = Store::open(partial);
        if (!to->isOpen())
            throw StoreError(to->openError());
        copied = copyDatabase(from, *to);
    } catch (...) {
        cleanUp();
        throw;
    }
    // QFile::rename does not replace an existing file, so the empty one accepted above has to go
    // first.
    if (target.exists())
        QFile::remove(filePath);
    if (!QFile::rename(partial, filePath)) {
        cleanUp();
        throw StoreError(u"\"%1\" dosyası yazılamadı; hiçbir şey aktarılmadı."_s.arg(filePath));
    }
    return copied;
}

} // namespace korvel::store
