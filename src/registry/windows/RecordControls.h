#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;

namespace korvel::registry {

// Gives every list the same items with none selected, without running the
// lists' change handlers (a reload is no choice of the user).
void refillLists(const QList<QComboBox *> &lists, const QStringList &items);

} // namespace korvel::registry
