/*
 * Keeps who sits each exam, as levels or as single classes, in a table beside the calendar. The
 * two tables are tied only by the exam's five texts: takersOf() matches them through examKey(),
 * addExamWithTakers() writes both in one transaction, and dropTakersOfDeletedExams() clears rows
 * whose exam is gone.
 */
#include "examweek/ExamTakers.h"

#include "registry/ClassName.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::examweek {

namespace {

// The control character keeps neighbouring texts apart: joined without it, "1" and "12" would give
// the same key as "11" and "2".
QString examKey(
    const QString &subject, const QString &date, const QString &hour, const QString &term, const QString &number)
{
    return QStringList{subject, date, hour, term, number}.join(QChar(0x1f));
}

QString examKey(const Exam &exam)
{
    return examKey(exam.subject, exam.date, exam.hour, exam.term, exam.examNumber);
}

} // namespace

QList<Takers> takersOf(store::Store &store, const QList<Exam> &exams)
{
    const store::Rows rows = store.query(u"select dersin_adi, sinav_tarihi, sinav_saati, donem, sinav_no, duzey, "
                                         "sinif from sinav_katilanlar order by rowid"_s);
    // One query reads all takers and the hash then serves every exam, in place of a query for
    // each.
    QHash<QString, Takers> byExam;
    for (int row = 0; row < rows.recordCount(); ++row) {
        Takers &takers = byExam[examKey(
            rows.textAt(row, 0), rows.textAt(row, 1), rows.textAt(row, 2), rows.textAt(row, 3), rows.textAt(row, 4))];
        if (const QString level = rows.textAt(row, 5); !level.isEmpty())
            takers.levels << level;
        else if (const QString name = rows.textAt(row, 6); !name.isEmpty())
            takers.classes << name;
    }
    QList<Takers> takers;
    takers.reserve(exams.size());
    // Entry i of the result belongs to exams[i]. Exams with the same five texts get the same
    // takers, and a key not in the hash gives a default Takers.
    for (const Exam &exam : exams)
        takers.append(byExam.value(examKey(exam)));
    return takers;
}

void addExamWithTakers(store::Store &store, const Exam &exam, const Takers &takers)
{
    store::Transaction transaction(store);
    addExam(store, exam);
    const QVariantList examValues{exam.subject, exam.date, exam.hour, exam.term, exam.examNumber};
    // A repeated exam shares its takers: the latest choice stands for both.
    store.exec(u"delete from sinav_katilanlar where dersin_adi = ? and sinav_tarihi = ? and sinav_saati = ? and "
               "donem = ? and sinav_no = ?"_s,
        examValues);
    const QString insert = u"insert into sinav_katilanlar (dersin_adi, sinav_tarihi, sinav_saati, donem, sinav_no, "
                           "duzey, sinif) values (?, ?, ?, ?, ?, ?, ?)"_s;
    for (const QString &level : takers.levels)
        store.exec(insert, examValues + QVariantList{level, u""_s});
    // Levels win over classes: levels {9} with classes {10/A} store a single row, for 9.
    if (takers.levels.isEmpty()) {
        for (const QString &name : takers.classes)
            store.exec(insert, examValues + QVariantList{u""_s, name});
    }
    transaction.commit();
}

void dropTakersOfDeletedExams(store::Store &store)
{
    // All five texts must match, so takers stay as long as one calendar row with the same texts
    // remains.
    store.exec(u"delete from sinav_katilanlar where not exists (select 1 from sinav_takvimi t where "
               "t.dersin_adi = sinav_katilanlar.dersin_adi and t.sinav_tarihi = sinav_katilanlar.sinav_tarihi and "
               "t.sinav_saati = sinav_katilanlar.sinav_saati and t.donem = sinav_katilanlar.donem and "
               "t.sinav_no = sinav_katilanlar.sinav_no)"_s);
}

QStringList levelsOf(const QStringList &classNames)
{
    QStringList levels;
    for (const QString &name : classNames) {
        const QString level = registry::levelOrName(name);
        // A level that has a real class beside a placeholder one is kept; a level with placeholder
        // classes alone is left out.
        if (!isPlaceholderClass(name) && !levels.contains(level))
            levels << level;
    }
    return levels;
}

bool isPlaceholderClass(const QString &className)
{
    return registry::branchOf(className) == u"YOK"_s;
}

} // namespace korvel::examweek
