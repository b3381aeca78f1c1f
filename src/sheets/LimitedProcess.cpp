/*
 * Runs a helper program in a child process and returns its standard output only when it exits with
 * code 0. prepareLimited sets caps that the child puts on itself before exec; runLimited then
 * starts it and adds a wall-clock limit. Both limits matter, since a helper that merely sleeps
 * uses no processor time.
 */
#include "sheets/LimitedProcess.h"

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

QString programBeside(const char *name)
{
    const QString folder = QFileInfo(u"/proc/self/exe"_s).canonicalPath();
    return QDir(folder).filePath(QString::fromLatin1(name));
}

bool capsAddressSpace()
{
#ifdef KORVEL_ADDRESS_SANITIZER
    return false;
#else
    return true;
#endif
}

void prepareLimited(QProcess &process, const LimitedRun &run)
{
    const rlimit memory{rlim_t(run.memoryBytes), rlim_t(run.memoryBytes)};
    // At the soft limit the kernel sends SIGXCPU; a second later the hard limit kills a child that
    // ignored it.
    const rlimit processor{rlim_t(run.seconds), rlim_t(run.seconds) + 1};
    process.setProgram(run.program);
    process.setArguments(run.arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!capsAddressSpace()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Appended, so options already set stay in force; a 256 MB cap becomes 1024 here.
        environment.insert(u"ASAN_OPTIONS"_s,
            environment.value(u"ASAN_OPTIONS"_s) + u":hard_rss_limit_mb=%1"_s.arg(4 * run.memoryBytes / (1024 * 1024)));
        process.setProcessEnvironment(environment);
    }
    const bool capMemory = capsAddressSpace();
    // Captured by value: the modifier runs at start, after this function's locals are gone.
    process.setChildProcessModifier([memory, processor, capMemory] {
        // Runs in the child between fork and exec: only async-signal-safe calls.
        if (capMemory)
            setrlimit(RLIMIT_AS, &memory);
        setrlimit(RLIMIT_CPU, &processor);
    });
}

RunResult runLimited(const LimitedRun &run)
{
    QProcess process;
    prepareLimited(process, run);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted())
        return {RunEnd::NotStarted, {}};
    if (!process.waitForFinished(run.seconds * 1000)) {
        process.kill();
        // Collects the killed child before process is destroyed.
        process.waitForFinished();
        return {RunEnd::TimedOut, {}};
    }
    QByteArray output = process.readAllStandardOutput();
    // Partial output of a failed run is dropped.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {RunEnd::Stopped, {}};
    return {RunEnd::Finished, std::move(output)};
}

} // namespace korvel::sheets
