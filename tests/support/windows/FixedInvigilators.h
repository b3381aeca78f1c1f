#pragma once

#include "prints/HallInvigilators.h"

#include <QHash>

namespace korvel::testing {

// A hall's invigilators as a test sets them.
class FixedInvigilators final : public prints::HallInvigilators
{
public:
    QString namesIn(const QString &distribution, const QString &hall) override
    {
        return names.value(distribution + u'|' + hall);
    }

    QHash<QString, QString> names; // "distribution|hall" -> names
};

} // namespace korvel::testing
