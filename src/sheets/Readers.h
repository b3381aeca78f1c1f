#pragma once

#include "sheets/CellGrid.h"

#include <QString>

namespace korvel::sheets {

class ZipArchive;

// The first sheet of each kind of file. They throw SheetError.
CellGrid readBiff(const QString &filePath);
CellGrid readXlsx(const ZipArchive &zip);
CellGrid readOds(const ZipArchive &zip);
CellGrid readCsv(const QString &text);
CellGrid readHtmlTables(const QString &text);

// True for HTML text that holds a table.
bool isHtmlTable(const QString &text);

} // namespace korvel::sheets
