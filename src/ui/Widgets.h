#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QWidget;

namespace korvel::ui {

// A one-line box that accepts digits only.
QLineEdit *numberBox(const QString &objectName, QWidget *parent = nullptr);

// A drop-down that accepts no typed text.
QComboBox *fixedList(const QString &objectName, const QStringList &items, QWidget *parent = nullptr);

// A drop-down that also accepts typed text.
QComboBox *editableList(const QString &objectName, const QStringList &items, QWidget *parent = nullptr);

} // namespace korvel::ui
