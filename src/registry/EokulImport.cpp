/*
 * Turns the rows of a class list into EokulClass entries, sorts them, and compares their counts
 * with the block sizes read from the student list. Block sizes belong to classes by index, so the
 * class list must keep its order from the reading of the students until blockMismatchQuestion has
 * run. Unusable input ends in refuseImport, while a mismatch only yields a question.
 */
#include "registry/EokulImport.h"

#include "registry/ClassName.h"
#include "registry/EokulCaption.h"
#include "registry/ImportClassOrder.h"
#include "registry/ImportRefusal.h"
#include "sheets/Workbook.h"
#include "store/Values.h"

#include <QStringList>
#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace korvel::registry {

namespace {

int classCount(const QString &text, int row)
{
    // The text is tested as a whole number before it is converted, and the INT_MAX bound keeps the
    // cast below from overflowing.
    if (!store::isWholeNumber(text) || store::wholeNumber(text) < 0 || store::wholeNumber(text) > INT_MAX)
        refuseImport(u"Sınıf listesi dosyasının %1. satırında sınıf mevcudu (14. sütun) \"%2\" geçerli bir öğrenci "
                     "sayısı değil."_s.arg(row)
                         .arg(text));
    return int(store::wholeNumber(text));
}

} // namespace

QList<EokulClass> readEokulClasses(const sheets::Workbook &book, const std::function<void(int row)> &onRow)
{
    QList<EokulClass> classes;
    for (int row = 1; row <= eokulClassListRows; ++row) {
        if (const auto found = findEokulCaption(book.cellText(row, 1))) {
            QString caption = found->className();
            const bool listed = std::any_of(
                classes.cbegin(), classes.cend(), [&](const EokulClass &known) { return known.caption == caption; });
            // Only the caption gets the suffix: a second 9/A is stored as 9/A1, but its key still
            // comes from the unchanged caption, so headings in the student list can match it.
            if (listed)
                caption += u'1';
            const QString countText = book.cellText(row, 14);
            classes.append({caption, countText, book.cellText(row, 11), book.cellText(row, 13),
                classCount(countText, row), found->key()});
        }
        onRow(row);
    }
    if (classes.isEmpty())
        refuseImport(u"Sınıf listesi dosyasının ilk %1 satırında hiç sınıf yok (1. sütunda \"9. Sınıf / A Şubesi\" "
                     "gibi bir yazı bekleniyordu)."_s.arg(eokulClassListRows));
    return classes;
}

void sortEokulClasses(QList<EokulClass> &classes)
{
    // Stable, so classes that compare equal keep their file order.
    std::stable_sort(classes.begin(), classes.end(),
        [](const EokulClass &a, const EokulClass &b) { return classCaptionLess(a.caption, b.caption); });
}

QString blockMismatchQuestion(const QList<EokulClass> &classes, const QList<int> &blockSizes)
{
    // In the school's order, as the line of counts above it.
    QList<qsizetype> order;
    for (qsizetype k = 0; k < classes.size(); ++k)
        order.append(k);
    // Sorts indexes instead of the classes, because each k must still find its own entry in
    // blockSizes.
    sortByClassName(order, [&classes](qsizetype k) { return classes[k].caption; });
    QStringList lines;
    for (const qsizetype k : std::as_const(order)) {
        // value() gives 0 for an index past the end, so a class without a block size counts as
        // having no students.
        if (blockSizes.value(k) != classes[k].count)
            lines.append(u"%1: mevcut %2, öğrenci listesinde %3"_s.arg(classes[k].caption)
                             .arg(classes[k].count)
                             .arg(blockSizes.value(k)));
    }
    if (lines.isEmpty())
        return {};
    return u"Öğrenci listesindeki sınıf bölümleri sınıf listesindeki mevcutlarla uyuşmuyor:\n\n%1\n\n"
           "Öğrenciler başka sınıflara yazılmış olabilir. Öğrenciler yine de aktarılsın mı?"_s.arg(lines.join(u'\n'));
}

} // namespace korvel::registry
