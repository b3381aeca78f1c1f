#pragma once

#include "sheets/CellGrid.h"
#include "sheets/LimitedProcess.h"

#include <QString>

namespace korvel::sheets {

// The small program, installed beside korvel, that reads one spreadsheet
// file and hands its cells back over its standard output.
inline constexpr auto readerProgramName = "korvel-sheet-reader";

// The file's first sheet, read by the reader program under a memory cap and
// a time limit, so that no file, whatever it does to FreeXL or to our
// parsers, takes this process down. Throws SheetError: the reader's own, or
// why the reader stopped (too large, took too long, damaged).
CellGrid readInReaderProcess(const QString &filePath);

// How a reader program runs: the program, started with the file as its one
// argument, and its limits.
struct ReaderRun
{
    QString program;
    int seconds;
    quint64 memoryBytes;
};

// The reader program beside the running executable, with its usual limits.
ReaderRun sheetReader();

// The file read by this reader run; readInReaderProcess with the given run.
CellGrid readWithReader(const ReaderRun &run, const QString &filePath);

} // namespace korvel::sheets
