#pragma once

#include <QString>

namespace korvel::store {

// A whole number typed into a box or read from a cell. Anything else (empty
// text included) raises an error with a Turkish text naming the value.
qint64 wholeNumber(const QString &text);

// The same, without raising: false when the text is not a whole number.
bool isWholeNumber(const QString &text);

// A null text would be bound as NULL, which NOT NULL text columns refuse.
QString notNull(const QString &text);

} // namespace korvel::store
