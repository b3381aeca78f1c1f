/*
 * Formats a date in the short form of Qt's default locale.
 */
#include "registry/ExamDate.h"

#include <QLocale>

namespace korvel::registry {

QString examDate(const QDate &date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

} // namespace korvel::registry
