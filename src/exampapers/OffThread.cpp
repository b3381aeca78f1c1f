/*
 * Runs work on a second thread while a local event loop keeps the calling thread responsive, then
 * passes on any exception.
 */
#include "exampapers/OffThread.h"

#include <QEventLoop>
#include <QThread>
#include <exception>
#include <memory>

namespace korvel::exampapers {

void runOffThread(const std::function<void()> &work)
{
    std::exception_ptr failure;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        // An exception must not leave the thread's function, as that would end the program.
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop loop;
    // Connected before the start, so that a quick finish can't be missed and leave the loop
    // running.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    thread->wait();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace korvel::exampapers
