/*
 * Answers which invigilators sit in a hall, starting from the name of a distribution: it finds the
 * sitting of that name, builds its key and joins the stored duties to the teachers.
 */
#include "invigilation/HallNames.h"

#include "examweek/Sittings.h"
#include "store/Store.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korvel::invigilation {

StoredHallInvigilators::StoredHallInvigilators(store::Store &store)
    : m_store(store)
{
}

QString StoredHallInvigilators::namesIn(const QString &distribution, const QString &hall)
{
    for (const examweek::Sitting &sitting : examweek::loadSittings(m_store)) {
        if (sitting.distributionName() != distribution)
            continue;
        // Must have the same form as the sitting text stored with the duties, date, space, hour;
        // otherwise the query finds no rows and the answer is empty.
        const QString key = sitting.date + u' ' + sitting.hour;
        return m_store
            .query(u"select o.adi from gozetmen_gorevi g join ogretmenler o on o.ogretmen_no = g.ogretmen_no "
                   "where g.oturum = ? and g.salon = ? order by g.rowid"_s,
                {key, hall})
            .firstColumn()
            .join(u", "_s);
    }
    return {};
}

} // namespace korvel::invigilation
