#pragma once

#include "examweek/Sittings.h"

namespace korvel::examweek {

// Who sits each exam of the calendar is kept in `sinav_katilanlar`, one row
// per level or class, the exam named by its five calendar texts (the
// calendar has no key of its own).

// Who sits each of the exams, in their order; nobody for an exam with no row.
QList<Takers> takersOf(store::Store &store, const QList<Exam> &exams);

// Stores the exam with who sits it, all or nothing.
void addExamWithTakers(store::Store &store, const Exam &exam, const Takers &takers);

// Forgets who sits exams that are no longer in the calendar.
void dropTakersOfDeletedExams(store::Store &store);

// The levels of the stored classes, in the school's class order, each once,
// placeholder classes left out.
QStringList levelsOf(const QStringList &classNames);

// Whether a class holds only placeholder students by its name ("9/YOK").
bool isPlaceholderClass(const QString &className);

} // namespace korvel::examweek
