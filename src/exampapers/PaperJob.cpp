/*
 * Turns the papers of a run into prepared sheets and sends such sheets to a printer as one PDF.
 * preparePapers has all documents converted first, then builds paper after paper against one
 * shared header layout and gathers problems as notices. printPapers takes the finished sheets,
 * writes them to a temporary PDF and hands that over with the side setting.
 */
#include "exampapers/PaperJob.h"

#include "documents/Library.h"
#include "exampapers/HeaderLayout.h"
#include "report/Output.h"
#include "report/Printers.h"
#include "report/Report.h"

#include <QDir>
#include <QTemporaryDir>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

namespace {

void addDocuments(const PaperSheet &sheet, QStringList &out)
{
    for (const auto &view : sheet.views) {
        if (!view.second.isEmpty() && !out.contains(view.second))
            out.append(view.second);
    }
}

report::Sides sidesFor(const report::PreparedReport &prepared)
{
    if (prepared.pages.isEmpty())
        return report::Sides::OneSided;
    const QSizeF paper = prepared.pages.first().setup.paperSize();
    // The first page decides for the whole job; a square page counts as portrait.
    return paper.width() > paper.height() ? report::Sides::TwoSidedShortEdge : report::Sides::TwoSidedLongEdge;
}

} // namespace

HeaderLayout runLayout(const QList<ExamPaper> &papers)
{
    HeaderLayout layout;
    for (const ExamPaper &paper : papers)
        layout.add(paper.header, paper.student);
    return layout;
}

QStringList documentsOf(const QList<ExamPaper> &papers)
{
    QStringList out;
    for (const ExamPaper &paper : papers) {
        addDocuments(paper.firstSheet, out);
        if (paper.secondSheet)
            addDocuments(*paper.secondSheet, out);
    }
    return out;
}

PaperSheets preparePapers(report::Report &report, const QString &templateFolder, const QList<ExamPaper> &papers,
    const HeaderLayout *runHeaders)
{
    PaperSheets out;
    out.prepared.documents = report.documents();
    out.notices = report.documents()->prepare(documentsOf(papers));
    // With a layout from the caller the walk over the papers is skipped. own has to live as long
    // as the loop, because layout may refer to it.
    const HeaderLayout own = runHeaders ? HeaderLayout() : runLayout(papers);
    const HeaderLayout &layout = runHeaders ? *runHeaders : own;
    for (const ExamPaper &paper : papers) {
        QList<report::PreparedPage> sheets;
        try {
            sheets = buildExamPaper(report, templateFolder, paper, &layout);
        } catch (const std::exception &error) {
            // Only a paper that brings its own failure text may be left out; any other failure
            // ends the whole build.
            if (paper.failureNotice.isEmpty())
                throw;
            out.notices.append(paper.failureNotice + u": "_s + QString::fromUtf8(error.what()));
            continue;
        }
        // An odd count is at least 1, so last() is valid: 3 pages become 4, while a paper without
        // pages gets nothing.
        if (sheets.size() % 2 == 1)
            sheets.append(report::PreparedPage{sheets.last().setup, {}});
        out.prepared.pages.append(std::move(sheets));
    }
    return out;
}

void printPapers(
    const report::PreparedReport &prepared, report::Printers &printers, const QString &printer, const QString &jobTitle)
{
    // The folder is deleted with its PDF when this function returns, so printPdf must be done with
    // the file by then.
    const QTemporaryDir folder(QDir::tempPath() + u"/korvel-kagit-XXXXXX"_s);
    if (!folder.isValid())
        throw std::runtime_error(
            u"Yazdırma için geçici klasör açılamadı: %1"_s.arg(folder.errorString()).toStdString());
    const QString pdf = folder.filePath(u"kagitlar.pdf"_s);
    report::exportPdf(prepared, pdf);
    printers.printPdf(pdf, printer, jobTitle, sidesFor(prepared));
}

} // namespace korvel::exampapers
