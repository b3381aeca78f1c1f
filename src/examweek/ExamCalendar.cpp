/*
 * Reads and writes the exam calendar table and supplies the fixed choices for an exam's fields.
 * The rows are plain texts without a key of their own, so deleteExams() picks them by their texts
 * and clears the linked takers in the same transaction.
 */
#include "examweek/ExamCalendar.h"

#include "examweek/ExamTakers.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::examweek {

namespace {

// Counting starts at 1: a last of 2 with "%1. Dönem" gives "1. Dönem" and "2. Dönem", and a last
// below 1 gives an empty list.
QStringList numbered(int last, const QString &pattern)
{
    QStringList items;
    for (int i = 1; i <= last; ++i)
        items << pattern.arg(i);
    return items;
}

} // namespace

QStringList subjectItems()
{
    return {u"Matematik"_s, u"Tarih"_s, u"Müzik"_s, u"Beden Eğitimi"_s, u"Fizik"_s, u"Kimya"_s, u"Biyoloji"_s};
}

QStringList lessonHourItems()
{
    return numbered(12, u"%1. Ders"_s);
}

QStringList termItems()
{
    return numbered(2, u"%1. Dönem"_s);
}

QStringList examNumberItems()
{
    return numbered(10, u"%1. Yazılı"_s);
}

QList<Exam> allExams(store::Store &store)
{
    const store::Rows rows = store.query(
        u"select dersin_adi, sinav_tarihi, sinav_saati, donem, sinav_no from sinav_takvimi order by rowid"_s);
    QList<Exam> exams;
    for (int row = 0; row < rows.recordCount(); ++row) {
        exams.append(
            {rows.textAt(row, 0), rows.textAt(row, 1), rows.textAt(row, 2), rows.textAt(row, 3), rows.textAt(row, 4)});
    }
    return exams;
}

void addExam(store::Store &store, const Exam &exam)
{
    store.exec(u"insert into sinav_takvimi (dersin_adi, sinav_tarihi, sinav_saati, donem, sinav_no) "
               "values (?, ?, ?, ?, ?)"_s,
        {exam.subject, exam.date, exam.hour, exam.term, exam.examNumber});
}

void deleteExams(store::Store &store, const QList<Exam> &exams)
{
    store::Transaction transaction(store);
    for (const Exam &exam : exams) {
        store.exec(u"delete from sinav_takvimi where dersin_adi = ? and donem = ? and sinav_no = ?"_s,
            {exam.subject, exam.term, exam.examNumber});
    }
    // This must follow the deletes: it removes takers whose exam is not in the table, and before
    // the loop the exams would still be there.
    dropTakersOfDeletedExams(store);
    transaction.commit();
}

} // namespace korvel::examweek
