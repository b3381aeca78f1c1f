#pragma once

#include <QString>

namespace korvel::store {
class Store;
}

namespace korvel::bench {

// One wizard run over every class and every hall of the school, mixed
// genders, ranks from a fixed seed; as the wizard window starts it.
// Throws std::runtime_error with the wizard's message when it refuses.
void distributeWholeSchool(store::Store &store, const QString &name);

} // namespace korvel::bench
