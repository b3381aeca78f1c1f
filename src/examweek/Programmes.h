#pragma once

#include "examweek/Sittings.h"

namespace korvel::report {
class Report;
}

namespace korvel::examweek {

// One exam of a student's week and where the student sits it.
struct ProgrammeLine
{
    QString date; // dd.MM.yyyy
    QString hour;
    QString lesson;
    QString hall; // empty before the sitting is distributed
    QString seat;
};

// A student's programme for the week: every exam their class sits.
struct StudentProgramme
{
    QString name; // name and surname
    QString number;
    QString className;
    QList<ProgrammeLine> lines; // in time order
};

// The programmes of the class's students (exempt and placeholder students
// left out), by school number; each sitting's seats read once.
QList<StudentProgramme> classProgrammes(store::Store &store, const QList<Sitting> &sittings, const QString &className);

// "Öğrenci Sınav Programı": four slips to an A4 sheet, with cut lines
// between them, built into the report (emptied first). A slip of many exams
// sets its rows closer and its texts smaller, never below the readable size.
void buildProgrammeSlips(report::Report &report, const QString &schoolName, const QList<StudentProgramme> &programmes);

} // namespace korvel::examweek
