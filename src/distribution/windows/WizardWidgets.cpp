/*
 * Builds a flat table from a tree widget, with whole rows selected together.
 */
#include "distribution/windows/WizardWidgets.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace korvel::distribution {

QTreeWidget *listView(const QString &objectName, const QString &accessibleName, const QStringList &columns)
{
    // Created without a parent, so the caller must place it in a layout or parent for it to be
    // freed.
    auto *list = new QTreeWidget;
    list->setObjectName(objectName);
    list->setAccessibleName(accessibleName);
    list->setHeaderLabels(columns);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->header()->setStretchLastSection(true);
    return list;
}

} // namespace korvel::distribution
