#pragma once

#include <QString>

namespace korvel::report {
class Report;
}
namespace korvel::store {
class Store;
}

namespace korvel::attendance {

enum class AbsenteeOrder {
    ByClass, // for the E-Okul entry, class by class
    ByHall,
};

inline const QString absenteeListTitle = QStringLiteral("Sınava Girmeyenler Listesi");

// The lines above the list's title.
struct AbsenteeListHeader
{
    QString yearLine; // "2026-2027 EĞİTİM ÖĞRETİM YILI"
    QString schoolName;
};

// The students stored as absent in the distribution's attendance, built in
// code into the report (emptied first): one row each, sorted by class or by
// hall, then by school number, each naming the sheet of the control list it
// was read from ("Sayfa 1 / 2"). Returns how many students it lists.
int buildAbsenteeList(report::Report &report, store::Store &store, const QString &distribution, AbsenteeOrder order,
    const AbsenteeListHeader &heading);

} // namespace korvel::attendance
