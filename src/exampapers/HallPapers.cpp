/*
 * Turns the seat rows of one hall into exam papers, one per row and in row order. For each row,
 * hallPapers finds the question pages of the student's class, chooses the lesson by the class's
 * grade and sets up one or two sheets. A single PageFiller serves the whole hall and records
 * whether a replacement was needed but unavailable, so its notices are read after the last row.
 */
#include "exampapers/HallPapers.h"

#include "distribution/DistributionRows.h"
#include "registry/ClassName.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

// The columns are kept as they are, so column names and positions work on the single row just as
// on the full result.
store::Rows rowOf(const store::Rows &rows, int row)
{
    QVariantList values;
    for (int column = 0; column < rows.columns().size(); ++column)
        values.append(rows.at(row, column));
    return store::Rows(rows.columns(), {values});
}

// Whether the blank document exists is checked once here; orBlank relies on that answer for the
// rest of the run.
PageFiller::PageFiller(const QuestionTree &tree)
    : m_blank(tree.blankDocument())
    , m_blankExists(QFileInfo(m_blank).isFile())
{
}

QString PageFiller::orBlank(const QString &page)
{
    if (!page.isEmpty())
        return page;
    if (m_blankExists)
        return m_blank;
    // Reached only when a page is missing and the blank document is too, so a hall with all its
    // pages gives no notice even without a blank document.
    m_blankMissed = true;
    return {};
}

QStringList PageFiller::notices() const
{
    if (!m_blankMissed)
        return {};
    return {u"Boş sayfa belgesi \"%1\" bulunamadı; eksik soru sayfalarının yeri boş bırakılacak."_s.arg(
        QDir::toNativeSeparators(m_blank))};
}

QStringList pageNames(const QString &folder, const QString &className, QuestionReader reader)
{
    QStringList out;
    for (const QString &name : questionDocumentNames(classCode(className), 1, reader))
        out.append(QDir(folder).filePath(name));
    return out;
}

QString lessonOfClass(const QString &className, const std::array<QString, 4> &lessons)
{
    const int grade = registry::gradeOf(className);
    // The grade is turned into an index by its distance from the first school grade: if that is 9,
    // grade 11 gives 2, the third lesson. Grades must lie within four of the first to stay inside
    // the array.
    return lessons[grade == 0 ? 0 : grade - registry::schoolGrades.front()];
}

PaperBatch hallPapers(
    store::Store &store, const QuestionTree &tree, const HallPrintChoices &choices, const QString &hall)
{
    const QString folder = tree.examFolder(choices.exam);
    const QString firstTemplate = firstSheetTemplate(orientationItems().first(), headerSideItems().first());
    const store::Rows rows = distribution::hallRows(store, choices.distribution, hall);
    const int classColumn = rows.columnIndex(u"sinif"_s);

    PageFiller filler(tree);
    QHash<QString, std::array<QString, 4>> pagesOfClass;
    PaperBatch batch;
    for (int row = 0; row < rows.recordCount(); ++row) {
        const QString className = rows.textAt(row, classColumn);
        // Students of one class share their pages, so the folder is searched once per class and
        // the result kept for the later rows.
        auto found = pagesOfClass.find(className);
        if (found == pagesOfClass.end())
            found = pagesOfClass.insert(
                className, findQuestionPages(folder, classCode(className), QuestionReader::HallPrint));
        const std::array<QString, 4> &pages = *found;

        ExamPaper paper;
        paper.student = rowOf(rows, row);
        paper.header = choices.header;
        paper.header.lessonLine = lessonLine(lessonOfClass(className, choices.lessons), choices.exam.term);
        paper.source = {className, choices.exam.examNumber, hall, folder, pages,
            pageNames(folder, className, QuestionReader::HallPrint), GroupPages::NotAsked, {}};
        paper.firstSheet
            = {firstTemplate, {{u"nesne"_s, filler.orBlank(pages[0])}, {u"nesne2"_s, filler.orBlank(pages[1])}}};
        // Page 3 alone decides on the second sheet. With pages 1 and 3 found, the first sheet
        // shows page 1 and the blank document, the second page 3 and the blank document.
        if (!pages[2].isEmpty())
            paper.secondSheet
                = PaperSheet{secondSheetTemplate, {{u"nesne"_s, pages[2]}, {u"nesne2"_s, filler.orBlank(pages[3])}}};
        batch.papers.append(std::move(paper));
    }
    batch.notices = filler.notices();
    return batch;
}

} // namespace korvel::exampapers
