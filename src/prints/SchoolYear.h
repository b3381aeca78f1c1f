#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace korvel::prints {

// "2026 - 2027": the school year of the date; a new one starts on 30 July.
QString schoolYearLabel(const QDate &today);

// The school year that starts in the date's calendar year, whatever the day.
QString yearStartingIn(const QDate &today);

// The first header line of every exam print: the school year + " EĞİTİM ÖĞRETİM YILI".
QString yearLine(const QString &schoolYear);

// The fixed items of the common header lists.
QStringList termItems();
QStringList examItems();
QStringList examNumberItems();

} // namespace korvel::prints
