#pragma once

#include <QList>
#include <QString>

namespace korvel::attendance {

// Page numbers as messages list them: "3, 7, 12".
QString pageNumbers(const QList<int> &pages);

} // namespace korvel::attendance
