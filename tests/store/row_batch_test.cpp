/*
 * Sends students through RowBatch on both engines and reads them back as one joined text per row,
 * in rowid order. The row counts are derived from rowsPerStatement, so full and partly filled
 * statements are both used whatever size an engine allows. Rows are added inside a transaction,
 * flushed, and then committed.
 */
#include "Engines.h"
#include "TempStore.h"
#include "store/RowBatch.h"
#include "store/Store.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using korvel::store::RowBatch;

namespace {

class RowBatches : public korvel::testing::EngineTest
{
protected:
    RowBatch studentInsert()
    {
        return RowBatch::insertInto(
            db().store(), u"ogrenciler"_s, {u"sinif"_s, u"ogr_no"_s, u"ogr_adi"_s, u"ogr_soyadi"_s});
    }

    // Texts no statement or array literal could hold unquoted and unescaped.
    static QString nameOf(int number)
    {
        static const QStringList names = {u"Öğrenci ?%1' --"_s, u"\"tırnak\" ve \\ ters\\"_s, u"{süslü, virgül}"_s,
            u"NULL"_s, u""_s, u"ŞşİıĞğÜüÖöÇç \"}\\"_s, u" boşluklu "_s};
        // The seven texts repeat in turn, and only the first has a place for the number: nameOf(7)
        // is "Öğrenci ?7' --", while nameOf(3) is the plain word NULL, which must not turn into a
        // missing value.
        return names[number % names.size()].arg(number);
    }
    // Every third surname missing, stored as no value.
    static QString surnameOf(int number) { return number % 3 == 0 ? QString() : u"Soyadı %1"_s.arg(number); }
    // Mirrors the coalesce in storedInOrder: 3 gives "<yok>" and 4 gives "Soyadı 4".
    static QString storedSurname(int number) { return number % 3 == 0 ? u"<yok>"_s : surnameOf(number); }

    // One student per number, in order.
    void insertStudents(int count)
    {
        korvel::store::Transaction transaction(db().store());
        RowBatch insert = studentInsert();
        for (int i = 1; i <= count; ++i)
            insert.add({u"9/A"_s, i, nameOf(i), surnameOf(i)});
        // Rows that do not fill a statement may still be waiting in the batch, so the flush has to
        // come before the commit. With a count of 0 it runs on an empty batch.
        insert.flush();
        transaction.commit();
    }

    // Joining with || gives null as soon as one part is null, so a missing surname is replaced
    // first. The flag comes out as false on the server and as 0 in SQLite.
    QStringList storedInOrder()
    {
        return db()
            .store()
            .query(u"select ogr_no || '|' || ogr_adi || '|' || coalesce(ogr_soyadi, '<yok>') || '|' || derecesi || "
                   "'|' || islem from ogrenciler order by rowid"_s)
            .firstColumn();
    }
};

// Around the end of a statement's rows, on each engine's own statement size.
TEST_P(RowBatches, RowsAroundStatementBoundsAreStoredInOrderWithTheirValues)
{
    const int perStatement = studentInsert().rowsPerStatement();
    ASSERT_GT(perStatement, 1);
    // With 100 rows per statement the counts would be 0, 1, 99, 100, 101 and 203, the last being
    // two full statements and 3 rows more.
    for (const int count : {0, 1, perStatement - 1, perStatement, perStatement + 1, 2 * perStatement + 3}) {
        db().store().exec(u"delete from ogrenciler"_s);
        insertStudents(count);
        QStringList expected;
        for (int i = 1; i <= count; ++i)
            expected << u"%1|%2|%3|0|%4"_s.arg(i).arg(nameOf(i), storedSurname(i), onServer() ? u"false"_s : u"0"_s);
        EXPECT_EQ(storedInOrder(), expected) << count << " rows";
    }
}

// The wizard's form: new values joined to the rows they change by key.
TEST_P(RowBatches, AnUpdateFromAListOfValuesChangesOnlyTheListedRows)
{
    korvel::testing::TempStore &store = db();
    RowBatch flags = RowBatch::updateByKey(store.store(), u"ogrenciler"_s, u"rowid"_s, {u"derecesi"_s, u"islem"_s});
    // Every second row is updated, so n rows per statement give 2n + 5 students and n + 3 updates:
    // one full statement and a rest of 3.
    const int count = 2 * flags.rowsPerStatement() + 5;
    insertStudents(count);
    const QStringList rowIds = store.store().query(u"select rowid from ogrenciler order by rowid"_s).firstColumn();
    ASSERT_EQ(rowIds.size(), count);
    korvel::store::Transaction transaction(store.store());
    // Row 0 gets 1000 and true, row 2 gets 1002 and false, and row 1 is not listed and must keep 0
    // and false.
    for (int i = 0; i < count; i += 2)
        flags.add({rowIds[i].toLongLong(), 1000 + i, i % 4 == 0});
    flags.flush();
    transaction.commit();

    const QString yes = onServer() ? u"true"_s : u"1"_s;
    const QString no = onServer() ? u"false"_s : u"0"_s;
    QStringList expected;
    for (int i = 0; i < count; ++i)
        expected << u"%1|%2|%3|%4|%5"_s.arg(i + 1)
                        .arg(nameOf(i + 1), storedSurname(i + 1))
                        .arg(i % 2 == 0 ? 1000 + i : 0)
                        .arg(i % 4 == 0 ? yes : no);
    EXPECT_EQ(storedInOrder(), expected);
}

// Supplies the engines to the parameterised tests above, which would not run without it.
INSTANTIATE_TEST_SUITE_P(Engines, RowBatches, korvel::testing::bothEngines, korvel::testing::engineName);

} // namespace
