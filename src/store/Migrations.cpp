#include "store/Migrations.h"

#include "store/Schema.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::store {

namespace {

Migration originalSchema()
{
    Migration migration{1, {}};
    for (const Table &table : originalTables())
        migration.statements.append(table.createStatement());
    migration.statements += {
        u"CREATE INDEX IF NOT EXISTS ogrenciler_sinif ON ogrenciler (sinif)"_s,
        u"CREATE INDEX IF NOT EXISTS ogrenciler_ogr_no ON ogrenciler (ogr_no)"_s,
        u"CREATE INDEX IF NOT EXISTS tablo_dagitim_salon ON tablo (dagitim_adi, salon)"_s,
    };
    return migration;
}

// What was printed or saved as PDF, one row per hall, so the home page ticks
// a step from what happened rather than from a distribution existing.
Migration printLog()
{
    return {2,
            {
                u"CREATE TABLE yazdirma_kaydi ("
                u"tur TEXT NOT NULL, "
                u"dagitim_adi TEXT NOT NULL DEFAULT '', "
                u"salon TEXT NOT NULL DEFAULT '', "
                u"zaman TEXT NOT NULL, "
                u"hedef TEXT NOT NULL, "
                u"aciklama TEXT NOT NULL DEFAULT '')"_s,
                u"CREATE INDEX yazdirma_kaydi_dagitim_tur ON yazdirma_kaydi (dagitim_adi, tur)"_s,
            }};
}

// Desks a hall cannot use, and when each hall of a distribution was last
// changed by hand; `salon` and `tablo` keep the columns every print reads.
Migration desksOutOfUseAndHallChanges()
{
    return {3,
            {
                u"CREATE TABLE IF NOT EXISTS kullanilmayan_sira (salon_yeri TEXT NOT NULL, yer_no INTEGER NOT NULL)"_s,
                u"CREATE INDEX IF NOT EXISTS kullanilmayan_sira_salon ON kullanilmayan_sira (salon_yeri)"_s,
                u"CREATE TABLE IF NOT EXISTS salon_degisikligi "
                "(dagitim_adi TEXT NOT NULL, salon TEXT NOT NULL, zaman TEXT NOT NULL)"_s,
                u"CREATE INDEX IF NOT EXISTS salon_degisikligi_dagitim ON salon_degisikligi (dagitim_adi, salon)"_s,
            }};
}

// Attendance read back from scanned control lists: one row per student of a
// sheet read, whether the student sat the exam, the page of the scan it was
// read from and whether someone confirmed it by hand. The QR code of a list
// carries a short code drawn from the distribution's name, so no table maps it.
Migration attendance()
{
    return {4,
            {
                u"CREATE TABLE IF NOT EXISTS yoklama (dagitim_adi TEXT NOT NULL, salon TEXT NOT NULL, "
                u"sinif TEXT NOT NULL, ogr_no INTEGER NOT NULL, ogr_adi TEXT NOT NULL, girdi BOOLEAN NOT NULL, "
                u"sayfa INTEGER NOT NULL, elle_onaylandi BOOLEAN NOT NULL DEFAULT false)"_s,
                u"CREATE INDEX IF NOT EXISTS yoklama_dagitim_salon ON yoklama (dagitim_adi, salon)"_s,
            }};
}

int pragmaNumber(Store &store, const QString &pragma)
{
    return int(store.query(u"PRAGMA "_s + pragma).number(0));
}

// A pragma takes no bound parameter; the values are our own constants.
void setPragma(Store &store, const QString &pragma, int value)
{
    store.exec(u"PRAGMA %1 = %2"_s.arg(pragma).arg(value));
}

} // namespace

const QList<Migration> &schemaMigrations()
{
    static const QList<Migration> migrations = {originalSchema(), printLog(), desksOutOfUseAndHallChanges(),
                                                attendance()};
    return migrations;
}

int schemaVersion()
{
    return schemaMigrations().last().version;
}

int userVersion(Store &store)
{
    return pragmaNumber(store, u"user_version"_s);
}

int applicationId(Store &store)
{
    return pragmaNumber(store, u"application_id"_s);
}

void migrate(Store &store, const QList<Migration> &migrations)
{
    const int from = userVersion(store);
    bool unmarked = applicationId(store) != korvelApplicationId;
    for (const Migration &migration : migrations) {
        if (migration.version <= from)
            continue;
        Transaction transaction(store);
        if (unmarked)
            setPragma(store, u"application_id"_s, korvelApplicationId);
        unmarked = false;
        for (const QString &sql : migration.statements)
            store.exec(sql);
        setPragma(store, u"user_version"_s, migration.version);
        transaction.commit();
    }
    if (unmarked)
        setPragma(store, u"application_id"_s, korvelApplicationId);
}

} // namespace korvel::store
