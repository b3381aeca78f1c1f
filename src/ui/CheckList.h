#pragma once

#include <QString>
#include <QStringList>

class QListWidget;

namespace korvel::ui {

// A list whose every line has a tick box, as the exam-paper windows' class,
// hall and printer lists are.
QListWidget *checkList(const QString &objectName);

// Empties the list and fills it with the entries, none ticked.
void fillCheckList(QListWidget *list, const QStringList &entries);
void tickAll(QListWidget *list);
// The ticked entries, top to bottom.
QStringList tickedEntries(const QListWidget *list);

} // namespace korvel::ui
