#pragma once

#include "registry/ImportStudent.h"

#include <QList>
#include <QString>
#include <functional>

namespace korvel::sheets {
class Workbook;
}

namespace korvel::registry {

// One class of an E-Okul class-list export.
struct EokulClass
{
    QString caption;
    // The texts of its "Mevcut", "Erkek" and "Kız" cells, as shown.
    QString countText;
    QString boysText;
    QString girlsText;
    // Its number of students: the length of its block in the student list.
    int count = 0;
};

// The students of an E-Okul student-list export, each given the class of
// its block, and how many rows each block (class) really had.
struct EokulStudents
{
    QList<ImportStudent> students;
    QList<int> blockSizes;
};

// Only these rows of a class list are read.
inline constexpr int eokulClassListRows = 200;

// The class caption in a class-list cell such as "-9. Sınıf / A Şubesi": the
// level after the "-" up to two characters before "Sınıf", then "/", then the
// branch between "/" and "Şubesi" with its spaces trimmed.
QString eokulClassCaption(const QString &cellText);

// The class rows among rows 1 to 200 (those whose column 1 holds a "-"), in
// file order; a caption that is already listed gets a "1" appended. Throws
// a Turkish error naming the row when a class's count is not a whole number,
// and when the file has no class row at all. onRow runs after every row.
QList<EokulClass> readEokulClasses(const sheets::Workbook &book, const std::function<void(int row)> &onRow);

// Sorts the classes in the order of their blocks in the student list.
void sortEokulClasses(QList<EokulClass> &classes);

// Rows 2 to (students announced + classes) of the student list: a row whose
// school-number cell is empty ends the current class's block. Throws a
// Turkish error naming the row for a school number that is not a whole number
// and for a student after the last class's block. onRow(row, lastRow) runs
// after every row; lastRow is the last row that will be read.
EokulStudents readEokulStudents(const sheets::Workbook &book, const QList<EokulClass> &classes,
    const std::function<void(int row, int lastRow)> &onRow);

// The Yes/No question to ask when some block's length differs from its
// class's count (the students would land in the wrong classes); empty text
// when every block fits.
QString blockMismatchQuestion(const QList<EokulClass> &classes, const QList<int> &blockSizes);

} // namespace korvel::registry
