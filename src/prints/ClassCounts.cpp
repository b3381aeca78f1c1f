#include "prints/ClassCounts.h"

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
    QList<qint64> numbers;
    for (const QString &sinif : classesInOrder) {
        const qsizetype i = classes.indexOf(sinif);
        if (i < 0) {
            classes.append(sinif);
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
    std::sort(counts.begin(), counts.end(),
              [](const ClassCount &a, const ClassCount &b) { return a.sinif.toUtf8() < b.sinif.toUtf8(); });
    return counts;
}

void keepInScratchTable(store::Store &store, const QList<ClassCount> &counts)
{
    store::Transaction transaction(store);
    store.exec(u"delete from snf_siralama"_s);
    store::Command insert = store.prepare(u"insert into snf_siralama (sinif_adi, sinif_sayisi) values (?, ?)"_s);
    for (const ClassCount &c : counts)
        insert.run({c.sinif, c.sayisi});
    transaction.commit();
}

QList<ClassCount> sortedClassCounts(store::Store &store, const store::Rows &rows, ScratchTable scratch)
{
    QStringList classes;
    const int column = rows.columnIndex(u"sinif"_s);
    for (int r = 0; r < rows.recordCount(); ++r)
        classes.append(rows.textAt(r, column));
    const QList<ClassCount> sorted = sortByClassName(countClasses(classes));
    if (scratch == ScratchTable::Keep)
        keepInScratchTable(store, sorted);
    return sorted;
}

QString levelOf(const QString &sinif)
{
    const qsizetype slash = sinif.indexOf(u'/');
    return slash < 0 ? QString() : sinif.left(slash);
}

namespace {
QString levelText(const QString &sinif, LevelKey key)
{
    const QString level = levelOf(sinif);
    if (key == LevelKey::WholeNumber && store::isWholeNumber(level))
        return QString::number(store::wholeNumber(level));
    return level;
}

qint64 countOf(const ClassCount &c)
{
    return store::isWholeNumber(c.sayisi) ? store::wholeNumber(c.sayisi) : 0;
}
} // namespace

QList<LevelTotal> levelTotals(const QList<ClassCount> &counts, LevelKey key)
{
    QList<LevelTotal> totals;
    for (const ClassCount &c : counts) {
        const QString level = levelText(c.sinif, key);
        auto found = std::find_if(totals.begin(), totals.end(), [&](const LevelTotal &t) { return t.level == level; });
        if (found == totals.end())
            totals.append({level, countOf(c)});
        else
            found->total += countOf(c);
    }
    return totals;
}

} // namespace korvel::prints
