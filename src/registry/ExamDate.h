#pragma once

#include <QDate>
#include <QString>

namespace korvel::registry {

// The exam date as the calendar stores it: the user's short date format.
QString examDate(const QDate &date);

} // namespace korvel::registry
