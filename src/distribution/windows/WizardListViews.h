#pragma once

#include "distribution/WizardLists.h"

#include <QList>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace korvel::distribution {

// The selected rows in list order, not in the order they were selected.
QList<QTreeWidgetItem *> selectedRows(const QTreeWidget *list);
void selectRows(QTreeWidget *list, int column, const QString &text);
void deleteRows(const QList<QTreeWidgetItem *> &rows);

void appendRow(QTreeWidget *list, const QStringList &texts);
void appendClass(QTreeWidget *list, const WizardClass &row);

// The chosen lists read back as the rows they show.
QList<WizardClass> classRows(const QTreeWidget *list);
QList<WizardHall> hallRows(const QTreeWidget *list);

} // namespace korvel::distribution
