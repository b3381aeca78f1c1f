#pragma once

#include "sheets/CellGrid.h"

#include <QString>

namespace korvel::sheets {

// The first sheet of the file, read in this process; the kind of file is
// told by its content, never by its name. Throws SheetError. The program
// runs this in the reader process (Workbook::open); the fuzz targets and
// the reader itself call it directly.
CellGrid readSheetFile(const QString &filePath);

} // namespace korvel::sheets
