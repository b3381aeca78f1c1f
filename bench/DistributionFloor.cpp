#include "DistributionFloor.h"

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
    store::Command insert = store.prepare(u"insert into tablo (sinif, sira_no, dagitim_no, dagitim_adi, salon, "
                                          "ogr_no, ogr_adi, yer_no) values (?, ?, ?, ?, ?, ?, ?, ?)"_s);
    for (const QVariantList &row : rows)
        insert.run(row);
    transaction.commit();
}

} // namespace korvel::bench
