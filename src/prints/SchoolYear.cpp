/*
 * Turns dates into school-year labels and supplies the fixed texts of the header lists, keeping no
 * state between calls.
 */
#include "prints/SchoolYear.h"

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {
QString label(int firstYear)
{
    return u"%1 - %2"_s.arg(firstYear).arg(firstYear + 1);
}
} // namespace

QString schoolYearLabel(const QDate &today)
{
    // 29 July 2026 still gives "2025 - 2026"; 30 July 2026 gives "2026 - 2027".
    const QDate cutOver(today.year(), 7, 30);
    return label(today >= cutOver ? today.year() : today.year() - 1);
}

// 1 March 2026 gives "2026 - 2027" here but "2025 - 2026" from schoolYearLabel.
QString yearStartingIn(const QDate &today)
{
    return label(today.year());
}

QString yearLine(const QString &schoolYear)
{
    return schoolYear + u" EĞİTİM ÖĞRETİM YILI"_s;
}

QStringList termItems()
{
    return {u"I. DÖNEM"_s, u"II. DÖNEM"_s};
}

QStringList examItems()
{
    // The first item has two blanks: it reaches folder names as it is.
    return {u"I.  YAZILI"_s, u"II. YAZILI"_s, u"III. YAZILI"_s, u"IV. YAZILI"_s};
}

QStringList examNumberItems()
{
    QStringList items;
    for (int n = 1; n <= 20; ++n)
        items.append(QString::number(n));
    return items;
}

} // namespace korvel::prints
