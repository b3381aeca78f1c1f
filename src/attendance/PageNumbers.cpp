/*
 * Joins page numbers in the order given, keeping repeats; an empty list gives an empty text.
 */
#include "attendance/PageNumbers.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korvel::attendance {

QString pageNumbers(const QList<int> &pages)
{
    QStringList texts;
    for (int p : pages)
        texts.append(QString::number(p));
    return texts.join(u", "_s);
}

} // namespace korvel::attendance
