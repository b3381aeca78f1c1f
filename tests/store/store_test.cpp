/*
 * Runs the same checks of tables, queries, transactions and the school name on SQLite and on
 * PostgreSQL, each time on a store made for that one test. The parameterised tests reach it
 * through db() and use SQL that both engines accept; columnsOf is where the engines need different
 * queries. The plain tests at the end work on a file path of their own, because they are about
 * what is on disk before and after an open.
 */
#include "Engines.h"
#include "TempStore.h"
#include "store/SchoolName.h"
#include "store/Store.h"
#include "store/StoreError.h"
#include "store/StoreLocation.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using korvel::store::Store;
using korvel::store::StoreError;
using korvel::testing::TempStore;

namespace {

// The columns as each engine lists them; the server's insertion-order column
// is its own and not part of the school's tables.
QStringList columnsOf(Store &store, const QString &table)
{
    // Limiting the list to the current schema keeps out a table of the same name elsewhere in the
    // server's database.
    if (store.engine() == korvel::store::Engine::PostgreSql)
        return store
            .query(u"select column_name from information_schema.columns where table_schema = current_schema() "
                   "and table_name = ? and column_name <> 'rowid' order by ordinal_position"_s,
                {table})
            .firstColumn();
    return store.query(u"select name from pragma_table_info(?) order by cid"_s, {table}).firstColumn();
}

// The three fixtures add nothing to EngineTest; each gives its tests a suite name and is
// instantiated on its own below.
class Schema : public korvel::testing::EngineTest
{
};
class StoreEngine : public korvel::testing::EngineTest
{
};
class SchoolName : public korvel::testing::EngineTest
{
};

} // namespace

TEST_P(Schema, CreatesTheEightTablesWithTheirColumnsInOrder)
{
    const QList<QPair<QString, QStringList>> expected = {
        {u"ogrenciler"_s,
            {u"sinif"_s, u"ogr_no"_s, u"ogr_adi"_s, u"ogr_soyadi"_s, u"cinsiyeti"_s, u"muaf"_s, u"islem"_s,
                u"derecesi"_s}},
        {u"tablo"_s,
            {u"sinif"_s, u"sira_no"_s, u"dagitim_no"_s, u"dagitim_adi"_s, u"salon"_s, u"ogr_no"_s, u"ogr_adi"_s,
                u"yer_no"_s}},
        {u"salon"_s,
            {u"salon_no"_s, u"salon_yeri"_s, u"salon_kati"_s, u"bina"_s, u"kapasitesi"_s, u"tipi"_s,
                u"ilk_sira_sayisi"_s}},
        {u"siniflar"_s, {u"sinif_adi"_s, u"sinif_kati"_s, u"sinif_binasi"_s}},
        {u"sinif_duzeni"_s, {u"sinif_adi"_s, u"sutun_no"_s, u"satir_no"_s, u"sira_yapisi"_s, u"ogr_no"_s}},
        {u"sinav_takvimi"_s, {u"dersin_adi"_s, u"sinav_tarihi"_s, u"sinav_saati"_s, u"donem"_s, u"sinav_no"_s}},
        {u"okul_bilgisi"_s, {u"okul_adi"_s}},
        {u"snf_siralama"_s, {u"sinif_adi"_s, u"sinif_sayisi"_s}},
    };
    for (const auto &[table, columns] : expected) {
        // Lists are compared whole, so a missing, extra or moved column fails.
        EXPECT_EQ(columnsOf(db().store(), table), columns) << table.toStdString();
    }
}

TEST_P(Schema, NewStudentsReadBackWithDefaultFlags)
{
    TempStore &db = this->db();
    db.addStudent(u"9/A"_s, 101);
    // The flags are also tested inside the SQL: a column left null would not equal false, and the
    // row would not be found.
    auto rows
        = db.store().query(u"select muaf, islem, derecesi from ogrenciler where muaf = false and islem = false"_s);
    ASSERT_EQ(rows.recordCount(), 1);
    EXPECT_FALSE(rows.boolean(u"muaf"_s));
    EXPECT_FALSE(rows.boolean(u"islem"_s));
    EXPECT_EQ(rows.number(u"derecesi"_s), 0);
}

TEST_P(StoreEngine, QuotesInValuesAreStoredAndFoundUnchanged)
{
    TempStore &db = this->db();
    // The surname would end the quoted text and drop the table if it were pasted into the
    // statement; as a bound value it is only text.
    db.addStudent(u"9/A"_s, 7, u"Ayşe"_s, u"D'Angelo'); drop table ogrenciler; --"_s);
    auto rows = db.store().query(
        u"select ogr_soyadi from ogrenciler where ogr_soyadi = ?"_s, {u"D'Angelo'); drop table ogrenciler; --"_s});
    ASSERT_EQ(rows.recordCount(), 1);
    EXPECT_EQ(rows.text(0), u"D'Angelo'); drop table ogrenciler; --"_s);
}

