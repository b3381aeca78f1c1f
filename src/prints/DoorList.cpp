/*
 * Turns seat rows and header texts into named variables for the door list and the exam place list.
 * On the first sheet a variable's name ends in the seat number itself; on further sheets the
 * numbering starts again at 1 and `yer` carries the real seat. Columns are looked up by name, and
 * nothing is kept between calls.
 */
#include "prints/DoorList.h"

#include "prints/SchoolYear.h"
#include "registry/ClassName.h"
#include "store/Rows.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::prints {

int doorLevelCounter(const QString &className)
{
    const int grade = registry::gradeOf(className);
    // Counts from 1 at the first school grade, leaving 0 for a class without a grade. With a first
    // grade of 9, grade 11 gives 3.
    return grade == 0 ? 0 : grade - registry::schoolGrades.front() + 1;
}

std::array<int, 4> doorLevelCounts(const store::Rows &seats)
{
    std::array<int, 4> counts{};
    const int column = seats.columnIndex(u"sinif"_s);
    for (int r = 0; r < seats.recordCount(); ++r) {
        // A counter of 0 is skipped. The array has four places, so this relies on grades no higher
        // than the first plus 3.
        if (const int counter = doorLevelCounter(seats.textAt(r, column)))
            ++counts[counter - 1];
    }
    return counts;
}

QList<Variable> doorListVariables(const store::Rows &seats, const QString &hall, const ListHeader &header)
{
    QList<Variable> vars;
    const int name = seats.columnIndex(u"ogr_adi"_s);
    const int className = seats.columnIndex(u"sinif"_s);
    const int number = seats.columnIndex(u"ogr_no"_s);
    const int seat = seats.columnIndex(u"yer_no"_s);
    for (int r = 0; r < seats.recordCount(); ++r) {
        // The seat text is used as it stands: seat 7 fills ogradi7, sinif7 and ok7. A seat without
        // a row gets no variables here.
        const QString n = seats.textAt(r, seat);
        vars.append({u"ogradi"_s + n, seats.textAt(r, name)});
        vars.append({u"sinif"_s + n, seats.textAt(r, className)});
        vars.append({u"ok"_s + n, seats.textAt(r, number)});
    }
    const std::array<int, 4> levels = doorLevelCounts(seats);
    for (int i = 0; i < 4; ++i)
        vars.append({u"os"_s + QString::number(i + 1), QString::number(levels[i])});
    vars.append({u"baslik"_s, yearLine(header.schoolYear)});
    vars.append({u"baslik2"_s, header.term + u' ' + hall + u" SINIFINDA SINAVA"_s});
    vars.append({u"okul_adi"_s, header.schoolName});
    vars.append({u"sinav_adi"_s, header.examName});
    return vars;
}

QList<QList<Variable>> doorListFurtherSheets(const store::Rows &seats, int rows)
{
    // `rows` is also the step of the sheet loop, which would never end with 0.
    if (rows <= 0)
        return {};
    const int name = seats.columnIndex(u"ogr_adi"_s);
    const int className = seats.columnIndex(u"sinif"_s);
    const int number = seats.columnIndex(u"ogr_no"_s);
    const int seat = seats.columnIndex(u"yer_no"_s);
    QHash<qint64, int> rowOfSeat;
    qint64 lastSeat = 0;
    for (int r = 0; r < seats.recordCount(); ++r) {
        const qint64 n = seats.textAt(r, seat).toLongLong();
        // When two rows share a seat, the later one replaces the earlier. Text that is no number
        // becomes seat 0, which no sheet asks for.
        rowOfSeat.insert(n, r);
        lastSeat = std::max(lastSeat, n);
    }
    QList<QList<Variable>> sheets;
    // With 40 rows and a last seat of 85, sheets start at 41 and 81; the second runs on to 120
    // with blank names after 85. A last seat within the first sheet gives no further sheets.
    for (qint64 first = rows + 1; first <= lastSeat; first += rows) {
        QList<Variable> vars;
        for (int n = 1; n <= rows; ++n) {
            const QString onSheet = QString::number(n);
            const int r = rowOfSeat.value(first + n - 1, -1);
            // Free seats are written too, numbered but with empty texts, so each sheet sets the
            // same names.
            vars.append({u"yer"_s + onSheet, QString::number(first + n - 1)});
            vars.append({u"ogradi"_s + onSheet, r < 0 ? QString() : seats.textAt(r, name)});
            vars.append({u"sinif"_s + onSheet, r < 0 ? QString() : seats.textAt(r, className)});
            vars.append({u"ok"_s + onSheet, r < 0 ? QString() : seats.textAt(r, number)});
        }
        sheets.append(vars);
    }
    return sheets;
}

QList<Variable> examPlaceListVariables(const QString &className, const ListHeader &header)
{
    return {
        {u"baslik"_s, yearLine(header.schoolYear)},
        {u"sinav_adi"_s, header.examName},
        {u"baslik2"_s, header.term + u' ' + className + u" SINIFI"_s},
        {u"okul_adi"_s, header.schoolName},
    };
}

} // namespace korvel::prints
