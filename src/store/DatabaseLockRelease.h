#pragma once

#include <QByteArray>

namespace korvel::store {

// A copy ended by SIGTERM (a shutdown, a `kill`) removes its lock on the way
// out; the lock of a copy killed outright stays, stale, for the next start.
// One lock at a time: the program holds one.
void releaseOnTermination(const QByteArray &lockPath, const QByteArray &text);
// The lock at the path is let go.
void forgetOnTermination(const QByteArray &lockPath);

} // namespace korvel::store
