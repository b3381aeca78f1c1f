#pragma once

#include "app/Ribbon.h"

#include <QIcon>

namespace korvel::app {

// A ribbon icon drawn in code, so that it shows on any desktop, with or
// without an icon theme.
QIcon pictogramIcon(Pictogram pictogram);

} // namespace korvel::app
