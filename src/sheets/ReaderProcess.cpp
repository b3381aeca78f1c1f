#include "sheets/ReaderProcess.h"

#include "sheets/SheetError.h"
#include "sheets/SheetTransfer.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

namespace {

// Far above what a whole school's export needs (under 40 MB), far below
// what would slow the desktop down.
constexpr quint64 readerMemoryBytes = 256u * 1024u * 1024u;
// A whole school reads in well under a second.
constexpr int readerSeconds = 15;

} // namespace

ReaderRun sheetReader()
{
    return {programBeside(readerProgramName), readerSeconds, readerMemoryBytes};
}

CellGrid readInReaderProcess(const QString &filePath)
{
    return readWithReader(sheetReader(), filePath);
}

CellGrid readWithReader(const ReaderRun &run, const QString &filePath)
{
    const RunResult result = runLimited({run.program, {filePath}, run.seconds, run.memoryBytes});
    switch (result.end) {
    case RunEnd::NotStarted:
        throw SheetError(u"okuma programı (%1) başlatılamadı."_s.arg(QDir::toNativeSeparators(run.program)));
    case RunEnd::TimedOut:
        throw SheetError(u"okunması çok uzun sürdü (%1 saniyeden fazla); dosya bozuk olabilir."_s.arg(run.seconds));
    case RunEnd::Stopped:
        throw SheetError(u"dosya bozuk ya da okunamayacak kadar büyük; okuma programı yarıda kaldı."_s);
    case RunEnd::Finished:
        break;
    }
    return readHandedBack(result.output);
}

} // namespace korvel::sheets
