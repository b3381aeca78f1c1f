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
        return RowBatch::insertInto(db().store(), u"ogrenciler"_s, {u"sinif"_s, u"ogr_no"_s, u"ogr_adi"_s});
    }

    // One student per number, in order, with a name no statement text could hold unquoted.
    void insertStudents(int count)
    {
        korvel::store::Transaction transaction(db().store());
        RowBatch insert = studentInsert();
        for (int i = 1; i <= count; ++i)
            insert.add({u"9/A"_s, i, u"Öğrenci ?%1' --"_s.arg(i)});
        insert.flush();
        transaction.commit();
    }

    QStringList storedInOrder()
    {
        return db()
            .store()
            .query(u"select ogr_no || '|' || ogr_adi || '|' || derecesi || '|' || islem from ogrenciler "
                   "order by rowid"_s)
            .firstColumn();
    }
};

// Around the end of a statement's rows, on each engine's own statement size.
TEST_P(RowBatches, RowsAroundStatementBoundsAreStoredInOrderWithTheirValues)
{
    const int perStatement = studentInsert().rowsPerStatement();
    ASSERT_GT(perStatement, 1);
    for (const int count : {0, 1, perStatement - 1, perStatement, perStatement + 1, 2 * perStatement + 3}) {
        db().store().exec(u"delete from ogrenciler"_s);
        insertStudents(count);
        QStringList expected;
        for (int i = 1; i <= count; ++i)
            expected << u"%1|Öğrenci ?%1' --|0|%2"_s.arg(i).arg(onServer() ? u"false"_s : u"0"_s);
        EXPECT_EQ(storedInOrder(), expected) << count << " rows";
    }
}

// The wizard's form: a list of values joined to the rows it changes.
TEST_P(RowBatches, AnUpdateFromAListOfValuesChangesOnlyTheListedRows)
{
    korvel::testing::TempStore &store = db();
    RowBatch flags(store.store(), u"with secilen (satir, derece, yerlesti) as (values "_s,
        u"(cast(? as bigint), cast(? as integer), cast(? as boolean))"_s,
        u") update ogrenciler set derecesi = secilen.derece, islem = secilen.yerlesti from secilen "
        "where ogrenciler.rowid = secilen.satir"_s);
    const int count = 2 * flags.rowsPerStatement() + 5;
    insertStudents(count);
    const QStringList rowIds = store.store().query(u"select rowid from ogrenciler order by rowid"_s).firstColumn();
    ASSERT_EQ(rowIds.size(), count);
    korvel::store::Transaction transaction(store.store());
    for (int i = 0; i < count; i += 2)
        flags.add({rowIds[i].toLongLong(), 1000 + i, i % 4 == 0});
    flags.flush();
    transaction.commit();

    const QString yes = onServer() ? u"true"_s : u"1"_s;
    const QString no = onServer() ? u"false"_s : u"0"_s;
    QStringList expected;
    for (int i = 0; i < count; ++i)
        expected << u"%1|Öğrenci ?%1' --|%2|%3"_s.arg(i + 1).arg(i % 2 == 0 ? 1000 + i : 0).arg(i % 4 == 0 ? yes : no);
    EXPECT_EQ(storedInOrder(), expected);
}

INSTANTIATE_TEST_SUITE_P(Engines, RowBatches, korvel::testing::bothEngines, korvel::testing::engineName);

} // namespace
