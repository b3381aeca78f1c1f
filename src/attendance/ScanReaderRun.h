#pragma once

#include "attendance/PageReading.h"
#include "attendance/SheetLayout.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QProcess;
class QTemporaryDir;
class QTimer;

namespace korvel::attendance {

// What a reading of a scan tells as it goes, on the thread that started it.
struct ScanReaderCalls
{
    std::function<void(int done, int total)> progressed;
    std::function<void(const QList<PageReading> &)> finished;
    std::function<void(const QString &)> refused; // why, for the user
};

// One run of the scan reader program, waited for by the event loop: the
// thread that starts it goes on answering. Cancelling ends the reader and
// hands nothing back.
class ScanReaderRun
{
public:
    ScanReaderRun();
    ~ScanReaderRun();
    ScanReaderRun(const ScanReaderRun &) = delete;
    ScanReaderRun &operator=(const ScanReaderRun &) = delete;

    // Refuses a path that is no scan up front (ScanError, nothing started).
    void start(const QString &scanPath, const QList<SheetLayout> &layouts, ScanReaderCalls calls);
    void cancel();
    bool isRunning() const;

private:
    void readProgress();
    void end(bool normalExit, int exitCode);
    void fail(const QString &why);

    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QTimer> m_deadline;
    ScanReaderCalls m_calls;
    QByteArray m_progress;
};

} // namespace korvel::attendance
