#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace korvel::ui {

enum class BoxIcon { None, Information, Warning, Critical };

// A box built from data: a message, a question, a list before a question.
struct BoxContent
{
    QString title;
    QString text;
    // In the order shown. An empty caption is the standard OK button.
    QStringList buttons{QString()};
    int safeButton = 0; // the default: what Enter, Escape and closing the box give
    BoxIcon icon = BoxIcon::None;
};

// Shows the box and returns the index of the button pressed. Where the text
// is taller than the screen, its last paragraph (the question, after the last
// blank line) and the buttons stay in view and the paragraphs before it
// scroll inside the box; a text without a blank line scrolls whole. Where the
// whole text fits, the plain message box shows it.
// `details` (the engine's own text, for the school's IT) is folded away under
// the box's details button ("Ayrıntıları Göster"), or scrolls after the text.
int showFittingTheScreen(QWidget *parent, const BoxContent &box, const QString &details = {});

} // namespace korvel::ui
