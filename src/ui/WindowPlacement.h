#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace korvel::ui {

// The frame rectangle of a window whose frame would be `wanted` (never less
// than `minimum`): centred over `over`, shrunk to fit `available`. It reaches
// above `over` (over the main window's ribbon) only when `over` is too low
// for its minimum, and never leaves `available` unless even that is too small.
QRect placedFrame(QSize wanted, QSize minimum, const QRect &over, const QRect &available);

// Sizes and moves a window that way, over `over` on the screen that holds it.
// A window whose controls need more room than the screen has gets them in a
// scroll area first.
// `frame` is the window manager's decoration as far as it is known (the main
// window's, say); a window's own frame is only known once it is shown.
void placeWindow(QWidget &window, const QRect &over, const QMargins &frame = {});

// The flags of a window that belongs to the main window: a tool window, which
// X window managers keep above its owner (Qt marks plain windows as nobody's
// transient), with the frame buttons it asked for, or all of them.
Qt::WindowFlags ownedWindowFlags(Qt::WindowFlags asked);

// The decoration around a shown top-level window (none before it is shown).
QMargins frameMargins(const QWidget &window);

} // namespace korvel::ui
