#pragma once

#include "exampapers/ExamPaperPrint.h"
#include "exampapers/QuestionDocuments.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace korvel::store {
class Store;
}

namespace korvel::exampapers {

// What the hall print's controls give.
struct HallPrintChoices
{
    QString distribution;
    ExamChoice exam;
    std::array<QString, 4> lessons; // `ders_9` … `ders_12`
    PaperHeader header; // its lesson line is made per class
};

// The lesson of a class: its grade (registry::gradeOf) chooses `ders_9` …
// `ders_12`; a class of no grade takes `ders_9`.
QString lessonOfClass(const QString &className, const std::array<QString, 4> &lessons);

// The row of a result as a result of its own: the data band of a first sheet
// prints exactly this student.
store::Rows rowOf(const store::Rows &rows, int row);

// The paths tried for a class's page 1 in a folder, in order.
QStringList pageNames(const QString &folder, const QString &className, QuestionReader reader);

// Puts the blank document in place of a missing page, and remembers whether
// the blank document itself was missing, to say so once after the run.
class PageFiller
{
public:
    explicit PageFiller(const QuestionTree &tree);

    // The page, or the blank document in its place.
    QString orBlank(const QString &page);
    QStringList notices() const;

private:
    QString m_blank;
    bool m_blankExists;
    bool m_blankMissed = false;
};

// Papers of one print run, and what the run tells the user after it.
struct PaperBatch
{
    QList<ExamPaper> papers;
    QStringList notices;
};

// The papers of one hall in seat order, each with its level's lesson and its
// class's question pages ("_1.doc" … "_4.doc"). A missing page 1, 2 or 4 is
// the blank document; page 3 makes the second sheet. Without the blank
// document those views stay empty and the notices name it once.
PaperBatch hallPapers(
    store::Store &store, const QuestionTree &tree, const HallPrintChoices &choices, const QString &hall);

} // namespace korvel::exampapers
