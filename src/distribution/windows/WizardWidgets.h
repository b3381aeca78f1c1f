#pragma once

#include <QStringList>

class QTreeWidget;

namespace korvel::distribution {

// A report list of whole rows with multiple selection (Ctrl and Shift).
QTreeWidget *listView(const QString &objectName, const QString &accessibleName, const QStringList &columns);

} // namespace korvel::distribution
