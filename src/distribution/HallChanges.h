#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// When the seats of a hall of a distribution were last changed by hand.
void recordHallChange(store::Store &store, const QString &distribution, const QString &hall, const QDateTime &when);

// Nothing when the hall's seats are still those of the run.
std::optional<QDateTime> lastHallChange(store::Store &store, const QString &distribution, const QString &hall);

// The stored form of a moment: ISO-8601 text to the second.
QString momentText(const QDateTime &when);

} // namespace korvel::distribution
