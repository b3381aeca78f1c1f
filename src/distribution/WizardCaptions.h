#pragma once

#include <QString>
#include <QStringList>

namespace korvel::distribution {

// The level buttons of the wizard and the per-level count labels of its
// last step, each built from the level's text.
QString addLevelCaption(const QString &level);
QString removeLevelCaption(const QString &level);
QString levelCountCaption(const QString &level);

// The wizard offers a level button for the first this many levels only.
constexpr int levelButtonCount = 6;

// Said after halls were given `openSeats` open seats, more than the capacity
// of each of `halls` ("place (kapasitesi n)").
QString overCapacityMessage(const QString &openSeats, const QStringList &halls);

} // namespace korvel::distribution
