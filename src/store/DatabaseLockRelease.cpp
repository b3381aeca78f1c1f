/*
 * Removes the process's lock file when SIGTERM arrives. releaseOnTermination copies path and text
 * into fixed buffers and installs the handler on first use; onTerminate deletes the file only if
 * it still holds that text. forgetOnTermination disarms it. The `armed` flag tells the handler
 * whether the buffers may be used.
 */
#include "store/DatabaseLockRelease.h"

#include <array>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace korvel::store {

namespace {

// A signal handler sees only what is at fixed addresses: the one lock of the
// process, set before the handler may run.
struct HeldLock
{
    std::array<char, 4096> path{};
    std::array<char, 1024> text{};
    std::size_t length = 0;
    volatile std::sig_atomic_t armed = 0;
    struct sigaction previous = {};
    bool installed = false;
};

HeldLock &heldLock()
{
    static HeldLock lock;
    return lock;
}

// Async-signal-safe calls only.
void onTerminate(int signal)
{
    HeldLock &lock = heldLock();
    if (lock.armed) {
        const int fd = ::open(lock.path.data(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            // One byte larger than the longest stored text, so a longer file yields a different
            // length instead of matching by its beginning.
            std::array<char, 1025> read{};
            const ssize_t length = ::read(fd, read.data(), read.size());
            ::close(fd);
            if (length == ssize_t(lock.length) && std::memcmp(read.data(), lock.text.data(), lock.length) == 0)
                ::unlink(lock.path.data());
        }
    }
    if (lock.previous.sa_handler == SIG_IGN)
        return;
    // An earlier plain handler decides how the program ends. Without one, the default action is
    // restored and the signal raised again; it is blocked while this handler runs, so it ends the
    // process on return, and the parent sees a death by SIGTERM.
    if (lock.previous.sa_handler != SIG_DFL && !(lock.previous.sa_flags & SA_SIGINFO)) {
        lock.previous.sa_handler(signal);
        return;
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

} // namespace

void releaseOnTermination(const QByteArray &lockPath, const QByteArray &text)
{
    HeldLock &lock = heldLock();
    // Disarmed while the buffers change, so that a signal in between does not act on a half-copied
    // path or text.
    lock.armed = 0;
    // The path needs room for its terminating zero, so 4095 bytes is the longest. Anything larger
    // leaves the lock disarmed: SIGTERM then leaves the file behind.
    if (std::size_t(lockPath.size()) >= lock.path.size() || std::size_t(text.size()) > lock.text.size())
        return;
    std::memcpy(lock.path.data(), lockPath.constData(), std::size_t(lockPath.size()) + 1);
    std::memcpy(lock.text.data(), text.constData(), std::size_t(text.size()));
    lock.length = std::size_t(text.size());
    // Installed once only: a second sigaction would store onTerminate as its own predecessor, and
    // it would call itself without end.
    if (!lock.installed) {
        struct sigaction action = {};
        action.sa_handler = onTerminate;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGTERM, &action, &lock.previous);
        lock.installed = true;
    }
    lock.armed = 1;
}

void forgetOnTermination(const QByteArray &lockPath)
{
    HeldLock &lock = heldLock();
    // Another path leaves the lock armed, so letting go of an older lock does not disarm a newer
    // one elsewhere.
    if (std::strncmp(lock.path.data(), lockPath.constData(), lock.path.size()) == 0)
        lock.armed = 0;
}

} // namespace korvel::store
