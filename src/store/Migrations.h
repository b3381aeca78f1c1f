#pragma once

#include <QList>
#include <QStringList>

namespace korvel::store {

class Store;

// KORVEL's own mark in the SQLite header ("KRVL"), and on the server in table
// `korvel_surum`: a database carrying it is ours.
inline constexpr int korvelApplicationId = 0x4B52564C;

// One step of the schema: the file's user_version (on the server, the version
// in table `korvel_surum`) becomes `version` in the same transaction that runs
// the statements, so a step is done whole or not at all. The statements are
// written in the SQL that SQLite and PostgreSQL share.
struct Migration
{
    int version = 0;
    QStringList statements;
};

// Every schema change, oldest first. A change to the schema is a new entry
// here, never an edit of an old one.
const QList<Migration> &schemaMigrations();

// The user_version of a file that has every migration.
int schemaVersion();

int userVersion(Store &store);
int applicationId(Store &store);

// Runs the migrations past the file's user_version, each in its own
// transaction, and marks the file as KORVEL's with the first of them.
void migrate(Store &store, const QList<Migration> &migrations = schemaMigrations());

} // namespace korvel::store
