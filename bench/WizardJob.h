#pragma once

#include "distribution/WizardRun.h"

#include <QString>

namespace korvel::store {
class Store;
}

namespace korvel::bench {

// Every class and every hall of the school, each hall by its capacity,
// mixed genders: what the wizard window sends when everything is chosen.
distribution::WizardRequest wholeSchoolRequest(store::Store &store, const QString &name);

// One wizard run of the request, ranks from a fixed seed; as the wizard
// window starts it. Throws std::runtime_error with the wizard's message
// when it refuses. Returns the closing message.
QString runWizardJob(store::Store &store, const distribution::WizardRequest &request);

void distributeWholeSchool(store::Store &store, const QString &name);

} // namespace korvel::bench
