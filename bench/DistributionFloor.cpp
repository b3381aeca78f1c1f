/*
 * Reads the rows of tablo from one store and inserts them into another in a single transaction;
 * both functions list the same eight columns in the same order, so a row travels between them as a
 * plain list of values matched by position.
 */
#include "DistributionFloor.h"

#include "store/RowBatch.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::bench {

QList<QVariantList> distributionRows(store::Store &store)
{
    const store::Rows rows = store.query(
        u"select sinif, sira_no, dagitim_no, dagitim_adi, salon, ogr_no, ogr_adi, yer_no from tablo order by rowid"_s);
    QList<QVariantList> result;
    result.reserve(rows.recordCount());
    for (int r = 0; r < rows.recordCount(); ++r) {
        QVariantList row;
        for (int c = 0; c < rows.columns().size(); ++c)
            row.append(rows.at(r, c));
        result.append(std::move(row));
    }
    return result;
}

void insertDistributionRows(store::Store &store, const QList<QVariantList> &rows)
{
    store::Transaction transaction(store);
    store::RowBatch insert = store::RowBatch::insertInto(store, u"tablo"_s,
        {u"sinif"_s, u"sira_no"_s, u"dagitim_no"_s, u"dagitim_adi"_s, u"salon"_s, u"ogr_no"_s, u"ogr_adi"_s,
            u"yer_no"_s});
    for (const QVariantList &row : rows)
        insert.add(row);
    // Sends the rows still waiting in the batch, which must happen before the commit.
    insert.flush();
    transaction.commit();
}

} // namespace korvel::bench
