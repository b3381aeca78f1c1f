/*
 * Turns a hall's desk rows into one spoken line per desk, where row 0 is desk 1.
 */
#include "distribution/DeskReadings.h"

#include "registry/Placeholders.h"

using namespace Qt::StringLiterals;

namespace korvel::distribution {

QStringList deskReadings(const store::Rows &byDesk, const QList<int> &outOfUse)
{
    QStringList readings;
    for (int desk = 1; desk <= byDesk.recordCount(); ++desk) {
        const QString name = byDesk.at(desk - 1, 0).toString();
        QString what;
        // Tested first, so a desk out of use is read that way even if a student's row still names
        // it.
        if (outOfUse.contains(desk))
            what = u"kullanılmıyor"_s;
        else if (name.isEmpty() || registry::isPlaceholderSeat(name))
            what = u"boş"_s;
        else
            what = u"%1, %2"_s.arg(name, byDesk.at(desk - 1, 1).toString());
        readings.append(u"Sıra %1: %2"_s.arg(desk).arg(what));
    }
    return readings;
}

} // namespace korvel::distribution
