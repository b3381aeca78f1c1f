/*
 * Builds and reads lists whose lines can be ticked: the tick lives in each item's check state,
 * which filling clears, tickAll sets and tickedEntries reads back.
 */
#include "ui/CheckList.h"

#include <QListWidget>

namespace korvel::ui {

QListWidget *checkList(const QString &objectName)
{
    auto *list = new QListWidget;
    list->setObjectName(objectName);
    return list;
}

void fillCheckList(QListWidget *list, const QStringList &entries)
{
    list->clear();
    for (const QString &entry : entries) {
        // Made with the list as its parent, the item is appended at once and belongs to it; the
        // next clear() deletes it.
        auto *item = new QListWidgetItem(entry, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void tickAll(QListWidget *list)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(Qt::Checked);
}

QStringList tickedEntries(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked)
            out.append(list->item(i)->text());
    }
    return out;
}

} // namespace korvel::ui
