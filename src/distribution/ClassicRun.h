#pragma once

#include "distribution/ArrangedPlacement.h"
#include "distribution/ClassicPlan.h"
#include "distribution/StudentRanks.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// One classic distribution run. Everything is read, ranked and placed before
// anything is written, so a run that cannot go through is refused with nothing
// changed; write() then stores the ranks and the tablo rows in one transaction.
class ClassicRun
{
public:
    // The rooms' desks out of use are read afresh, whatever the plan holds.
    // Students with special arrangements are seated first; with
    // `nearestAllowed`, one whose need cannot be met takes the nearest seat.
    ClassicRun(
        store::Store &store, ClassicPlan plan, const std::function<int()> &nextRank, bool nearestAllowed = false);

    // Empty when the run can be written, otherwise why it cannot.
    const QString &refusal() const { return m_refusal; }
    // Who took the nearest seat instead of the one their arrangement asks.
    const QStringList &nearest() const { return m_nearest; }

    // Writes nothing for a refused run.
    void write(store::Store &store) const;

private:
    struct Row
    {
        QString className;
        int orderInClass;
        int runningNo;
        QString room;
        qint64 studentNumber;
        QString studentName;
        int seatNo;
    };

    void place(store::Store &store, const ClassicPlan &plan, const StudentRanks &ranks, bool nearestAllowed);
    void keepApart(const QList<ArrangedHall> &halls, const registry::Arrangements &arrangements, bool nearestAllowed);

    QString m_name;
    QString m_refusal;
    QStringList m_nearest;
    StudentRanks m_ranks;
    QList<Row> m_rows;
    QList<bool> m_pinned; // by row: an arranged student's seat
};

} // namespace korvel::distribution
