#pragma once

#include "examweek/Sittings.h"

#include <QHash>

namespace korvel::examweek {

enum class ClashKind {
    ClassInTwoExams, // a class sits two exams of one sitting
    TooManyInOneDay, // a class sits more exams in a day than the school allows
    TooFewSeats, // a sitting has more students than its halls' usable seats
    ExamWithoutClasses, // an exam whose levels or classes hold no class
    ClassWithoutExam, // a class sits no exam of the week
};

// One clash, its Turkish text naming the classes, lessons and sittings.
struct Clash
{
    ClashKind kind = ClashKind::ClassInTwoExams;
    QString text;
};

// What the clashes are judged against.
struct WeekFacts
{
    QStringList classNames; // the stored classes
    QHash<QString, qint64> studentsByClass; // students taking part (not exempt), by class
    QList<qint64> seatsBySitting; // the usable seats of each sitting's chosen halls
    int mostExamsInADay = 2; // the school's rule
};

// Every clash of the week, by kind in the order above, each kind in time order.
QList<Clash> findClashes(const QList<Sitting> &sittings, const WeekFacts &facts);

// Whether a clash stops the distribution: a class in two exams at once, or
// more students than seats, cannot be seated right; the others are told.
bool stopsDistribution(ClashKind kind);

// Students of the sitting that take part.
qint64 sittingStudents(const Sitting &sitting, const QHash<QString, qint64> &studentsByClass);

} // namespace korvel::examweek
