#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

namespace korvel::testing {

// What the X server and the window manager say about our windows, read with
// xwininfo and xprop, so that a test sees what the user sees rather than what
// Qt believes.
namespace xdesktop {

// Whether a display with a window manager is there to test on.
bool available();
QString missingReason();

bool isViewable(const QWidget &window);
// The window with the frame the window manager drew around it.
QRect frame(const QWidget &window);
// The window the window manager keeps it above (WM_TRANSIENT_FOR), 0 for none.
quint64 transientFor(const QWidget &window);
quint64 activeWindow();
// Bottom-most first.
QList<quint64> stackingOrder();
QString title(const QWidget &window);

} // namespace xdesktop

// Runs the event loop until `done` holds or `ms` have passed; returns `done()`.
bool waitFor(const std::function<bool()> &done, int ms = 5000);

} // namespace korvel::testing
