/*
 * Helpers that keep wizard rows as plain text in tree widgets and turn them back into structures.
 * The cell texts are the only copy of the data here: appendClass writes numbers as text and
 * classRows parses them again. Both must therefore agree on the column order. Only top-level items
 * are visited.
 */
#include "distribution/windows/WizardListViews.h"

#include "store/Values.h"

#include <QTreeWidget>

namespace korvel::distribution {

QList<QTreeWidgetItem *> selectedRows(const QTreeWidget *list)
{
    QList<QTreeWidgetItem *> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->isSelected())
            rows.append(list->topLevelItem(i));
    }
    return rows;
}

// Adds to the selection: rows that were already selected stay so, and every row with the same text
// is taken.
void selectRows(QTreeWidget *list, int column, const QString &text)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(column) == text)
            list->topLevelItem(i)->setSelected(true);
    }
}

// Deleting an item also takes it out of its tree, so the pointers in the list are dangling
// afterwards.
void deleteRows(const QList<QTreeWidgetItem *> &rows)
{
    qDeleteAll(rows);
}

void appendRow(QTreeWidget *list, const QStringList &texts)
{
    // The constructor appends the item to the tree, which then owns it.
    new QTreeWidgetItem(list, texts);
}

void appendClass(QTreeWidget *list, const WizardClass &row)
{
    appendRow(list, {row.level, row.branch, QString::number(row.students), QString::number(row.toSeat)});
}

QList<WizardClass> classRows(const QTreeWidget *list)
{
    QList<WizardClass> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        // The fields are filled by position, columns 0 to 3 in turn.
        rows.append(
            {item->text(0), item->text(1), store::wholeNumber(item->text(2)), store::wholeNumber(item->text(3))});
    }
    return rows;
}

QList<WizardHall> hallRows(const QTreeWidget *list)
{
    QList<WizardHall> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        rows.append(
            {item->text(0), item->text(1), store::wholeNumber(item->text(2)), store::wholeNumber(item->text(3))});
    }
    return rows;
}

} // namespace korvel::distribution
