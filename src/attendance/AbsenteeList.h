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

// The students stored as absent in the distribution's attendance, built in
// code into the report (emptied first): one row each, sorted by class or by
// hall, then by school number. Returns how many students it lists.
int buildAbsenteeList(report::Report &report, store::Store &store, const QString &distribution, AbsenteeOrder order);

} // namespace korvel::attendance
