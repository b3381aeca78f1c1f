/*
 * Decides what kind of database a store holds before anything is done with it. The application id
 * settles most cases; without one, the list of tables does, and in a file their columns too,
 * compared with the original schema. Nothing but queries is run.
 */
#include "store/FileRecognition.h"

#include "store/Migrations.h"
#include "store/Schema.h"
#include "store/Store.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace korvel::store {

namespace {

// SQLite compares table and column names without letter case.
QSet<QString> folded(const QStringList &names)
{
    QSet<QString> out;
    for (const QString &name : names)
        out.insert(name.toLower());
    return out;
}

} // namespace

QStringList tableNames(Store &store)
{
    if (store.engine() == Engine::PostgreSql)
        return store.query(u"select table_name from information_schema.tables where table_schema = current_schema()"_s)
            .firstColumn();
    // In `like` a bare underscore matches any character; escaped, it hides only SQLite's internal
    // names, which begin with "sqlite_".
    return store
        .query(u"select name from sqlite_master where type = 'table' and name not like 'sqlite\\_%' escape '\\'"_s)
        .firstColumn();
}

namespace {

bool holdsExactlyOriginalTables(Store &store, const QStringList &tables)
{
    QStringList expected;
    for (const Table &table : originalTables())
        expected.append(table.name);
    // The sets ignore order and letter case but also merge names that differ only in case, so the
    // counts are compared as well.
    if (folded(tables) != folded(expected) || tables.size() != expected.size())
        return false;
    for (const Table &table : originalTables()) {
        const QStringList columns = store.query(u"select name from pragma_table_info(?)"_s, {table.name}).firstColumn();
        if (folded(columns) != folded(table.columnNames()) || columns.size() != table.columns.size())
            return false;
    }
    return true;
}

} // namespace

FileKind recogniseFile(Store &store)
{
    const int id = applicationId(store);
    // With schema version 4, a marked file at 5 is Newer, while 4 or 3 is Korvel.
    if (id == korvelApplicationId)
        return userVersion(store) > schemaVersion() ? FileKind::Newer : FileKind::Korvel;
    if (id != 0)
        return FileKind::Foreign;
    const QStringList tables = tableNames(store);
    // A file without tables but with a version number was set up by something else, so it is not
    // taken as new.
    if (tables.isEmpty())
        return userVersion(store) == 0 ? FileKind::Empty : FileKind::Foreign;
    // No KORVEL before the mark ever used a server.
    if (store.engine() == Engine::PostgreSql)
        return FileKind::Foreign;
    return holdsExactlyOriginalTables(store, tables) ? FileKind::OlderKorvel : FileKind::Foreign;
}

} // namespace korvel::store
