#pragma once

#include "report/Prepared.h"

class QPrinter;

namespace korvel::report {

// Draws the sheets in the printer's page range onto a printer set up by the
// printer dialog, each sheet on its own paper and orientation.
void printOn(QPrinter &printer, const PreparedReport &prepared);

} // namespace korvel::report
