/*
 * Builds the exam papers of a student list directly in code and also lists the question pages they
 * use. buildPaperPdf first collects a lesson line per class, then has headerBoxes lay out the
 * header block once on a scratch band, and only then builds the pages, giving each first page
 * those boxes. Boxes and page objects are matched by position alone, so the scratch band and the
 * real pages must add their objects in the same order.
 */
#include "exampapers/PaperPdfExport.h"

#include "exampapers/ExamPaperPrint.h"
#include "exampapers/HallPapers.h"
#include "report/Report.h"
#include "report/TextGrowth.h"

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

// A long name, hall or school name wraps onto a second line (the block
// grows for the run's longest), then shrinks, never below this size.
constexpr qreal smallestSize = 7;

const QString nameObject = u"ogr_adi"_s;
const QString hallObject = u"salon"_s;
const QString schoolObject = u"okul_adi"_s;
const QString lessonObject = u"baslik2"_s;
// Starts 5 units under the header block, whose lowest row ends at 80. The scratch band and the
// real pages share it, so both begin from the same geometry.
const QRectF firstQuestionView(0, 85, 750, 1000);

// Returns the object held by the band, so callers can chain further settings or give it a name.
report::ReportObject &text(report::Band &band, const QRectF &box, const QString &value)
{
    return band.addText(box, value).setLineSpacing(2).shrinkToFit(smallestSize);
}

// Adds the same objects in the same order whatever the texts are, since empty values still get
// their text object. buildPaperPdf relies on this when it copies boxes by index; an object added
// only for some students would shift all boxes after it. The names set here are the keys under
// which headerBoxes passes the longest texts.
void addHeaderBlock(report::Band &band, const PdfExportChoices &choices, const PdfStudent &student,
    const QString &lessonLine, const QString &examLine)
{
    // The class and the hall stop where the number and the seat begin; the
    // hall has the whole row, the seat moves beside the date.
    text(band, {0, 0, 200, 20}, student.name).name = nameObject;
    text(band, {0, 20, 100, 20}, u"Sınıfı: "_s + student.className).setWordWrap(false);
    text(band, {100, 20, 100, 20}, u"No: "_s + student.studentNumber).setWordWrap(false);
    text(band, {0, 40, 200, 20}, u"Salon: "_s + choices.hall).name = hallObject;
    text(band, {0, 60, 120, 20}, u"Sınav Tarihi: "_s + choices.date).setWordWrap(false);
    text(band, {120, 60, 80, 20}, u"Yer No: "_s + student.seat).setWordWrap(false);
    // Two stacked score boxes: the upper one from 0 to 40 with the caption, the lower one from 40
    // to 80 left empty for writing.
    for (const auto &[top, caption] : {std::pair{0, u"Aldığı Puan"_s}, std::pair{40, QString()}}) {
        text(band, {202, qreal(top), 60, 40}, caption)
            .setFrame(report::FrameLine::All)
            .setAlignment(HAlign::Center, VAlign::Center)
            .setFont(10);
    }
    // The header lines stop short of the logo.
    text(band, {264, 0, 332, 20}, choices.schoolName).setAlignment(HAlign::Center, VAlign::Center).setFont(12).name
        = schoolObject;
    text(band, {264, 20, 332, 20}, choices.yearLine).setAlignment(HAlign::Center).setFont(11);
    text(band, {264, 40, 332, 20}, lessonLine).setAlignment(HAlign::Center).setFont(11).name = lessonObject;
    text(band, {264, 60, 332, 20}, examLine).setAlignment(HAlign::Center).setFont(11);
    band.addPicture({600, 0, 80, 80}, choices.logo, report::PictureFit::Stretch);
}

// The boxes of the header block and the first question view, laid out once
// for the longest texts of the run.
QList<QRectF> headerBoxes(const PdfExportChoices &choices, const QList<PdfStudent> &students,
    const QHash<QString, QString> &lessonLines, const QString &examLine)
{
    // Student and lesson line stay empty here, because their real texts reach growForTexts through
    // the lists below. The question view is added last, the same place it has on a real page.
    report::Band scratch(report::BandKind::Title, 0);
    addHeaderBlock(scratch, choices, {}, {}, examLine);
    scratch.addDocumentView(firstQuestionView);
    // The texts must carry the same prefix as in addHeaderBlock ("Salon: "), or the measured text
    // would be shorter than the printed one.
    QHash<QString, QStringList> texts{{hallObject, {u"Salon: "_s + choices.hall}}, {schoolObject, {choices.schoolName}},
        {lessonObject, lessonLines.values()}};
    for (const PdfStudent &student : students)
        texts[nameObject].append(student.name);
    report::growForTexts(scratch, texts);
    QList<QRectF> boxes;
    for (const report::ReportObject &object : scratch.objects())
        boxes.append(object.box);
    return boxes;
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
    // One paper per student, so classmates repeat the same paths; documentsOf later keeps each
    // path once and drops the empty ones of missing pages.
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
    // Throws when a term, exam or exam number cannot be a folder name; the report is already empty
    // by then.
    const QString folder = tree.examFolder(choices.exam);
    const QString examLine = pdfExamLine(choices.exam.term, choices.exam.exam);
    // Keeps the two paths per class, so 30 students of 9/A cost one search of the folder instead
    // of 30.
    QHash<QString, std::pair<QString, QString>> pagesOfClass;
    QHash<QString, QString> lessonLines;
    // Has to be complete before headerBoxes runs, which needs the lesson lines of all classes. A
    // class without a lesson row, or a missing table, gives an empty line.
    for (const PdfStudent &student : students) {
        const LessonRow *lesson = choices.lessons ? choices.lessons->rowOf(student.className) : nullptr;
        lessonLines.insert(student.className, lesson ? lessonLine(lesson->lesson, choices.exam.term) : QString());
    }
    const QList<QRectF> boxes = headerBoxes(choices, students, lessonLines, examLine);
    for (const PdfStudent &student : students) {
        // The callback may be unset. It gets the row in the window's list, which need not be the
        // index in students.
        if (progress)
            progress(student.row);
        auto pages = pagesOfClass.find(student.className);
        if (pages == pagesOfClass.end()) {
            const QString code = classCode(student.className);
            pages = pagesOfClass.insert(student.className,
                {findQuestionPage(folder, code, 1, QuestionReader::PdfExport),
                    findQuestionPage(folder, code, 2, QuestionReader::PdfExport)});
        }
        report::Band &band = report.addPage(exportPage()).addTitleBand();
        addHeaderBlock(band, choices, student, lessonLines.value(student.className), examLine);
        const auto &[page1, page2] = *pages;
        if (!page1.isEmpty())
            band.addDocumentView(firstQuestionView, page1);
        // Without page 1 the band lacks the question view and so has one object fewer than boxes;
        // the first limit ends the loop there and the last box stays unused.
        for (qsizetype i = 0; i < qsizetype(band.objects().size()) && i < boxes.size(); ++i)
            band.objects()[i].box = boxes[i];
        // The student keeps the page with the header block, but a page 2 without a page 1 is not
        // printed.
        if (page1.isEmpty())
            continue;
        if (!page2.isEmpty())
            report.addPage(exportPage()).addTitleBand().addDocumentView({0, 0, 750, 1100}, page2);
    }
}

} // namespace korvel::exampapers
