#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::report {
class Report;
}
namespace korvel::store {
class Store;
}

namespace korvel::examweek {

// One label: the student on one seat of a sitting.
struct DeskLabel
{
    QString name;
    QString number;
    QString className;
    QString hall;
    QString seat;
};

// The A4 label sheets the labels are printed on.
enum class LabelSheet {
    ThreeByEight, // 24 labels of 70 × 37 mm, edge to edge
    TwoBySeven, // 14 labels of 99.1 × 38.1 mm
};

// "3 × 8 (70 × 37 mm)", "2 × 7 (99,1 × 38,1 mm)": the sheet list's items, in the order above.
QStringList labelSheetItems();

// Every seated student of the distribution (placeholders left out), hall by
// hall in seating order, seats in order; one hall alone when it is named.
QList<DeskLabel> deskLabels(store::Store &store, const QString &distribution, const QString &hall = {});

// Builds the labels into the report (emptied first), with each student's
// photo where the photo folder has one (prints/PictureList.h). Returns the
// students whose photo file could not be read.
QStringList buildDeskLabels(
    report::Report &report, const QList<DeskLabel> &labels, LabelSheet sheet, const QString &photoFolder);

} // namespace korvel::examweek
