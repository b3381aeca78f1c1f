#include "sheets/ReaderProcess.h"

#include "sheets/SheetError.h"
#include "sheets/SheetTransfer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

namespace {

// Far above what a whole school's export needs (under 40 MB), far below
// what would slow the desktop down.
constexpr rlim_t readerMemoryBytes = 256u * 1024u * 1024u;
// A whole school reads in well under a second.
constexpr int readerSeconds = 15;

QString readerProgram()
{
    // The folder of the running executable, whichever it is (korvel, a test).
    const QString folder = QFileInfo(u"/proc/self/exe"_s).canonicalPath();
    return QDir(folder).filePath(QString::fromLatin1(readerProgramName));
}

void limitReader()
{
    // Runs in the child between fork and exec: only async-signal-safe calls.
    const rlimit memory{readerMemoryBytes, readerMemoryBytes};
    setrlimit(RLIMIT_AS, &memory);
    const rlimit processor{readerSeconds, readerSeconds + 1};
    setrlimit(RLIMIT_CPU, &processor);
}

} // namespace

CellGrid readInReaderProcess(const QString &filePath)
{
    QProcess reader;
    reader.setProgram(readerProgram());
    reader.setArguments({filePath});
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.setStandardErrorFile(QProcess::nullDevice());
    reader.setChildProcessModifier(limitReader);
    reader.start(QIODevice::ReadOnly);
    if (!reader.waitForStarted())
        throw SheetError(u"okuma programı (%1) başlatılamadı."_s.arg(QDir::toNativeSeparators(reader.program())));
    if (!reader.waitForFinished(readerSeconds * 1000)) {
        reader.kill();
        reader.waitForFinished();
        throw SheetError(u"okunması çok uzun sürdü (%1 saniyeden fazla); dosya bozuk olabilir."_s.arg(readerSeconds));
    }
    const QByteArray answer = reader.readAllStandardOutput();
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        throw SheetError(u"dosya bozuk ya da okunamayacak kadar büyük; okuma programı yarıda kaldı."_s);
    return readHandedBack(answer);
}

} // namespace korvel::sheets
