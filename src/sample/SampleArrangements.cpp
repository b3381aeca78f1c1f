/*
 * Records the door side of the classrooms and gives four students a special arrangement each. The
 * students are picked by their position in the sorted list of stored student numbers, so the
 * students must already be in the store when this runs.
 */
#include "sample/SampleArrangements.h"

#include "registry/StudentArrangements.h"
#include "rooms/HallNeeds.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::sample {

int storeArrangements(store::Store &store, const QList<rooms::Hall> &halls)
{
    for (const rooms::Hall &hall : halls) {
        if (hall.place.startsWith(u"Derslik"_s))
            rooms::saveHallNeeds(store, hall.place, {u"Ön Sol"_s, false, QString()});
    }
    const QStringList numbers = store.query(u"select ogr_no from ogrenciler order by ogr_no"_s).firstColumn();
    // An index past the end of the list gives 0 instead of failing, because value() then returns
    // an empty string.
    const auto number = [&numbers](qsizetype index) { return numbers.value(index).toLongLong(); };

    registry::StudentArrangement frontRow;
    frontRow.studentNumber = number(40);
    frontRow.groundFloor = true;
    frontRow.frontRow = true;
    registry::StudentArrangement nearDoor;
    nearDoor.studentNumber = number(120);
    nearDoor.nearDoor = true;
    registry::StudentArrangement conference;
    conference.studentNumber = number(300);
    conference.hall = u"Konferans Salonu"_s;
    registry::StudentArrangement twins;
    twins.studentNumber = number(450);
    // Only the first twin gets a record, which names the other, so the count returned is 4.
    twins.apartFrom = {number(451)};
    const QList<registry::StudentArrangement> arranged{frontRow, nearDoor, conference, twins};
    for (const registry::StudentArrangement &arrangement : arranged)
        registry::saveArrangement(store, arrangement);
    return int(arranged.size());
}

} // namespace korvel::sample
