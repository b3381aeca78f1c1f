#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

class QComboBox;
class QLabel;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTreeWidget;
class QWidget;

namespace korvel::ui {

QPushButton *button(const QString &objectName, const QString &caption);
QRadioButton *radio(const QString &objectName, const QString &caption);
QLabel *label(const QString &objectName, const QString &text);

// A one-line box that accepts any text.
QLineEdit *textBox(const QString &objectName);

// A one-line box that accepts digits only.
QLineEdit *numberBox(const QString &objectName, QWidget *parent = nullptr);

// A drop-down that accepts no typed text.
QComboBox *fixedList(const QString &objectName, const QStringList &items, QWidget *parent = nullptr);

// A drop-down that also accepts typed text.
QComboBox *editableList(const QString &objectName, const QStringList &items, QWidget *parent = nullptr);

// A bar from 0 to 100 that starts at 0.
QProgressBar *progressBar(const QString &objectName);

// A flat list of rows under column headings, the last column stretched.
QTreeWidget *columnList(const QString &objectName, const QStringList &columns);

// The widgets side by side, pushed to the left.
QWidget *rowOf(std::initializer_list<QWidget *> widgets);

// The empty status bar `StatusBar1` at the foot of a window.
QStatusBar *statusBar();

// A label that names its input for keyboard and screen-reader users.
QLabel *labelFor(const QString &text, QWidget *buddy);

// A control whose face shows no words ("...", ">>>"): its tip, read out as its name.
void nameByTip(QWidget *control, const QString &words);

// Gives every control of the window that a label names the label's words as its
// accessible name, unless it has one.
void nameAfterLabels(QWidget *window);

} // namespace korvel::ui
