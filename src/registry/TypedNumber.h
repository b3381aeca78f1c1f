#pragma once

#include <QString>

namespace korvel::registry {

// The whole number typed into the box labelled `label`. Empty or other text
// raises an error whose Turkish text names the box.
qint64 typedNumber(const QString &text, const QString &label);

} // namespace korvel::registry
