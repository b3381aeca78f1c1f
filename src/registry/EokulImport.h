#pragma once

#include "registry/EokulColumns.h"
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
    // Its caption's key (EokulCaption::key), which a heading row of the
    // student list names it by.
    QString key;
};

// The students of an E-Okul student-list export, each given the class of
// its block, how many rows each block (class) really had, and the columns
// they were read from.
struct EokulStudents
{
    QList<ImportStudent> students;
    QList<int> blockSizes;
    EokulColumns columns;
};

// Only these rows of a class list are read.
inline constexpr int eokulClassListRows = 200;

// The class rows among rows 1 to 200 (those whose column 1 holds a class
// caption, such as "AL - 9. Sınıf / A Şubesi"), in file order, named level
// + "/" + branch; a name that is already listed gets a "1" appended. Throws
// a Turkish error naming the row when a class's count is not a whole number,
// and when the file has no class row at all. onRow runs after every row.
QList<EokulClass> readEokulClasses(const sheets::Workbook &book, const std::function<void(int row)> &onRow);

// Sorts the classes in the order of their blocks in the student list.
void sortEokulClasses(QList<EokulClass> &classes);

// The student rows below the header row (from row 2 when there is none).
// Once a heading row ("9. Sınıf / A Şubesi") has named a class, every student
// row up to the next heading belongs to it, whatever blank, title, header and
// footer rows a page break puts between them. Before any heading, a row
// without a school number ends the current block, and the next block belongs
// to the next class in the sorted order that has students. A list without
// heading rows is read as far as the class list's counts reach (students +
// one row per class); a list with them to its end. Throws a Turkish error
// naming the row for a school number that is not a whole number beside a
// name (without one, the row is a footer), a gender that is not "Erkek" or
// "Kız", a heading naming a class the class list does not hold, and a student
// after the last class's block; naming both rows for a school number read
// twice; and when no student is found while the class list counts some.
// onRow(row, lastRow) runs after every row; lastRow is the last row that can
// be read.
EokulStudents readEokulStudents(const sheets::Workbook &book, const QList<EokulClass> &classes,
    const std::function<void(int row, int lastRow)> &onRow);

// The Yes/No question to ask when some block's length differs from its
// class's count (the students would land in the wrong classes); empty text
// when every block fits.
QString blockMismatchQuestion(const QList<EokulClass> &classes, const QList<int> &blockSizes);

} // namespace korvel::registry
