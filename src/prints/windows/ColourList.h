#pragma once

#include <QColor>
#include <QString>

class QComboBox;
class QWidget;

namespace korvel::prints {

// A colour chooser as a drop-down of named colours, each with its swatch,
// starting on black.
QComboBox *colourList(const QString &objectName, QWidget *parent = nullptr);
QColor chosenColour(const QComboBox *list);

} // namespace korvel::prints