TEST_P(StoreEngine, RowsReadByNameOrPositionAsTextOrNumber)
{
    TempStore &db = this->db();
    db.addStudent(u"10/B"_s, 250, u"Ali"_s, u"Kaya"_s);
    db.addStudent(u"10/B"_s, 251, u"Can"_s, u"Ak"_s);
    auto rows = db.store().query(u"select ogr_no, ogr_adi from ogrenciler order by ogr_no"_s);
    // A new result already stands on its first row, so values are read before any call to next().
    EXPECT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows.text(u"ogr_no"_s), u"250"_s);
    EXPECT_EQ(rows.number(0), 250);
    rows.next();
    EXPECT_EQ(rows.text(1), u"Can"_s);
    rows.next();
    EXPECT_TRUE(rows.eof());
    // Reading past the last row gives empty text and does not throw.
    EXPECT_EQ(rows.text(0), QString());

    // A result without rows answers in the same way, by name or by position: empty text and 0.
    auto empty = db.store().query(u"select ogr_adi from ogrenciler where ogr_no = ?"_s, {999});
    EXPECT_EQ(empty.recordCount(), 0);
    EXPECT_EQ(empty.text(u"ogr_adi"_s), QString());
    EXPECT_EQ(empty.number(0), 0);
}

TEST_P(StoreEngine, EngineErrorsCarryTheEngineText)
{
    TempStore &db = this->db();
    try {
        db.store().query(u"select nope from ogrenciler"_s);
        FAIL() << "no error raised";
    } catch (const StoreError &error) {
        // The unknown column's name can only come from the engine's own message, so finding it
        // shows that the text was passed on.
        EXPECT_TRUE(error.text().contains(u"nope"_s)) << error.text().toStdString();
    }
}

TEST_P(StoreEngine, TransactionLeftWithoutCommitWritesNothing)
{
    TempStore &db = this->db();
    try {
        // The exception below destroys t before the handler runs, and leaving without commit
        // undoes the student added in between.
        korvel::store::Transaction t(db.store());
        db.addStudent(u"9/A"_s, 1);
        // Fails on purpose after a valid insert, so commit is never reached.
        db.store().exec(u"insert into no_such_table values (1)"_s);
        t.commit();
    } catch (const StoreError &) {
    }
    EXPECT_EQ(db.count(u"ogrenciler"_s), 0);

    {
        // The same store must be able to start a new transaction after the abandoned one.
        korvel::store::Transaction t(db.store());
        db.addStudent(u"9/A"_s, 1);
        t.commit();
    }
    EXPECT_EQ(db.count(u"ogrenciler"_s), 1);
}

TEST_P(SchoolName, FirstRowAndReplacingSave)
{
    TempStore &db = this->db();
    // No row at all reads as empty text, the state of a new database.
    EXPECT_EQ(korvel::store::schoolName(db.store()), QString());
    db.store().exec(u"insert into okul_bilgisi (okul_adi) values (?)"_s, {u"Birinci"_s});
    db.store().exec(u"insert into okul_bilgisi (okul_adi) values (?)"_s, {u"İkinci"_s});
    // With two rows present, the one inserted first is the school's name.
    EXPECT_EQ(korvel::store::schoolName(db.store()), u"Birinci"_s);

    korvel::store::saveSchoolName(db.store(), u"Atatürk Anadolu Lisesi"_s);
    korvel::store::saveSchoolName(db.store(), u"Cumhuriyet Lisesi"_s);
    // Two rows were there before and two saves followed, yet one row is left: saving replaces the
    // whole table.
    EXPECT_EQ(db.count(u"okul_bilgisi"_s), 1);
    EXPECT_EQ(korvel::store::schoolName(db.store()), u"Cumhuriyet Lisesi"_s);
}

// Each test runs once per engine, with the engine's name at the end, as in
// Engines/Schema.NewStudentsReadBackWithDefaultFlags/SQLite.
INSTANTIATE_TEST_SUITE_P(Engines, Schema, korvel::testing::bothEngines, korvel::testing::engineName);
INSTANTIATE_TEST_SUITE_P(Engines, StoreEngine, korvel::testing::bothEngines, korvel::testing::engineName);
INSTANTIATE_TEST_SUITE_P(Engines, SchoolName, korvel::testing::bothEngines, korvel::testing::engineName);

TEST(StoreFile, AFileThatIsNotSqliteIsLeftByteForByte)
{
    QTemporaryDir dir;
    const QString path = korvel::store::databasePath(dir.path());
    // The length is given because the text holds zero bytes, and without it the array would end at
    // the first one. With the filler below the file is 20 + 4096 = 4116 bytes long.
    QByteArray jet("\x00\x01\x00\x00Standard Jet DB\x00", 20);
    jet.append(QByteArray(4096, '\x5a'));
    {
        // Closed at the end of the block, so all bytes are on disk before the store looks at them.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(jet);
    }
    auto store = Store::open(path);
    EXPECT_FALSE(store->isOpen());
    EXPECT_TRUE(store->openError().contains(u"korveldb.mdb"_s));
    // Reading is refused as well as writing, since there is no database behind this store.
    EXPECT_THROW(store->query(u"select * from ogrenciler"_s), StoreError);
    EXPECT_THROW(store->exec(u"delete from ogrenciler"_s), StoreError);
    store.reset();

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), jet);
}

TEST(StoreFile, ReopeningKeepsTheRows)
{
    QTemporaryDir dir;
    const QString path = korvel::store::databasePath(dir.path());
    // The temporary store is gone at the end of this statement, so the next line reads from the
    // file and not from an open connection.
    Store::open(path)->exec(u"insert into salon (salon_no, salon_yeri) values (?, ?)"_s, {1, u"Z-01"_s});
    EXPECT_EQ(Store::open(path)->query(u"select salon_yeri from salon"_s).text(0), u"Z-01"_s);
}
