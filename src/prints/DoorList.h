#pragma once

#include <QList>
#include <QString>
#include <array>

namespace korvel::store {
class Rows;
}

namespace korvel::prints {

// A report variable of the door and exam-place lists: name and text.
struct Variable
{
    QString name;
    QString value;
    bool operator==(const Variable &) const = default;
};

// The door list's level counter of a class: 1 for a 9th-grade class, 2 for
// 10, 3 for 11, 4 for 12, 0 for any other (registry::gradeOf).
int doorLevelCounter(const QString &className);

// os1 to os4 of a hall's rows (column `sinif`).
std::array<int, 4> doorLevelCounts(const store::Rows &seats);

struct ListHeader
{
    QString schoolYear;
    QString term;
    QString schoolName;
    QString examName;
};

// The seat variables (ogradiN, sinifN, okN for N = yer_no of each row),
// os1 to os4, baslik, baslik2, okul_adi and sinav_adi of a hall's door list.
QList<Variable> doorListVariables(const store::Rows &seats, const QString &hall, const ListHeader &header);

// A hall with more seats than its template has rows continues on copies of
// the template: copy k (from 1) shows seats k·rows + 1 to (k + 1)·rows in the
// template's rows 1 to `rows`, numbered by the variables yer1, yer2 ... .
// These are the variables of each further copy (none when one sheet holds
// every seat); the first sheet prints the report's own.
QList<QList<Variable>> doorListFurtherSheets(const store::Rows &seats, int rows);

// baslik, baslik2, okul_adi and sinav_adi of a class's exam-place list.
QList<Variable> examPlaceListVariables(const QString &className, const ListHeader &header);

} // namespace korvel::prints
