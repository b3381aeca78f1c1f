#include "sheets/ReaderProcess.h"

#include "sheets/SheetError.h"
#include "sheets/SheetTransfer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

#if defined(__SANITIZE_ADDRESS__)
#define KORVEL_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVEL_ADDRESS_SANITIZER
#endif
#endif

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
    // The folder of the running executable, whichever it is (korvel, a test).
    const QString folder = QFileInfo(u"/proc/self/exe"_s).canonicalPath();
    return {QDir(folder).filePath(QString::fromLatin1(readerProgramName)), readerSeconds, readerMemoryBytes};
}

bool capsAddressSpace()
{
#ifdef KORVEL_ADDRESS_SANITIZER
    return false;
#else
    return true;
#endif
}

CellGrid readInReaderProcess(const QString &filePath)
{
    return readWithReader(sheetReader(), filePath);
}

CellGrid readWithReader(const ReaderRun &run, const QString &filePath)
{
    const rlimit memory{rlim_t(run.memoryBytes), rlim_t(run.memoryBytes)};
    const rlimit processor{rlim_t(run.seconds), rlim_t(run.seconds) + 1};
    QProcess reader;
    reader.setProgram(run.program);
    reader.setArguments({filePath});
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.setStandardErrorFile(QProcess::nullDevice());
    if (!capsAddressSpace()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"ASAN_OPTIONS"_s,
            environment.value(u"ASAN_OPTIONS"_s) + u":hard_rss_limit_mb=%1"_s.arg(4 * run.memoryBytes / (1024 * 1024)));
        reader.setProcessEnvironment(environment);
    }
    const bool capMemory = capsAddressSpace();
    reader.setChildProcessModifier([memory, processor, capMemory] {
        // Runs in the child between fork and exec: only async-signal-safe calls.
        if (capMemory)
            setrlimit(RLIMIT_AS, &memory);
        setrlimit(RLIMIT_CPU, &processor);
    });
    reader.start(QIODevice::ReadOnly);
    if (!reader.waitForStarted())
        throw SheetError(u"okuma programı (%1) başlatılamadı."_s.arg(QDir::toNativeSeparators(run.program)));
    if (!reader.waitForFinished(run.seconds * 1000)) {
        reader.kill();
        reader.waitForFinished();
        throw SheetError(u"okunması çok uzun sürdü (%1 saniyeden fazla); dosya bozuk olabilir."_s.arg(run.seconds));
    }
    const QByteArray answer = reader.readAllStandardOutput();
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        throw SheetError(u"dosya bozuk ya da okunamayacak kadar büyük; okuma programı yarıda kaldı."_s);
    return readHandedBack(answer);
}

} // namespace korvel::sheets
