#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::store {

struct Column
{
    QString name;
    QString type;
};

struct Table
{
    QString name;
    QList<Column> columns;

    QStringList columnNames() const;
    QString createStatement() const;
};

// The eight tables as KORVEL first made them. Migration 1 creates them, and a
// file made before the application id existed is recognised by them.
const QList<Table> &originalTables();

} // namespace korvel::store
