#pragma once

#include <QString>

namespace korvel::registry {

// Stops an import before anything is deleted: the Turkish reason, followed
// by the assurance that the stored students are as they were.
[[noreturn]] void refuseImport(const QString &reason);

} // namespace korvel::registry
