#pragma once

#include "sheets/CellGrid.h"

#include <QByteArray>
#include <QString>

namespace korvel::sheets {

class ZipArchive;
struct DecodedText;

// The first sheet of each kind of file. They throw SheetError.
CellGrid readBiff(const QString &filePath, const QByteArray &bytes);
CellGrid readXlsx(const ZipArchive &zip);
CellGrid readOds(const ZipArchive &zip);
CellGrid readSpreadsheetMl(const QByteArray &bytes);
CellGrid readCsv(const DecodedText &decoded);
CellGrid readHtmlTables(const DecodedText &decoded);

// True for an "XML Elektronik Tablo 2003" (SpreadsheetML) workbook.
bool isSpreadsheetMl(const QByteArray &bytes);

// True for HTML text that holds a table.
bool isHtmlTable(const QString &text);

} // namespace korvel::sheets
