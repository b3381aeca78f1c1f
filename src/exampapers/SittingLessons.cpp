/*
 * Turns a sitting of the exam calendar into the texts the exam-paper windows use. The calendar's
 * term and exam number are matched to the windows' lists by their leading number, and a class
 * finds its exam by name first and by level second. Nothing is stored here; a missing match comes
 * back as empty text or a null pointer, and sittingListProblems puts the missing list items into
 * words.
 */
#include "exampapers/SittingLessons.h"

#include "exampapers/ExamPaperPrint.h"
#include "prints/SchoolYear.h"
#include "registry/ClassName.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

namespace {

// The n-th item for a text that starts with n ("2. Dönem" is the second).
QString numberedItem(const QString &text, const QStringList &items)
{
    const int n = examweek::leadingNumber(text);
    // Items count from 1 in the text and from 0 in the list; a number outside the list gives empty
    // text instead of a bad index.
    return n >= 1 && n <= items.size() ? items[n - 1] : QString();
}

} // namespace

QString termItemOf(const examweek::Exam &exam)
{
    return numberedItem(exam.term, prints::termItems());
}

QString examItemOf(const examweek::Exam &exam)
{
    return numberedItem(exam.examNumber, prints::examItems());
}

QString paperLesson(const examweek::Exam &exam)
{
    // The Turkish locale turns i into İ, so "matematik" becomes MATEMATİK; the plain toUpper would
    // give MATEMATIK.
    return QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(exam.subject.trimmed());
}

const examweek::SittingExam *examOfClass(const examweek::Sitting &sitting, const QString &className)
{
    // The class's own exam has to be asked for first, as the level may name a different one.
    if (const examweek::SittingExam *exam = sitting.examOf(className))
        return exam;
    return examOfLevel(sitting, registry::levelOrName(className));
}

const examweek::SittingExam *examOfLevel(const examweek::Sitting &sitting, const QString &level)
{
    for (const examweek::SittingExam &exam : sitting.exams) {
        if (exam.levels.contains(level))
            return &exam;
    }
    return nullptr;
}

PaperLines paperLinesOf(const examweek::Sitting &sitting, const QString &className)
{
    const examweek::SittingExam *exam = examOfClass(sitting, className);
    if (!exam)
        return {};
    return {lessonLine(paperLesson(exam->exam), termItemOf(exam->exam)), examLine(examItemOf(exam->exam))};
}

QString sittingListProblems(const examweek::Sitting &sitting)
{
    QStringList problems;
    // One exam can add two lines, one for its term and one for its number.
    for (const examweek::SittingExam &exam : sitting.exams) {
        if (termItemOf(exam.exam).isEmpty())
            problems << u"\"%1\" dönemi için listede bir seçenek yok (%2)."_s.arg(exam.exam.term, exam.label());
        if (examItemOf(exam.exam).isEmpty())
            problems << u"\"%1\" için \"Yazılı No\" listesinde bir seçenek yok (%2)."_s.arg(
                exam.exam.examNumber, exam.label());
    }
    return problems.join(u'\n');
}

} // namespace korvel::exampapers
