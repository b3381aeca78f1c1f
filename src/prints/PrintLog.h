#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace korvel::store {
class Store;
}

namespace korvel::prints {

// What a print was. Each kind is kept in the log under a fixed text key
// (printKindKey), so the keys never change once written.
enum class PrintKind {
    DoorList,
    SeatingSheet,
    ControlList,
    CountedList,
    ExamPlaceList,
    ExamPapers,
    HeaderPrint,
    ResultList,
    PictureList,
    ClassroomPlan,
    NeighbourAudit,
    AbsenteeList,
    ExamProgramme,
    DeskLabels,
    InvigilatorDuties,
};

QString printKindKey(PrintKind kind);

// One print or PDF save: what it was, of which distribution and halls, where
// it went (a printer's name or the PDF's path) and when. A print of no hall
// has no halls; an invalid `when` means now.
struct PrintEntry
{
    PrintKind kind = PrintKind::DoorList;
    QString distribution;
    QStringList halls;
    QString target;
    QString description;
    QDateTime when;
};

// Keeps the print in the log, one row per hall, all or none. A database opened
// read-only keeps no log: the print itself is not refused for it.
void logPrint(store::Store &store, const PrintEntry &entry);

// The halls of a distribution printed at least once as this kind, each once.
QStringList printedHalls(store::Store &store, PrintKind kind, const QString &distribution);

// When the hall was last printed as this kind; invalid when never.
QDateTime lastPrinted(store::Store &store, PrintKind kind, const QString &distribution, const QString &hall);

} // namespace korvel::prints
