#pragma once

#include <QString>

namespace korvel::report {
class Report;
}
namespace korvel::store {
class Store;
}

namespace korvel::prints {

struct NeighbourSheetHeader
{
    QString okulAdi;
    QString sene;
    QString donem;
};

// "Komşu Denetimi": one page for distribution `dagitim`, a row per hall with
// its students and, per kind of neighbour, the pairs holding two students of
// one level against the pairs holding two students; then the totals. With a
// second distribution named, how many students kept their hall, their seat
// or a neighbour from one to the other. Further pages list every pair of
// one level and every student on a seat the hall's desks do not reach, by
// hall, seats, classes and school numbers, and a page of the students with
// special arrangements, each met or not and why. Builds into the report,
// emptied first.
void buildNeighbourSheet(report::Report &report, store::Store &store, const QString &dagitim,
    const QString &secondDagitim, const NeighbourSheetHeader &header);

} // namespace korvel::prints
