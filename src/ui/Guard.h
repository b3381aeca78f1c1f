#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

namespace korvel::ui {

class Dialogs;

// Runs a handler; an error it does not catch itself ends in the standard
// error box with its text, and the window stays open. A database replaced
// under the program is said so, with the offer to reopen it.
void runGuarded(Dialogs &dialogs, QWidget *parent, const std::function<void()> &handler);

// Every click of `button` runs `handler` guarded, its errors shown over `context`'s window.
void guardClicks(Dialogs &dialogs, QAbstractButton *button, QWidget *context, std::function<void()> handler);

} // namespace korvel::ui
