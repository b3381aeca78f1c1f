/*
 * Keeps the moment of the last manual change for each hall of a distribution, written and read
 * back as ISO text through the same format.
 */
#include "distribution/HallChanges.h"

#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::distribution {

QString momentText(const QDateTime &when)
{
    return when.toString(Qt::ISODate);
}

void recordHallChange(store::Store &store, const QString &distribution, const QString &hall, const QDateTime &when)
{
    store::Transaction transaction(store);
    // Deleting first leaves one row per distribution and hall; the transaction keeps the old
    // moment from being lost without the new one.
    store.exec(u"delete from salon_degisikligi where dagitim_adi = ? and salon = ?"_s, {distribution, hall});
    store.exec(u"insert into salon_degisikligi (dagitim_adi, salon, zaman) values (?, ?, ?)"_s,
        {distribution, hall, momentText(when)});
    transaction.commit();
}

std::optional<QDateTime> lastHallChange(store::Store &store, const QString &distribution, const QString &hall)
{
    const store::Rows rows = store.query(
        u"select zaman from salon_degisikligi where dagitim_adi = ? and salon = ? order by zaman desc limit 1"_s,
        {distribution, hall});
    if (rows.isEmpty())
        return std::nullopt;
    const QDateTime when = QDateTime::fromString(rows.textAt(0, 0), Qt::ISODate);
    // Text that does not parse as a date counts as no recorded change.
    return when.isValid() ? std::optional(when) : std::nullopt;
}

} // namespace korvel::distribution
