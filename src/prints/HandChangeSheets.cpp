/*
 * Answers the hand changes' board by passing each question about a hall to the functions that
 * build and audit the prints. It holds the store by reference, so the store must outlive it.
 */
#include "prints/HandChangeSheets.h"

#include "distribution/DistributionRows.h"
#include "distribution/NeighbourAudit.h"
#include "prints/OutOfDatePrints.h"
#include "prints/SchoolYear.h"
#include "prints/SeatingSheet.h"
#include "store/SchoolName.h"
#include "store/Store.h"

namespace korvel::prints {

HandChangeSheets::HandChangeSheets(store::Store &store, std::function<QDate()> today)
    : m_store(store)
    , m_today(std::move(today))
{
}

QString HandChangeSheets::buildSheet(report::Report &sheet, const QString &distribution, const QString &hall)
{
    // The year label is worked out from m_today at each call, so the function given to the
    // constructor must not be empty.
    return buildSeatingSheet(sheet, m_store, distribution, hall,
        {distribution, store::schoolName(m_store), schoolYearLabel(m_today()), {}}, ScratchTable::Skip,
        SheetSplit::OneSheet);
}

QList<QRectF> HandChangeSheets::desks(const QString &distribution, const QString &hall)
{
    return seatingSheetDesks(m_store, distribution, hall);
}

QStringList HandChangeSheets::seatedLevels(const QString &distribution, const QString &hall, int deskCount)
{
    const store::Rows byDesk
        = distribution::seatsByDesk(distribution::hallSeats(m_store, distribution, hall), deskCount);
    QStringList levels;
    // Columns are read by position, and the list keeps the record order of seatsByDesk().
    for (int s = 0; s < byDesk.recordCount(); ++s)
        levels << distribution::auditedLevel(byDesk.textAt(s, 1), byDesk.textAt(s, 0));
    return levels;
}

QStringList HandChangeSheets::outOfDateLines(const QString &distribution)
{
    // The qualifier is needed: the member of the same name hides the free function.
    return prints::outOfDateLines(m_store, distribution);
}

} // namespace korvel::prints
