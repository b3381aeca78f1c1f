#pragma once

#include "prints/DoorList.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace korvel::report {
class Report;
}
namespace korvel::store {
class Rows;
}

namespace korvel::prints {

// The two lists of the lists window, built from their templates.

QStringList listKindItems(); // `liste_sekli`
QStringList seatSystemItems(); // `sira_sistemi`
bool isExamPlaceList(const QString &listKind);

// The door-list template of a seat system.
QString doorListTemplate(const QString &seatSystem);

// The warning shown before a door list of more students than the 26-seat
// template's rows (its further sheets show the rest); empty otherwise.
QString doorListWarning(const QString &seatSystem, int students);

struct Logo
{
    QImage picture;
    QString alignment; // an item of `logo_hizalama`
};

// Loads the template into the report (emptied first) and fills it. The rows
// are those of hallSeats() for the door list, classRows() for the exam-place
// list. A door list of more seats than the template's rows goes on over
// further copies of the template (doorListFurtherSheets()).
void buildDoorList(report::Report &report, const QString &templateFolder, const QString &seatSystem,
    const store::Rows &seats, const QString &hall, const ListHeader &header, const Logo &logo);
void buildExamPlaceList(report::Report &report, const QString &templateFolder, const store::Rows &rows,
    const QString &className, const ListHeader &header, const Logo &logo);

// The report's data source, as the templates name it.
inline const QString listDataSet = QStringLiteral("frxDBDataset1");

} // namespace korvel::prints
