#pragma once

#include "registry/ExamDate.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::store {
class Store;
}

namespace korvel::examweek {

// One row of `sinav_takvimi`; every column is text.
struct Exam
{
    QString subject;
    QString date;
    QString hour;
    QString term;
    QString examNumber;

    bool operator==(const Exam &) const = default;
};

QStringList subjectItems();
QStringList lessonHourItems();
QStringList termItems();
QStringList examNumberItems();

// Every exam, in the order they were added.
QList<Exam> allExams(store::Store &store);

// Stores the exam as it is; empty texts and repeats are allowed.
void addExam(store::Store &store, const Exam &exam);

// For each exam, deletes every stored exam of the same subject, term and
// exam number, whatever its date and hour. All or nothing.
void deleteExams(store::Store &store, const QList<Exam> &exams);

} // namespace korvel::examweek
