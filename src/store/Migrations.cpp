#include "store/Migrations.h"

#include "store/Schema.h"
#include "store/Store.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace korvel::store {

namespace {

const QString versionTable = u"korvel_surum"_s;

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

// Attendance as the lists show it: the seat, the list's own sheet of so
// many (the scan's page says nothing to a reader of the printed list), and
// what was changed by hand, by whom and when.
Migration attendanceSheetsAndChanges()
{
    return {5,
        {
            u"ALTER TABLE yoklama ADD COLUMN yer_no INTEGER NOT NULL DEFAULT 0"_s,
            u"ALTER TABLE yoklama ADD COLUMN liste_sayfasi INTEGER NOT NULL DEFAULT 0"_s,
            u"ALTER TABLE yoklama ADD COLUMN liste_sayfa_sayisi INTEGER NOT NULL DEFAULT 0"_s,
            u"ALTER TABLE yoklama ADD COLUMN elle_degisiklik TEXT NOT NULL DEFAULT ''"_s,
        }};
}

// Who sits each exam of the calendar (a level or a class per row, the exam
// named by its calendar texts, `sinav_takvimi` staying as it is), and the
// most exams a class sits in one day.
Migration examWeek()
{
    return {6,
        {
            u"CREATE TABLE IF NOT EXISTS sinav_katilanlar (dersin_adi TEXT NOT NULL, sinav_tarihi TEXT NOT NULL, "
            u"sinav_saati TEXT NOT NULL, donem TEXT NOT NULL, sinav_no TEXT NOT NULL, "
            u"duzey TEXT NOT NULL DEFAULT '', sinif TEXT NOT NULL DEFAULT '')"_s,
            u"CREATE TABLE IF NOT EXISTS sinav_haftasi_ayari (gunluk_en_cok_sinav INTEGER NOT NULL)"_s,
        }};
}

// The exam week's invigilators: the teachers, the sittings each cannot take
// (an empty hour is the whole day), the duties (a sitting is named by its date
// and hour; its exams are kept beside, so a sitting moved to another time is
// known again), and the school's rules of how many sit in a hall.
Migration invigilators()
{
    return {7,
        {
            u"CREATE TABLE IF NOT EXISTS ogretmenler (ogretmen_no INTEGER NOT NULL, adi TEXT NOT NULL, "
            u"brans TEXT NOT NULL DEFAULT '', gorev_siniri INTEGER NOT NULL DEFAULT 0, "
            u"muaf BOOLEAN NOT NULL DEFAULT false)"_s,
            u"CREATE TABLE IF NOT EXISTS ogretmen_engeli (ogretmen_no INTEGER NOT NULL, tarih TEXT NOT NULL, "
            u"saat TEXT NOT NULL DEFAULT '')"_s,
            u"CREATE TABLE IF NOT EXISTS gozetmen_gorevi (oturum TEXT NOT NULL, salon TEXT NOT NULL, "
            u"ogretmen_no INTEGER NOT NULL)"_s,
            u"CREATE INDEX IF NOT EXISTS gozetmen_gorevi_oturum ON gozetmen_gorevi (oturum, salon)"_s,
            u"CREATE TABLE IF NOT EXISTS gozetmen_oturumu (oturum TEXT NOT NULL, sinavlar TEXT NOT NULL)"_s,
            u"CREATE TABLE IF NOT EXISTS gozetmen_ayari (iki_gozetmen_siniri INTEGER NOT NULL, "
            u"brans_kurali BOOLEAN NOT NULL)"_s,
            u"CREATE TABLE IF NOT EXISTS salon_gozetmen_sayisi (salon_yeri TEXT NOT NULL, sayi INTEGER NOT NULL)"_s,
        }};
}

// Students who must sit somewhere in particular, one row per need (a hall,
// the ground floor, never beside a student...), kept by school number so that
// a new import keeps them; and what the halls record for them.
Migration specialArrangements()
{
    return {8,
        {
            u"CREATE TABLE IF NOT EXISTS ozel_duzenleme (ogr_no INTEGER NOT NULL, tur TEXT NOT NULL, "
            u"deger TEXT NOT NULL DEFAULT '')"_s,
            u"CREATE INDEX IF NOT EXISTS ozel_duzenleme_ogr_no ON ozel_duzenleme (ogr_no)"_s,
            u"CREATE TABLE IF NOT EXISTS salon_ozel_bilgi (salon_yeri TEXT NOT NULL, "
            u"kapi_tarafi TEXT NOT NULL DEFAULT '', ozel_salon BOOLEAN NOT NULL DEFAULT false, "
            u"salon_notu TEXT NOT NULL DEFAULT '')"_s,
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

// On the server the mark and the version are the one row of `korvel_surum`:
// what the SQLite header holds in a file.
bool hasVersionTable(Store &store)
{
    return store
               .query(u"select count(*) from information_schema.tables where table_schema = current_schema() "
                      "and table_name = ?"_s,
                   {versionTable})
               .number(0)
        > 0;
}

int serverNumber(Store &store, const QString &column)
{
    if (!hasVersionTable(store))
        return 0;
    // The column is one of our own two names.
    return int(store.query(u"select "_s + column + u" from korvel_surum"_s).number(0));
}

void markServer(Store &store)
{
    store.exec(u"create table if not exists korvel_surum (uygulama INTEGER NOT NULL, surum INTEGER NOT NULL)"_s);
    store.exec(u"delete from korvel_surum"_s);
    store.exec(u"insert into korvel_surum (uygulama, surum) values (?, 0)"_s, {korvelApplicationId});
}

void markAsKorvel(Store &store)
{
    if (store.engine() == Engine::PostgreSql)
        markServer(store);
    else
        setPragma(store, u"application_id"_s, korvelApplicationId);
}

void setVersion(Store &store, int version)
{
    if (store.engine() == Engine::PostgreSql)
        store.exec(u"update korvel_surum set surum = ?"_s, {version});
    else
        setPragma(store, u"user_version"_s, version);
}

// SQLite numbers every row in insertion order (rowid); on the server each
// table gets a column of that name, so the same statements keep that order.
void addInsertionOrder(Store &store)
{
    const QStringList tables
        = store
              .query(
                  u"select table_name from information_schema.tables where table_schema = current_schema() "
                  "and table_type = 'BASE TABLE' and table_name not like 'korvel\\_%' and table_name not in (select "
                  "table_name "
                  "from information_schema.columns where table_schema = current_schema() and column_name = 'rowid')"_s)
              .firstColumn();
    // The names are the server's own table names, quoted as identifiers.
    // Indexed as SQLite's rowid is: the wizard updates students by it.
    for (const QString &table : tables) {
        store.exec(u"alter table \"%1\" add column rowid BIGINT GENERATED BY DEFAULT AS IDENTITY"_s.arg(table));
        store.exec(u"create index \"%1_rowid\" on \"%1\" (rowid)"_s.arg(table));
    }
}

// A run rewrites every student's `islem` and `derecesi`, which no index holds:
// with room on its page the new row version stays there and gets no index
// entries (a HOT update), instead of one in each of the table's indexes.
void leaveRoomForRunFlags(Store &store)
{
    store.exec(u"alter table ogrenciler set (fillfactor = 50)"_s);
}

} // namespace

const QList<Migration> &schemaMigrations()
{
    static const QList<Migration> migrations = {originalSchema(), printLog(), desksOutOfUseAndHallChanges(),
        attendance(), attendanceSheetsAndChanges(), examWeek(), invigilators(), specialArrangements()};
    return migrations;
}

int schemaVersion()
{
    return schemaMigrations().last().version;
}

int userVersion(Store &store)
{
    if (store.engine() == Engine::PostgreSql)
        return serverNumber(store, u"surum"_s);
    return pragmaNumber(store, u"user_version"_s);
}

int applicationId(Store &store)
{
    if (store.engine() == Engine::PostgreSql)
        return serverNumber(store, u"uygulama"_s);
    return pragmaNumber(store, u"application_id"_s);
}

void migrate(Store &store, const QList<Migration> &migrations)
{
    // Two computers starting on a new server database: the second waits, then
    // finds the schema made. The steps join this one transaction there.
    std::optional<Transaction> serverLock;
    if (store.engine() == Engine::PostgreSql) {
        serverLock.emplace(store);
        store.query(u"select pg_advisory_xact_lock(?)"_s, {korvelApplicationId});
    }
    const int from = userVersion(store);
    bool unmarked = applicationId(store) != korvelApplicationId;
    for (const Migration &migration : migrations) {
        if (migration.version <= from)
            continue;
        Transaction transaction(store);
        if (unmarked)
            markAsKorvel(store);
        unmarked = false;
        for (const QString &sql : migration.statements)
            store.exec(sql);
        if (store.engine() == Engine::PostgreSql) {
            addInsertionOrder(store);
            leaveRoomForRunFlags(store);
        }
        setVersion(store, migration.version);
        transaction.commit();
    }
    if (unmarked)
        markAsKorvel(store);
    if (serverLock) {
        // Which computer runs which operation (Transaction with an operation).
        store.exec(u"create table if not exists korvel_baglanti (pid INTEGER, islem TEXT, bilgisayar TEXT, "
                   "kullanici TEXT, zaman TEXT)"_s);
        serverLock->commit();
    }
}

} // namespace korvel::store
