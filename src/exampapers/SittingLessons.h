#pragma once

#include "examweek/Sittings.h"

namespace korvel::exampapers {

// What the exam-paper windows take from a sitting of the exam calendar in
// place of typing: each level's lesson, the term and the exam.

// The print windows' term item ("I. DÖNEM") of the exam's term ("1. Dönem"),
// or empty text when the lists have none for it.
QString termItemOf(const examweek::Exam &exam);
// The print windows' exam item ("I.  YAZILI") of the exam's number ("1. Yazılı"),
// or empty text when the lists have none for it.
QString examItemOf(const examweek::Exam &exam);

// The lesson as the papers print it: the subject in Turkish capitals.
QString paperLesson(const examweek::Exam &exam);

// The exam the class sits at the sitting, or else the first exam of the
// class's level; nothing when the sitting has neither.
const examweek::SittingExam *examOfClass(const examweek::Sitting &sitting, const QString &className);
const examweek::SittingExam *examOfLevel(const examweek::Sitting &sitting, const QString &level);

// The header's two lesson lines of the class at the sitting:
// "MATEMATİK DERSİ I. DÖNEM" and "I.  YAZILI SORULARI "; empty when the class
// sits nothing there.
struct PaperLines
{
    QString lessonLine;
    QString examLine;
};
PaperLines paperLinesOf(const examweek::Sitting &sitting, const QString &className);

// Why the sitting's exams cannot all fill the windows' lists ("12. Yazılı"
// has no item); empty text when they can.
QString sittingListProblems(const examweek::Sitting &sitting);

} // namespace korvel::exampapers
