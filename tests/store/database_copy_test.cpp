/*
 * Copies a filled SQLite store to an empty PostgreSQL one and back, then compares the stores as
 * flat lists of text, so a lost value, null or row order shows up as a differing line. SetUp puts
 * school rows in the file and none on the server, because the copy refuses a target that holds
 * rows. The second test puts one student there and expects an exception with nothing written.
 */
#include "TempStore.h"
#include "store/DatabaseCopy.h"
#include "store/FileRecognition.h"
#include "store/StoreError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using korvel::store::Engine;
using korvel::store::Store;
using korvel::store::StoreError;
using korvel::testing::TempStore;

namespace {

// Every school table, row by row in insertion order, booleans as 0 and 1 on
// both engines.
QStringList contents(Store &store)
{
    QStringList out;
    QStringList tables = korvel::store::tableNames(store);
    // Tables with this prefix are left out of the comparison. Sorting then makes the lists
    // comparable whatever order each engine names its tables in.
    tables.removeIf([](const QString &t) { return t.startsWith(u"korvel_"_s); });
    tables.sort();
    for (const QString &table : tables) {
        // Selecting no rows still gives the column names. On the server rowid is an ordinary
        // column that "select *" returns, while SQLite hides its own, so it is dropped from the
        // cells and used for ordering alone.
        QStringList columns = store.query(u"select * from %1 limit 0"_s.arg(table)).columns();
        columns.removeAll(u"rowid"_s);
        const auto rows = store.query(u"select %1 from %2 order by rowid"_s.arg(columns.join(u", "_s), table));
        for (int r = 0; r < rows.recordCount(); ++r) {
            QStringList cells{table};
            for (int c = 0; c < columns.size(); ++c) {
                const QVariant v = rows.at(r, c);
                cells.append(v.isNull()                 ? u"NULL"_s
                        : v.typeId() == QMetaType::Bool ? QString::number(int(v.toBool()))
                                                        : v.toString());
            }
            out.append(cells.join(u'|'));
        }
    }
    return out;
}

class DatabaseCopy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so the empty optionals below are not
        // dereferenced.
        if (!korvel::testing::testServer())
            GTEST_SKIP() << "PostgreSQL test server not started: run the test through ctest";
        file.emplace(Engine::Sqlite);
        server.emplace(Engine::PostgreSql);
        Store &s = file->store();
        file->addStudent(u"9/A"_s, 12, u"Ayşe"_s, u"D'Angelo"_s, u"Kız"_s);
        s.exec(u"insert into ogrenciler (sinif, ogr_no, ogr_adi) values ('9/B', 7, 'Cinsiyetsiz')"_s);
        file->addStudent(u"10/YOK"_s, 10001, u"BOŞ"_s, u"BOŞ"_s, u"ERKEK"_s);
        s.exec(u"update ogrenciler set muaf = true, derecesi = 4321 where ogr_no = 12"_s);
        s.exec(u"insert into tablo values ('9/A', 1, 1, 'Dönem Sonu', 'Z-01', 12, 'Ayşe D''Angelo', 1)"_s);
        s.exec(u"insert into salon values (1, 'Z-01', 'Zemin', 'Ana', 30, 'A', 6)"_s);
        s.exec(u"insert into okul_bilgisi (okul_adi) values ('Birinci'), ('İkinci')"_s);
        s.exec(u"insert into sinav_takvimi values ('Matematik', '21.12.2026', '1. Ders', '1. Dönem', '1. Yazılı')"_s);
    }

    std::optional<TempStore> file;
    std::optional<TempStore> server;
};

} // namespace

TEST_F(DatabaseCopy, PostgreSQLTheFileGoesToTheServerAndBackRowExact)
{
    const QStringList original = contents(file->store());
    // 3 students, 1 tablo row, 1 salon, 2 school names and 1 exam make 8. Without this check two
    // empty lists would pass as equal.
    ASSERT_EQ(original.size(), 8);
    korvel::store::copyDatabase(file->store(), server->store());
    EXPECT_EQ(contents(server->store()), original);

    TempStore back(Engine::Sqlite);
    korvel::store::copyDatabase(server->store(), back.store());
    EXPECT_EQ(contents(back.store()), original);
    // The first school name inserted is still the first read.
    EXPECT_EQ(back.store().query(u"select okul_adi from okul_bilgisi order by rowid limit 1"_s).text(0), u"Birinci"_s);
}

TEST_F(DatabaseCopy, PostgreSQLAServerDatabaseWithRowsIsRefusedUntouched)
{
    server->addStudent(u"11/C"_s, 5);
    try {
        korvel::store::copyDatabase(file->store(), server->store());
        FAIL() << "copied over existing rows";
    } catch (const StoreError &error) {
        EXPECT_TRUE(error.text().contains(u"hiçbir şey aktarılmadı"_s)) << error.text().toStdString();
    }
    // The one student is the row added above. The file has a salon row, so 0 here shows that no
    // part of it arrived.
    EXPECT_EQ(server->count(u"ogrenciler"_s), 1);
    EXPECT_EQ(server->count(u"salon"_s), 0);
}
