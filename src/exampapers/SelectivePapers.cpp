/*
 * Builds the exam papers for chosen seats of one hall. For a seat, selectivePapers finds the
 * class's question pages, lets paperDesign spread them over sheets, then adds the student's row
 * from the distribution and a header made from the class's lesson row. The page cache and the
 * PageFiller are shared by the seats of one call, and the filler's notices are handed over with
 * the batch at the end.
 */
#include "exampapers/SelectivePapers.h"

#include "distribution/DistributionRows.h"
#include "registry/ClassName.h"

#include <QDir>
#include <QHash>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

namespace {

// Orientations are compared as text; whatever differs from this one is laid out as portrait.
const QString landscape = u"Yatay"_s;

QString seatKey(const QString &studentNumber, int seat)
{
    // The line break keeps the parts apart: number 12 with seat 3 and number 1 with seat 23 would
    // otherwise both give 123.
    return studentNumber + u'\n' + QString::number(seat);
}

QString failureNotice(const SeatToPrint &seat)
{
    return u"Bir Sorun olmalı ama nerde\n%1 sınıfından %2 numaralı öğrencinin (Yer No %3) kağıdı hazırlanamadı"_s.arg(
        seat.className, seat.studentNumber, QString::number(seat.seat));
}

} // namespace

QString orientationOfClass(const QString &className, const std::array<QString, 4> &orientations)
{
    const int grade = registry::gradeOf(className);
    // Grade 10 takes index 10 - 9 = 1. The index is not checked, so gradeOf has to give 0 or one
    // of four consecutive grades.
    return grade == 0 ? orientationItems().first() : orientations[grade - registry::schoolGrades.front()];
}

PaperHeader headerOfClass(const PaperHeader &common, const QString &term, const LessonRow *row)
{
    PaperHeader header = common;
    // The three fields are set even without a row, so that nothing left in the common header is
    // printed for a class that has no lesson.
    header.lessonLine = row ? lessonLine(row->lesson, term) : QString();
    header.examLine = row ? row->exam + u" SORULARI"_s : QString();
    header.duration = row ? row->duration : QString();
    return header;
}

ExamPaper paperDesign(const std::array<QString, 4> &pages, const QString &orientation, const QString &headerSide,
    const QString &paper, PageFiller &filler)
{
    ExamPaper design;
    // Landscape is decided before the paper size, so a landscape class on A3 paper still gets this
    // sheet and not the booklet.
    if (orientation == landscape) {
        design.firstSheet = {firstSheetTemplate(orientation, headerSide),
            {{u"nesne"_s, filler.orBlank(pages[0])}, {u"nesne1"_s, filler.orBlank(pages[1])},
                {u"nesne2"_s, filler.orBlank(pages[2])}, {u"nesne3"_s, filler.orBlank(pages[3])}}};
        return design;
    }
    if (paper == bookletPaper) {
        // The views do not follow the page order here: page 2 goes to nesne3, page 3 to nesne4 and
        // page 4 to nesne2.
        design.firstSheet = {bookletTemplate,
            {{u"nesne"_s, filler.orBlank(pages[0])}, {u"nesne3"_s, filler.orBlank(pages[1])},
                {u"nesne4"_s, filler.orBlank(pages[2])}, {u"nesne2"_s, filler.orBlank(pages[3])}}};
        return design;
    }
    if (!pages[1].isEmpty())
        design.firstSheet = {firstSheetTemplate(orientation, headerSide),
            {{u"nesne"_s, filler.orBlank(pages[0])}, {u"nesne2"_s, pages[1]}}};
    else
        design.firstSheet = {oneSidedTemplate, {{u"nesne"_s, filler.orBlank(pages[0])}}};
    // This does not depend on page 2: with pages 1 and 3 alone, a one-sided first sheet is
    // followed by a second sheet whose back is blank.
    if (!pages[2].isEmpty())
        design.secondSheet
            = PaperSheet{secondSheetTemplate, {{u"nesne"_s, pages[2]}, {u"nesne2"_s, filler.orBlank(pages[3])}}};
    return design;
}

PaperBatch selectivePapers(store::Store &store, const QuestionTree &tree, const SelectiveChoices &choices,
    const QString &hall, const QList<SeatToPrint> &seats)
{
    const store::Rows rows = distribution::hallRows(store, choices.distribution, hall);
    QHash<QString, int> rowOfSeat;
    // If a number and seat pair occurs twice, the later row replaces the earlier one.
    for (int row = 0; row < rows.recordCount(); ++row)
        rowOfSeat.insert(
            seatKey(rows.textAt(row, u"ogr_no"_s), int(rows.at(row, rows.columnIndex(u"yer_no"_s)).toLongLong())), row);

    PageFiller filler(tree);
    QHash<QString, std::array<QString, 4>> pagesFound;
    PaperBatch batch;
    for (const SeatToPrint &seat : seats) {
        ExamChoice exam = choices.exam;
        // Set before the folder is looked up, because the exam number is part of the choice the
        // folder is found by.
        if (!seat.examNumber.isEmpty())
            exam.examNumber = seat.examNumber;
        const bool groupB = choices.groupB && seat.seat % 2 != 0;
        const QString folder = tree.examFolder(exam);
        // Looks the pages up once per class, exam number and reader, so classmates share one
        // search. The result is returned as a copy, which stays valid when a later insert
        // rearranges the hash.
        const auto pagesOf = [&](QuestionReader reader) {
            const QString key = seat.className + u'\n' + exam.examNumber + u'\n' + QString::number(int(reader));
            auto found = pagesFound.find(key);
            if (found == pagesFound.end())
                found = pagesFound.insert(key, findQuestionPages(folder, classCode(seat.className), reader));
            return *found;
        };
        PaperSource source{seat.className, exam.examNumber, hall, folder, pagesOf(QuestionReader::Selective),
            pageNames(folder, seat.className, QuestionReader::Selective), GroupPages::NotAsked, {}};
        // With group B on, seat 7 gets here and seat 8 keeps the ordinary pages. Page 1 alone
        // decides whether the class has group-B questions of its own.
        if (groupB) {
            // A class without group-B questions gives its odd seats the
            // ordinary ones rather than a paper without questions.
            const std::array<QString, 4> own = pagesOf(QuestionReader::SelectiveGroupB);
            source.group = own[0].isEmpty() ? GroupPages::Ordinary : GroupPages::Own;
            source.groupPageOneName
                = QDir(folder).filePath(filedDocumentName(classCode(seat.className), u"1"_s, u"B"_s));
            if (!own[0].isEmpty())
                source.pages = own;
        }

        const LessonRow *lesson = choices.lessons ? choices.lessons->rowOf(seat.className) : nullptr;
        const QString orientation = orientationOfClass(seat.className, choices.orientations);
        ExamPaper paper
            = paperDesign(source.pages, orientation, choices.headerSide, lesson ? lesson->paper : QString(), filler);
        const int row = rowOfSeat.value(seatKey(seat.studentNumber, seat.seat), -1);
        // A seat that is not in the distribution still gets a paper, with the student data left at
        // its defaults.
        if (row >= 0)
            paper.student = rowOf(rows, row);
        paper.header = headerOfClass(choices.header, choices.exam.term, lesson);
        if (orientation == landscape)
            paper.failureNotice = failureNotice(seat);
        // Moved last, since paperDesign reads the pages from it above.
        paper.source = std::move(source);
        batch.papers.append(std::move(paper));
    }
    batch.notices = filler.notices();
    return batch;
}

} // namespace korvel::exampapers
