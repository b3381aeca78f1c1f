#pragma once

#include "sheets/CellGrid.h"

#include <QByteArray>

class QIODevice;

namespace korvel::sheets {

class SheetError;

// What the reader process hands back over its standard output: the cells it
// read, or why it refused the file.
void writeSheet(QIODevice &out, const CellGrid &cells);
void writeRefusal(QIODevice &out, const SheetError &error);

// The cells handed back; throws the reader's SheetError, or one saying the
// reader stopped half way when the bytes are not a whole answer.
CellGrid readHandedBack(const QByteArray &bytes);

} // namespace korvel::sheets
