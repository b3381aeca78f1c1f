#pragma once

#include <QString>

namespace korvel::prints {

// Who invigilates a hall of a distribution, for the lists that show it
// (variable `gozetmenler`); the invigilation folder above answers it.
class HallInvigilators
{
public:
    virtual ~HallInvigilators() = default;
    // The names, joined by commas; empty when none is assigned.
    virtual QString namesIn(const QString &distribution, const QString &hall) = 0;
};

// The report variable that shows them.
inline const QString invigilatorsVariable = QStringLiteral("gozetmenler");

} // namespace korvel::prints
