#pragma once

#include "distribution/WizardRun.h"
#include "rooms/Halls.h"

#include <QList>
#include <QString>

namespace korvel::store {
class Store;
}

namespace korvel::attendance {

// What the make-up exam of a distribution is asked: its name, the halls
// (every seat open) and the wizard's usual options.
struct MakeUpChoice
{
    QString name;
    QList<rooms::Hall> halls;
    bool genderGrouped = false;
    bool newMethod = false;
    bool nearestAllowed = false; // "Yakın Olan En İyi Yer"
};

// The wizard's request for a new distribution of just the students stored as
// absent in the distribution's attendance, class by class in the school's
// class order. No classes when nobody is stored as absent.
distribution::WizardRequest makeUpRequest(store::Store &store, const QString &distribution, const MakeUpChoice &choice);

} // namespace korvel::attendance
