#pragma once

#include "prints/ArrangementMarks.h"
#include "prints/ClassCounts.h"
#include "prints/SheetCode.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace korvel::report {
class Report;
}
namespace korvel::store {
class Rows;
class Store;
} // namespace korvel::store

namespace korvel::prints {

// The two control lists of a hall: the template list and the counted list.

struct ControlHeader
{
    QString schoolYear;
    QString schoolName;
    QString term;
    QString exam;
};

QStringList paperItems(); // `kagit`
QString controlListTemplate(const QString &paper);

// Loads the template of the paper size into the report (emptied first) and
// fills it; `rows` are those of hallRows(). Given the hall's code (its sheet
// and paper left open), every sheet's `yoklama_kodu` shows the QR code of
// that sheet, so a scan of the signed list can be read back. Arranged
// students carry their remark in `aciklama`; the hall's note follows its name.
void buildControlList(report::Report &report, const QString &templateFolder, const QString &paper,
    const store::Rows &rows, const QString &hall, const ControlHeader &header, const QImage &logo,
    const SheetCode &hallCode = {}, const ArrangementMarks &marks = {});

// The template object of the sheet's QR code.
inline const QString sheetCodeObject = QStringLiteral("yoklama_kodu");

// Builds the counted list of the hall in code into the report (emptied
// first): title block, the class and level counts, the header row and one row
// with two tick squares per student, an arranged student's remark in
// "AÇIKLAMA". A hall without students gets the title block and the header row alone.
void buildCountedList(report::Report &report, store::Store &store, const QString &distribution, const QString &hall,
    const ControlHeader &header, ScratchTable scratch = ScratchTable::Keep);

} // namespace korvel::prints
