/*
 * Turns numbers and dates from spreadsheet files into Turkish display text.
 */
#include "sheets/CellText.h"

#include <QDateTime>
#include <cmath>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

QString numberText(double value)
{
    // The 1e15 bound keeps the cast to qint64 in range; 12.0 reads 12.
    if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    // Fifteen digits hide binary rounding: 0.1 + 0.2 reads 0,3.
    return QString::number(value, 'g', 15).replace(u'.', u',');
}

QString serialDateText(double serial, bool withTime)
{
    // Excel's dates run from 1900 to 9999; it shows nothing as a date past them.
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466)
        return numberText(serial);
    const double days = std::floor(serial);
    const QDate date = QDate(1899, 12, 30).addDays(qint64(days));
    if (!withTime)
        return date.toString(u"dd.MM.yyyy"_s);
    // Rounding can reach 86400; addSecs then moves on to 00:00 of the next day, where a QTime
    // would be invalid.
    const auto seconds = int(std::lround((serial - days) * 86400.0));
    return QDateTime(date, QTime(0, 0)).addSecs(seconds).toString(u"dd.MM.yyyy HH:mm"_s);
}

QString isoDateText(const QString &iso)
{
    const QDateTime moment = QDateTime::fromString(iso, u"yyyy-MM-dd HH:mm:ss"_s);
    if (moment.isValid())
        return moment.toString(u"dd.MM.yyyy HH:mm"_s);
    const QDate date = QDate::fromString(iso, u"yyyy-MM-dd"_s);
    // Text in neither form comes back unchanged.
    return date.isValid() ? date.toString(u"dd.MM.yyyy"_s) : iso;
}

} // namespace korvel::sheets
