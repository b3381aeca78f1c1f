#include "distribution/DistributionAudit.h"

#include "rooms/HallLayout.h"
#include "store/Rows.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

struct StoredSeat {
    QString hall;
    int seat = 0;
    QString level; // empty for a placeholder
    QString student;
};

QList<StoredSeat> storedSeats(store::Store &store, const QString &dagitim)
{
    const store::Rows rows = store.query(
        u"select salon, yer_no, sinif, ogr_adi, ogr_no from tablo where dagitim_adi = ? order by dagitim_no"_s,
        {dagitim});
    QList<StoredSeat> seats;
    seats.reserve(rows.recordCount());
    for (int r = 0; r < rows.recordCount(); ++r) {
        const QString sinif = rows.textAt(r, 2);
        seats.append({rows.textAt(r, 0), int(rows.at(r, 1).toLongLong()), auditedLevel(sinif, rows.textAt(r, 3)),
            sinif + u' ' + rows.textAt(r, 4)});
    }
    return seats;
}

std::optional<rooms::DeskLayout> layoutOfHall(store::Store &store, const QString &hall)
{
    const std::optional<rooms::Hall> row = rooms::findHall(store, hall);
    return row ? rooms::hallLayout(*row) : std::nullopt;
}

} // namespace

QList<HallAudit> auditDistribution(store::Store &store, const QString &dagitim)
{
    QStringList halls;
    QHash<QString, QStringList> levelsByHall;
    for (const StoredSeat &s : storedSeats(store, dagitim)) {
        if (!levelsByHall.contains(s.hall))
            halls.append(s.hall);
        QStringList &levels = levelsByHall[s.hall];
        if (s.seat < 1)
            continue;
        if (levels.size() < s.seat)
            levels.resize(s.seat);
        levels[s.seat - 1] = s.level;
    }
    QList<HallAudit> audits;
    for (const QString &hall : halls) {
        const QStringList &levels = levelsByHall[hall];
        HallAudit audit;
        audit.hall = hall;
        audit.students = int(std::count_if(levels.begin(), levels.end(), [](const QString &l) { return !l.isEmpty(); }));
        if (const std::optional<rooms::DeskLayout> layout = layoutOfHall(store, hall)) {
            audit.laidOut = true;
            audit.counts = auditHall(*layout, levels);
        }
        audits.append(audit);
    }
    return audits;
}

QList<SeatedStudent> seatedStudents(store::Store &store, const QString &dagitim)
{
    QList<SeatedStudent> students;
    for (const StoredSeat &s : storedSeats(store, dagitim)) {
        if (!s.level.isEmpty())
            students.append({s.student, s.hall, s.seat});
    }
    return students;
}

RotationFigures compareDistributions(store::Store &store, const QString &first, const QString &second)
{
    QHash<QString, QList<NeighbourPair>> pairsByHall;
    const HallPairs pairsOf = [&](const QString &hall) {
        auto found = pairsByHall.constFind(hall);
        if (found == pairsByHall.cend()) {
            const std::optional<rooms::DeskLayout> layout = layoutOfHall(store, hall);
            found = pairsByHall.insert(hall, layout ? neighbourPairs(*layout) : QList<NeighbourPair>());
        }
        return *found;
    };
    return compareSeatings(seatedStudents(store, first), seatedStudents(store, second), pairsOf);
}

} // namespace korvel::distribution
