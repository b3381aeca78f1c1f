#pragma once

#include "exampapers/ExamPaperPrint.h"
#include "exampapers/LessonRows.h"
#include "exampapers/QuestionDocuments.h"

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

namespace korvel::report {
class Report;
}

namespace korvel::exampapers {

// A ticked row of the student list, as "Pdf Çıkart" prints it.
struct PdfStudent
{
    int row = 0; // position in the list, from 0
    QString name;
    QString className;
    QString studentNumber;
    QString seat;
};

// What the window's controls give "Pdf Çıkart".
struct PdfExportChoices
{
    QString hall;
    QString date; // `sinav_tarihi`, short date
    QString schoolName; // `okul_adi`
    QString yearLine;
    ExamChoice exam; // folder of the question pages, and the exam line
    QImage logo;
    const LessonRows *lessons = nullptr;
};

// "II. DÖNEM III. YAZILI SORULARI"
QString pdfExamLine(const QString &term, const QString &exam);

// The question pages each student's PDF pages show, as papers for the check
// before the export (no template: the pages are built in code).
QList<ExamPaper> pdfPaperSources(
    const QuestionTree &tree, const PdfExportChoices &choices, const QList<PdfStudent> &students);

// One report built in code: per student a page with the header block, the
// score boxes and question page 1, and a page with question page 2 when
// both pages exist (".doc", else ".docx", each page on its own). The report
// is emptied first; `progress` hears each student's row before it is built.
void buildPaperPdf(report::Report &report, const QuestionTree &tree, const PdfExportChoices &choices,
    const QList<PdfStudent> &students, const std::function<void(int row)> &progress);

} // namespace korvel::exampapers
