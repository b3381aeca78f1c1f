#pragma once

#include <QHash>
#include <functional>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// The fresh random ranks of one classic run: one draw per
// row of ogrenciler, exempt students included, kept in memory until written,
// so that a run can still be refused after drawing without having changed anything.
class StudentRanks
{
public:
    static StudentRanks draw(store::Store &store, const std::function<int()> &nextRank);

    // A student's rank; a number drawn twice keeps its last draw, as the store does.
    int of(qint64 studentNumber) const { return m_ranks.value(studentNumber); }

    void write(store::Store &store) const;

private:
    QHash<qint64, int> m_ranks;
};

} // namespace korvel::distribution
