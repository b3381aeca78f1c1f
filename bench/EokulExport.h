#pragma once

#include <QString>

namespace korvel::bench {

struct SyntheticSchool;

struct EokulFiles
{
    QString classList; // the class-list export
    QString studentList; // the student-list export
};

// Writes the school's two E-Okul exports into the folder as Excel 97 (BIFF8)
// workbooks: each is written as CSV and converted by LibreOffice headless, in
// a private profile. Throws std::runtime_error when the conversion fails.
//
// Class list: a title row, a header row, then one row per class with
// "-9. Sınıf / A Şubesi" in column 1, boys in column 11, girls in 13 and the
// head count in 14. Student list: a header row, then from row 2 the students
// of each class (number in column 2, name 4, surname 9, gender 14), classes in
// the import's text order of their captions, one row without a number between
// two classes.
EokulFiles writeEokulExports(const SyntheticSchool &school, const QString &folder);

} // namespace korvel::bench
