/*
 * Counts a class's students in the store, with and without exempt ones, and lifts exemptions.
 * countedClass fills a list row from both counts, so the row is a snapshot that later store
 * changes do not update.
 */
#include "distribution/WizardCounts.h"

#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::distribution {

qint64 countClassStudents(store::Store &store, const QString &className)
{
    return store.query(u"select count(*) from ogrenciler where sinif = ?"_s, {className.trimmed()}).number(0);
}

qint64 countTakingPart(store::Store &store, const QString &className)
{
    return store.query(u"select count(*) from ogrenciler where muaf = false and sinif = ?"_s, {className.trimmed()})
        .number(0);
}

void clearExemptions(store::Store &store, const QStringList &classNames)
{
    store::Transaction transaction(store);
    // Names are bound untrimmed here, unlike in the counts above, so surrounding blanks matter to
    // the match.
    for (const QString &className : classNames)
        store.exec(u"update ogrenciler set muaf = false where sinif = ?"_s, {className});
    transaction.commit();
}

WizardClass countedClass(store::Store &store, const QString &level, const QString &branch)
{
    WizardClass row{level, branch};
    row.students = countClassStudents(store, row.name());
    row.toSeat = countTakingPart(store, row.name());
    return row;
}

} // namespace korvel::distribution
