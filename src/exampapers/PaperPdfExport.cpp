#include "exampapers/PaperPdfExport.h"

#include "exampapers/ExamPaperPrint.h"
#include "exampapers/HallPapers.h"
#include "report/Report.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

namespace {

using report::HAlign;
using report::VAlign;

report::PageSetup exportPage()
{
    report::PageSetup setup;
    setup.marginsMm = {5, 5, 5, 5};
    return setup;
}

// Long names, halls and school names shrink to stay on their line.
constexpr qreal smallestSize = 7;

report::ReportObject &text(report::Band &band, const QRectF &box, const QString &value)
{
    return band.addText(box, value).setLineSpacing(2).shrinkToFit(smallestSize);
}

void addHeaderBlock(report::Band &band, const PdfExportChoices &choices, const PdfStudent &student,
    const QString &lessonLine, const QString &examLine)
{
    // One line each: a long name or hall shrinks (and only past the smallest
    // size is cut) rather than running over the row below, and the class and
    // the hall stop where the number and the seat begin.
    text(band, {0, 0, 200, 20}, student.name).setWordWrap(false);
    text(band, {0, 20, 100, 20}, u"Sınıfı: "_s + student.className).setWordWrap(false);
    text(band, {100, 20, 100, 20}, u"No: "_s + student.studentNumber).setWordWrap(false);
    // The hall has the whole row, so that a long hall name stays whole; the
    // seat moves beside the date.
    text(band, {0, 40, 200, 20}, u"Salon: "_s + choices.hall).setWordWrap(false);
    text(band, {0, 60, 120, 20}, u"Sınav Tarihi: "_s + choices.date).setWordWrap(false);
    text(band, {120, 60, 80, 20}, u"Yer No: "_s + student.seat).setWordWrap(false);
    for (const auto &[top, caption] : {std::pair{0, u"Aldığı Puan"_s}, std::pair{40, QString()}}) {
        text(band, {202, qreal(top), 60, 40}, caption)
            .setFrame(report::FrameLine::All)
            .setAlignment(HAlign::Center, VAlign::Center)
            .setFont(10);
    }
    text(band, {264, 0, 400, 20}, choices.schoolName)
        .setAlignment(HAlign::Center, VAlign::Center)
        .setFont(12)
        .setWordWrap(false);
    text(band, {264, 20, 400, 20}, choices.yearLine).setAlignment(HAlign::Center).setFont(11);
    text(band, {264, 40, 400, 20}, lessonLine).setAlignment(HAlign::Center).setFont(11);
    text(band, {264, 60, 400, 20}, examLine).setAlignment(HAlign::Center).setFont(11);
    band.addPicture({600, 0, 80, 80}, choices.logo, report::PictureFit::Stretch);
}

} // namespace

QString pdfExamLine(const QString &term, const QString &exam)
{
    return term + u' ' + exam + u" SORULARI"_s;
}

QList<ExamPaper> pdfPaperSources(
    const QuestionTree &tree, const PdfExportChoices &choices, const QList<PdfStudent> &students)
{
    const QString folder = tree.examFolder(choices.exam);
    QList<ExamPaper> out;
    for (const PdfStudent &student : students) {
        const QString code = classCode(student.className);
        ExamPaper paper;
        paper.source.className = student.className;
        paper.source.examNumber = choices.exam.examNumber;
        paper.source.hall = choices.hall;
        paper.source.folder = folder;
        paper.source.pages = {findQuestionPage(folder, code, 1, QuestionReader::PdfExport),
            findQuestionPage(folder, code, 2, QuestionReader::PdfExport)};
        paper.source.pageOneNames = pageNames(folder, student.className, QuestionReader::PdfExport);
        paper.firstSheet.views = {{u"nesne"_s, paper.source.pages[0]}, {u"nesne2"_s, paper.source.pages[1]}};
        out.append(std::move(paper));
    }
    return out;
}

void buildPaperPdf(report::Report &report, const QuestionTree &tree, const PdfExportChoices &choices,
    const QList<PdfStudent> &students, const std::function<void(int row)> &progress)
{
    report.clear();
    const QString folder = tree.examFolder(choices.exam);
    const QString examLine = pdfExamLine(choices.exam.term, choices.exam.exam);
    QHash<QString, std::pair<QString, QString>> pagesOfClass;
    for (const PdfStudent &student : students) {
        if (progress)
            progress(student.row);
        auto pages = pagesOfClass.find(student.className);
        if (pages == pagesOfClass.end()) {
            const QString code = classCode(student.className);
            pages = pagesOfClass.insert(student.className,
                {findQuestionPage(folder, code, 1, QuestionReader::PdfExport),
                    findQuestionPage(folder, code, 2, QuestionReader::PdfExport)});
        }
        const LessonRow *lesson = choices.lessons ? choices.lessons->rowOf(student.className) : nullptr;
        const QString lessonText = lesson ? lessonLine(lesson->lesson, choices.exam.term) : QString();

        report::Band &band = report.addPage(exportPage()).addTitleBand();
        addHeaderBlock(band, choices, student, lessonText, examLine);
        const auto &[page1, page2] = *pages;
        if (page1.isEmpty())
            continue;
        band.addDocumentView({0, 85, 750, 1000}, page1);
        if (!page2.isEmpty())
            report.addPage(exportPage()).addTitleBand().addDocumentView({0, 0, 750, 1100}, page2);
    }
}

} // namespace korvel::exampapers
