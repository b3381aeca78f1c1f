#pragma once

#include <QString>

namespace korvel::store {

class Store;

// For a database that cannot be written: its path in `folder` (the user's
// data folder), where a copy with all its rows is made. A copy made there
// before is kept as it is, since it may hold work of its own.
QString makeWorkingCopy(Store &store, const QString &folder);

} // namespace korvel::store
