/*
 * Turns class names into counts per class, sums those per level and places the count cells of a
 * sheet on a grid. sortedClassCounts() chains the first steps: it reads the rows, counts, sorts
 * and, when asked, stores the result, which then goes to levelTotals(). Counts travel as decimal
 * text and become numbers again in countOf().
 */
#include "prints/ClassCounts.h"

#include "registry/ClassName.h"
#include "store/Rows.h"
#include "store/Store.h"
#include "store/Values.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::prints {

QList<ClassCount> countClasses(const QStringList &classesInOrder)
{
    if (classesInOrder.isEmpty())
        return {ClassCount{}};
    QStringList classes;
    // Runs parallel to `classes`: 9/A, 10/B, 9/A gives {9/A, 10/B} and {2, 1}.
    QList<qint64> numbers;
    for (const QString &className : classesInOrder) {
        const qsizetype i = classes.indexOf(className);
        if (i < 0) {
            classes.append(className);
            numbers.append(1);
        } else {
            ++numbers[i];
        }
    }
    QList<ClassCount> counts;
    for (qsizetype i = 0; i < classes.size(); ++i)
        counts.append({classes[i], QString::number(numbers[i])});
    return counts;
}

QList<ClassCount> sortByClassName(QList<ClassCount> counts)
{
    // Bytes are compared, not numbers: 10/A comes before 9/A because '1' is less than '9'.
    std::sort(counts.begin(), counts.end(),
        [](const ClassCount &a, const ClassCount &b) { return a.className.toUtf8() < b.className.toUtf8(); });
    return counts;
}

void keepInScratchTable(store::Store &store, const QList<ClassCount> &counts)
{
    // The delete and the inserts share one commit, so that the old counts are not given up before
    // the new ones are in.
    store::Transaction transaction(store);
    store.exec(u"delete from snf_siralama"_s);
    store::Command insert = store.prepare(u"insert into snf_siralama (sinif_adi, sinif_sayisi) values (?, ?)"_s);
    for (const ClassCount &c : counts)
        insert.run({c.className, c.count});
    transaction.commit();
}

QList<ClassCount> sortedClassCounts(store::Store &store, const store::Rows &rows, ScratchTable scratch)
{
    QStringList classes;
    const int column = rows.columnIndex(u"sinif"_s);
    for (int r = 0; r < rows.recordCount(); ++r)
        classes.append(rows.textAt(r, column));
    const QList<ClassCount> sorted = sortByClassName(countClasses(classes));
    // The scratch table is only what a print leaves behind: a read-only
    // database still prints.
    if (scratch == ScratchTable::Keep && !store.isReadOnly())
        keepInScratchTable(store, sorted);
    return sorted;
}

namespace {
QString levelText(const QString &className, LevelKey key)
{
    const QString level = registry::levelOf(className);
    if (key == LevelKey::WholeNumber && store::isWholeNumber(level))
        return QString::number(store::wholeNumber(level));
    return level;
}

qint64 countOf(const ClassCount &c)
{
    // Text that is no whole number adds 0, yet its level still gets an entry in levelTotals().
    return store::isWholeNumber(c.count) ? store::wholeNumber(c.count) : 0;
}
} // namespace

QList<LevelTotal> levelTotals(const QList<ClassCount> &counts, LevelKey key)
{
    QList<LevelTotal> totals;
    for (const ClassCount &c : counts) {
        const QString level = levelText(c.className, key);
        auto found = std::find_if(totals.begin(), totals.end(), [&](const LevelTotal &t) { return t.level == level; });
        if (found == totals.end())
            totals.append({level, countOf(c)});
        else
            found->total += countOf(c);
    }
    return totals;
}

QRectF CountGrid::cellBox(int m) const
{
    // Both divisors must be at least 1. With 6 cells a column and 13 columns, cell 80 falls in
    // column 13, which is block 1, column 0; its row is 80 % 6 + 6 = 8.
    const int column = m / perColumn;
    const int block = column / columns;
    return QRectF(cell.width() * (column % columns), cell.height() * (m % perColumn + block * perColumn), cell.width(),
        cell.height());
}

qreal CountGrid::bottom(qsizetype cells) const
{
    qreal lowest = 0;
    // The last cell need not be the lowest: with 6 a column, cell 6 starts a new column at the top
    // while cell 5 ends lower. No cells give 0.
    for (int m = 0; m < cells; ++m)
        lowest = std::max(lowest, cellBox(m).bottom());
    return lowest;
}

} // namespace korvel::prints
