#pragma once

#include <QStringList>

class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace korvel::distribution {

QPushButton *button(const QString &objectName, const QString &caption);
QRadioButton *radio(const QString &objectName, const QString &caption);
QLabel *label(const QString &objectName, const QString &text);

// A report list of whole rows with multiple selection (Ctrl and Shift).
QTreeWidget *listView(const QString &objectName, const QString &accessibleName, const QStringList &columns);

} // namespace korvel::distribution
