/*
 * Refills a group of combo boxes from one item list, with signals blocked, so equal indexes mean
 * equal items across the group.
 */
#include "registry/windows/RecordControls.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace korvel::registry {

void refillLists(const QList<QComboBox *> &lists, const QStringList &items)
{
    for (QComboBox *list : lists) {
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(items);
        list->setCurrentIndex(-1);
    }
}

} // namespace korvel::registry
