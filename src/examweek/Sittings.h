#pragma once

// The exam week as the other windows read it: the calendar's exams, who sits
// each, and the sittings they make.
//
//   const QList<Sitting> week = loadSittings(store);      // in time order
//   for (const Sitting &sitting : week) {
//       sitting.day, sitting.hour;                        // 12.01.2027, "3. Ders"
//       for (const SittingExam &exam : sitting.exams)     // 9 Matematik, 10 Fizik, ...
//           exam.exam.subject, exam.levels, exam.classes;
//       sitting.distributionName();                       // its distribution in `tablo`
//       sittingHalls(store, sitting);                     // the halls it seats students in
//   }

#include "examweek/ExamCalendar.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::store {
class Store;
}

namespace korvel::examweek {

// Who sits one exam of the calendar: whole levels ("9", "HAZIRLIK"), or,
// where no level is chosen, single classes ("9/A").
struct Takers
{
    QStringList levels;
    QStringList classes;

    bool isEmpty() const { return levels.isEmpty() && classes.isEmpty(); }
    bool operator==(const Takers &) const = default;
};

// One exam of a sitting.
struct SittingExam
{
    Exam exam; // its calendar row
    Takers takers; // as chosen
    QStringList classes; // the stored classes that sit it, in the school's class order
    QStringList levels; // the levels it is for: those chosen, or those of its classes

    // "9 Matematik", "10, 11 Fizik": its levels and its lesson.
    QString label() const;
};

// The exams of one date and lesson hour: the students of all of them sit
// at once, so they share one distribution.
struct Sitting
{
    QString date; // as the calendar stores it
    QDate day; // read from it; invalid when it cannot be read as a date
    QString hour; // "3. Ders", as stored
    QList<SittingExam> exams; // in calendar order

    // "12.01.2027 3. Ders - 9 Matematik, 10 Fizik, 11 Kimya".
    QString distributionName() const;
    // "12.01.2027 3. Ders".
    QString when() const;
    // Every class of its exams, in the school's class order, each once.
    QStringList classes() const;
    // The first exam the class sits here, or nothing.
    const SittingExam *examOf(const QString &className) const;
};

// The date a calendar row stores, read in the user's short date format (a
// two-digit year is of this century) or as dd.MM.yyyy; invalid otherwise.
QDate readExamDate(const QString &date);

// The number a calendar text starts with ("3. Ders" is 3, "2. Dönem" 2); 0 when none.
int leadingNumber(const QString &text);

// Groups the exams into sittings by day (or date text, when it cannot be
// read) and hour, in time order: by day, then by the hour's number, then by
// text. `takers[i]` is who sits `exams[i]`; `classNames` are the stored
// classes. Classes that hold only placeholders ("9/YOK") sit no exam.
QList<Sitting> buildSittings(const QList<Exam> &exams, const QList<Takers> &takers, const QStringList &classNames);

// The week as stored now.
QList<Sitting> loadSittings(store::Store &store);

// The halls the sitting's distribution seats students in, in seating order;
// empty before it is made.
QStringList sittingHalls(store::Store &store, const Sitting &sitting);

} // namespace korvel::examweek
