#pragma once

#include <QString>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// The message of the first check a wizard run fails, in the order the user
// is told; empty text when the run may start. The name is judged by its
// trimmed length but looked up exactly as typed.
QString refusalToRun(store::Store &store, const QString &name, qint64 openSeats, qint64 students);

} // namespace korvel::distribution
