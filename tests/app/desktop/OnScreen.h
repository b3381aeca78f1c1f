#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace korvel::testing {

// Where the user sees the widget: shown, and whole inside `area` (screen
// coordinates); a failure names `what` and where it stood.
void expectInside(const QWidget *widget, const QRect &area, const char *what);

// The push button of `box` whose caption is `text`, or none.
QPushButton *buttonNamed(const QWidget *box, const QString &text);

} // namespace korvel::testing
