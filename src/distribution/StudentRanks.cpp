/*
 * Draws one rank per student row into memory, keyed by student number, and writes the ranks to the
 * table in a separate step.
 */
#include "distribution/StudentRanks.h"

#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::distribution {

StudentRanks StudentRanks::draw(store::Store &store, const std::function<int()> &nextRank)
{
    StudentRanks ranks;
    // The fixed row order ties each draw to a row, so a repeated sequence of ranks lands on the
    // same students while the table is unchanged.
    const store::Rows rows = store.query(u"select ogr_no from ogrenciler order by rowid"_s);
    for (int row = 0; row < rows.recordCount(); ++row)
        ranks.m_ranks.insert(rows.at(row, 0).toLongLong(), nextRank());
    return ranks;
}

void StudentRanks::write(store::Store &store) const
{
    store::Transaction transaction(store);
    store::Command update = store.prepare(u"update ogrenciler set derecesi = ? where ogr_no = ?"_s);
    for (auto it = m_ranks.cbegin(); it != m_ranks.cend(); ++it)
        update.run({it.value(), it.key()});
    transaction.commit();
}

} // namespace korvel::distribution
