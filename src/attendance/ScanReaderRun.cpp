/*
 * Runs the reading of a scan in a separate program and hands the result to callbacks. start()
 * writes the layouts to a temporary file and launches the program; from then on the event loop
 * drives the run, with progress arriving as lines on standard error and the answer on standard
 * output. A set m_process means a run is under way, and end() and fail() let go of it before they
 * make the closing call.
 */
#include "attendance/ScanReaderRun.h"

#include "attendance/ScanError.h"
#include "attendance/ScanPages.h"
#include "attendance/ScanTransfer.h"
#include "sheets/LimitedProcess.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace korvel::attendance {

namespace {

constexpr auto readerProgramName = "korvel-scan-reader";
// The largest scan (largestScanPages) reads in some five minutes.
constexpr int readerSeconds = 900;
constexpr quint64 readerMemoryBytes = 1024ull * 1024 * 1024;

} // namespace

ScanReaderRun::ScanReaderRun() = default;

ScanReaderRun::~ScanReaderRun()
{
    cancel();
}

void ScanReaderRun::start(const QString &scanPath, const QList<SheetLayout> &layouts, ScanReaderCalls calls)
{
    cancel();
    // Thrown before m_process is made, so a refused start leaves isRunning() false. A run already
    // under way has been cancelled by then.
    requireScanPath(scanPath);
    m_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + u"/korvel-yoklama-XXXXXX"_s);
    if (!m_folder->isValid())
        throw ScanError(u"Geçici klasör açılamadı."_s);
    const QString layoutFile = m_folder->filePath(u"duzen"_s);
    writeLayouts(layoutFile, layouts);
    m_calls = std::move(calls);
    m_progress.clear();
    m_process = std::make_unique<QProcess>();
    sheets::prepareLimited(*m_process,
        {sheets::programBeside(readerProgramName), {scanPath, layoutFile}, readerSeconds, readerMemoryBytes});
    QObject::connect(m_process.get(), &QProcess::readyReadStandardError, [this] { readProgress(); });
    QObject::connect(m_process.get(), &QProcess::finished,
        [this](int exitCode, QProcess::ExitStatus status) { end(status == QProcess::NormalExit, exitCode); });
    // Only a failed start is handled here, because QProcess sends no finished() after it. A crash
    // is followed by finished() and goes through end().
    QObject::connect(m_process.get(), &QProcess::errorOccurred, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail(u"Tarama okuma programı (%1) başlatılamadı."_s.arg(QString::fromLatin1(readerProgramName)));
    });
    m_deadline = std::make_unique<QTimer>();
    m_deadline->setSingleShot(true);
    QObject::connect(m_deadline.get(), &QTimer::timeout, [this] {
        fail(u"Taramanın okunması çok uzun sürdü (%1 saniyeden fazla); tarama bozuk olabilir."_s.arg(readerSeconds));
    });
    m_deadline->start(readerSeconds * 1000);
    // Started last: a failure may be signalled from inside this call, and fail() then lets go of
    // the process, so nothing after it may use m_process.
    m_process->start(QIODevice::ReadOnly);
}

bool ScanReaderRun::isRunning() const
{
    return m_process != nullptr;
}

void ScanReaderRun::cancel()
{
    if (!m_process)
        return;
    // Nothing of a cancelled reading is handed back.
    m_process->disconnect();
    m_process->kill();
    // Waiting can itself emit finished(), which is why the signals are cut first. It blocks for
    // two seconds at most.
    m_process->waitForFinished(2000);
    // It may be inside one of its own signals.
    m_process.release()->deleteLater();
    m_deadline.reset();
    m_folder.reset();
}

void ScanReaderRun::readProgress()
{
    m_progress += m_process->readAllStandardError();
    int done = -1, total = 0;
    // Output arrives in arbitrary pieces: of "3 40\n4 4" the first line gives done 3 and total 40,
    // and "4 4" stays in the buffer for the next call. When several lines are complete, only the
    // last is reported.
    for (qsizetype end = m_progress.indexOf('\n'); end >= 0; end = m_progress.indexOf('\n')) {
        const QList<QByteArray> numbers = m_progress.left(end).split(' ');
        m_progress.remove(0, end + 1);
        if (numbers.size() == 2) {
            done = numbers[0].toInt();
            total = numbers[1].toInt();
        }
    }
    if (done >= 0 && m_calls.progressed)
        m_calls.progressed(done, total);
}

void ScanReaderRun::end(bool normalExit, int exitCode)
{
    const QByteArray answer = m_process->readAllStandardOutput();
    // A copy, because a call that starts another reading replaces m_calls while it is still
    // running.
    const ScanReaderCalls calls = m_calls;
    // Cleared before the calls, which may start another reading.
    m_process->disconnect();
    m_process.release()->deleteLater();
    m_deadline.reset();
    m_folder.reset();
    if (!normalExit || exitCode != 0) {
        calls.refused(u"Tarama bozuk ya da okunamayacak kadar büyük; okuma programı yarıda kaldı."_s);
        return;
    }
    QList<PageReading> pages;
    try {
        // This runs inside a signal handler, where no caller could catch the error, so it is
        // turned into a refusal.
        pages = readAnswer(answer);
    } catch (const ScanError &error) {
        calls.refused(QString::fromUtf8(error.what()));
        return;
    }
    calls.finished(pages);
}

void ScanReaderRun::fail(const QString &why)
{
    const ScanReaderCalls calls = m_calls;
    cancel();
    calls.refused(why);
}

} // namespace korvel::attendance
