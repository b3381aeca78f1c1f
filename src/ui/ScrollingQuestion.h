#pragma once

#include <QString>

class QWidget;

namespace korvel::ui {

// A Yes/No question ("Evet", "Hayır"; "Hayır" the default) whose text may be
// taller than the screen: its last paragraph, the question, stays in view
// above the buttons, and the paragraphs before it scroll inside the box.
// Where the whole text fits the screen, the plain box asks it.
bool askFittingTheScreen(QWidget *parent, const QString &title, const QString &text);

} // namespace korvel::ui
