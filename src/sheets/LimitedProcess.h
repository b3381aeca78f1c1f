#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QProcess;

namespace korvel::sheets {

// A helper program run on a file a user picked, under a memory cap and a
// time limit, so that no file, whatever it does to the libraries that read
// it, takes this process down. Its answer is what it writes to its standard
// output.
struct LimitedRun
{
    QString program;
    QStringList arguments;
    int seconds;
    quint64 memoryBytes;
};

enum class RunEnd {
    Finished, // exit code 0
    NotStarted,
    TimedOut,
    Stopped, // crashed, hit its cap or exited with an error
};

struct RunResult
{
    RunEnd end;
    QByteArray output;
};

RunResult runLimited(const LimitedRun &run);

// Sets up the process (program, arguments, standard input from nothing) so
// that, once started, it runs under the run's memory and processor caps;
// for a caller that waits on the process itself.
void prepareLimited(QProcess &process, const LimitedRun &run);

// The program of this name beside the running executable (korvel, a test).
QString programBeside(const char *name);

// False in an AddressSanitizer build: its shadow memory takes terabytes of
// address space, so there the sanitizer caps the program's memory instead.
bool capsAddressSpace();

} // namespace korvel::sheets
