#pragma once

#include "exampapers/HallPapers.h"
#include "exampapers/LessonRows.h"

#include <QList>
#include <QString>
#include <array>

namespace korvel::store {
class Store;
}

namespace korvel::exampapers {

// What the selective print's controls give.
struct SelectiveChoices
{
    QString distribution;
    ExamChoice exam; // a seat may bring its own exam number
    PaperHeader header; // lesson, exam and duration come from the class's lesson row
    std::array<QString, 4> orientations; // `kagit_yonu_9` … `kagit_yonu_12`
    QString headerSide; // `baslik_yonu`
    bool groupB = false; // `grup`: odd seats get the group-B pages
    const LessonRows *lessons = nullptr;
};

// A ticked row of the student list.
struct SeatToPrint
{
    QString studentNumber; // "O.N."
    QString className; // "Sınıfı"
    int seat = 0; // "Yer No"
    QString examNumber; // empty: the choices' own
};

// The orientation of a class: its grade (registry::gradeOf) takes its own
// `kagit_yonu_…`; a class of no grade (and a name without "/") is "Dikey".
QString orientationOfClass(const QString &className, const std::array<QString, 4> &orientations);

// The header of a class: its lesson row's lesson, exam (" SORULARI", no
// trailing blank) and duration; all empty without a row.
PaperHeader headerOfClass(const PaperHeader &common, const QString &term, const LessonRow *row);

// The sheets of a paper from its class's pages 1 to 4 (empty where missing):
// the A3 booklet on "A3" portrait paper; landscape, four views on the two
// sides; portrait two-sided when page 2 exists, else one-sided, and a
// second sheet when page 3 exists. Missing pages that a view needs are the
// blank document.
ExamPaper paperDesign(const std::array<QString, 4> &pages, const QString &orientation, const QString &headerSide,
    const QString &paper, PageFiller &filler);

// The papers of the seats of one hall, in the order given.
PaperBatch selectivePapers(store::Store &store, const QuestionTree &tree, const SelectiveChoices &choices,
    const QString &hall, const QList<SeatToPrint> &seats);

} // namespace korvel::exampapers
