/*
 * Holds two benchmark jobs that lay out exam papers from the already distributed school, each with
 * a floor that writes the same kind of sheets through QPdfWriter. Both work from Selective, which
 * gathers the question documents, lesson rows and print choices out of a ScratchStore copy. Store
 * and Selective are built before the clock starts, while the Report and its Library are made
 * inside the timed part of runJob. The floors prepare their sheets untimed, so their figure holds
 * only the writing.
 */
#include "Job.h"
#include "PdfFloor.h"
#include "QuestionDocumentSet.h"
#include "SchoolData.h"
#include "ScratchStore.h"
#include "Stopwatch.h"
#include "distribution/DistributionRows.h"
#include "documents/Library.h"
#include "exampapers/PaperJob.h"
#include "exampapers/PaperPdfExport.h"
#include "exampapers/PrinterRotation.h"
#include "exampapers/SelectiveExamPapers.h"
#include "exampapers/SelectivePapers.h"
#include "prints/SchoolYear.h"
#include "report/Printers.h"
#include "report/Report.h"
#include "store/SchoolName.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

// The same count that PaperRunJobs passes, so jobs with the same work folder share one
// questions-80-v1 folder instead of making the documents twice.
constexpr int teacherDocumentCount = 80;
// An upper limit for hallOf30, and the number shown in the job's title.
constexpr int pdfHallSize = 30;

QString templateFolder()
{
    return QCoreApplication::applicationDirPath();
}

// Printers that take each job as it is, as CUPS would, and keep who got it.
class CountingPrinters final : public report::Printers
{
public:
    QList<report::PrinterInfo> installed() const override
    {
        return {{u"Yazıcı 1"_s, true}, {u"Yazıcı 2"_s, false}, {u"Yazıcı 3"_s, false}};
    }
    QString defaultPrinter() const override { return u"Yazıcı 1"_s; }
    // Adds to totals that last as long as the object. runJob makes a new CountingPrinters for each
    // run, so they start from zero there.
    void printPdf(const QString &pdfPath, const QString &printer, const QString &, report::Sides) override
    {
        bytes += QFileInfo(pdfPath).size();
        jobs.append(printer);
    }

    QStringList jobs;
    qint64 bytes = 0;
};

// What both jobs need to lay out papers. choices.lessons points at the lessons member of the same
// object, so a copied or moved Selective would still point into the one it came from; the jobs
// keep it as a local and pass it by reference.
struct Selective
{
    QuestionDocumentSet set;
    exampapers::LessonRows lessons;
    exampapers::SelectiveChoices choices;

    Selective(store::Store &store, const QString &workFolder)
        : set(QuestionDocumentSet::prepare(
            workFolder, distribution::classesOf(store, benchDistributionName()), teacherDocumentCount))
    {
        const QStringList classes = distribution::classesOf(store, benchDistributionName());
        // One lesson row setting for all classes, so every class in the distribution sits the same
        // lesson.
        lessons.add(classes, u"MATEMATİK"_s, u"A4"_s, u"I.  YAZILI"_s, u"40 dk"_s);
        choices.distribution = benchDistributionName();
        choices.exam = {u"I. DÖNEM"_s, u"I.  YAZILI"_s, u"1"_s};
        // A fixed day, like the fixed header date below, keeps the sheets the same whenever the
        // bench is run.
        choices.header.yearLine = prints::yearLine(prints::schoolYearLabel(QDate(2026, 12, 21)));
        choices.header.schoolName = store::schoolName(store);
        choices.header.date = u"21.12.2026"_s;
        choices.orientations = {u"Dikey"_s, u"Dikey"_s, u"Dikey"_s, u"Dikey"_s};
        choices.headerSide = u"Sol"_s;
        choices.lessons = &lessons;
    }

    // Each call gives a new Library over the same cache folder: two Reports share the converted
    // files on disk, but not a Library object.
    std::shared_ptr<documents::Library> library() const
    {
        return std::make_shared<documents::Library>(documents::Converter(set.cacheFolder));
    }
};

// The ticked rows of "Bütün Salonlar Bütün Öğrenciler": every seat but the empty ones.
QList<exampapers::SeatToPrint> seatsOf(store::Store &store, const QString &hall)
{
    // A selection of its own for each call, so that seats shown for one hall cannot carry over
    // into the next.
    exampapers::SelectiveSelection selection;
    selection.showHall(exampapers::selectiveRows(distribution::hallSeats(store, benchDistributionName(), hall)));
    return exampapers::selectForRun(selection, exampapers::SelectiveRun::AllHalls, {});
}

// "Bütün Salonlar Bütün Öğrenciler" of the whole school over three printers,
// each hall one job, with the question documents converted beforehand. The
// floor writes the same sheets with QPdfWriter and places the same documents
// as shared form objects.
class SelectiveAllHallsJob : public Job
{
public:
    QString key() const override { return u"selective-all-halls"_s; }
    QString title() const override { return u"selective papers, all halls, 3 printers"_s; }
    QString floorTitle() const override { return u"QPdfWriter + shared forms"_s; }
    Target target() const override { return {Target::Kind::FloorRatio, 1.5}; }

    double runJob(const SchoolData &data) override
    {
        ScratchStore scratch(data.distributed, data.workFolder);
        const Selective selective(scratch.store(), data.workFolder);
        CountingPrinters printers;
        return secondsOf([&] {
            // One Report serves all halls of the run, so making it and its Library is paid for
            // once within the measured time.
            report::Report work(selective.library());
            const exampapers::QuestionTree tree(selective.set.dataFolder);
            // The three flags go with the three entries of installed(), since next() is used as an
            // index into that list. A change in the number of printers has to be made in both
            // places.
            exampapers::PrinterRotation rotation({true, true, true});
            const QList<report::PrinterInfo> lines = printers.installed();
            for (const QString &hall :
                distribution::hallsOf(scratch.store(), benchDistributionName(), distribution::ListOrder::AsStored)) {
                const exampapers::PaperBatch batch = exampapers::selectivePapers(
                    scratch.store(), tree, selective.choices, hall, seatsOf(scratch.store(), hall));
                const exampapers::PaperSheets sheets = exampapers::preparePapers(work, templateFolder(), batch.papers);
                exampapers::printPapers(sheets.prepared, printers, lines[rotation.next()].name, hall);
            }
        });
    }

    double runFloor(const SchoolData &data) override
    {
        // The sheets are made on the first run and kept, so later runs go straight to the writing.
        // They belong to the school of that first call; an object is therefore good for one school
        // only.
        if (m_halls.isEmpty())
            prepareFloor(data);
        // Made before the timed call and removed after it, so neither counts.
        const QTemporaryDir out(QDir(data.workFolder).filePath(u"pdf-XXXXXX"_s));
        return secondsOf([&] { writePaperFloor(m_halls, out.path()); });
    }

private:
    // Goes through the halls as runJob does, but keeps the sheets instead of printing them. Store,
    // Report and Library are gone when this returns, so m_halls must hold all that writePaperFloor
    // needs. The sheets of the whole school are in memory at once.
    void prepareFloor(const SchoolData &data)
    {
        ScratchStore scratch(data.distributed, data.workFolder);
        const Selective selective(scratch.store(), data.workFolder);
        report::Report work(selective.library());
        const exampapers::QuestionTree tree(selective.set.dataFolder);
        for (const QString &hall :
            distribution::hallsOf(scratch.store(), benchDistributionName(), distribution::ListOrder::AsStored)) {
            const exampapers::PaperBatch batch = exampapers::selectivePapers(
                scratch.store(), tree, selective.choices, hall, seatsOf(scratch.store(), hall));
            m_halls.append(paperSheets(
                exampapers::preparePapers(work, templateFolder(), batch.papers).prepared, *work.documents()));
        }
    }

    QList<PaperSheets> m_halls;
};

// "Pdf Çıkart" of one hall of 30 into the preview's prepared sheets, the
// documents converted beforehand. Floor: the same sheets written with QPdfWriter.
class PdfExportHallJob : public Job
{
public:
    QString key() const override { return u"selective-pdf-hall"_s; }
    QString title() const override { return u"Pdf Çıkart, hall of %1"_s.arg(pdfHallSize); }
    QString floorTitle() const override { return u"QPdfWriter, same sheets"_s; }
    Target target() const override { return {Target::Kind::Seconds, 1.0}; }

    double runJob(const SchoolData &data) override
    {
        ScratchStore scratch(data.distributed, data.workFolder);
        const Selective selective(scratch.store(), data.workFolder);
        const QList<exampapers::PdfStudent> students = hallOf30(scratch.store());
        // An untimed build on a Report and Library of its own, thrown away afterwards, so that
        // first-use costs in this process do not fall on the measured one.
        report::Report warm(selective.library());
        build(warm, selective, students);
        return secondsOf([&] {
            report::Report work(selective.library());
            build(work, selective, students);
        });
    }

    double runFloor(const SchoolData &data) override
    {
        ScratchStore scratch(data.distributed, data.workFolder);
        const Selective selective(scratch.store(), data.workFolder);
        report::Report work(selective.library());
        // build() ends with the prepared sheets in the Report, which the timed call below only has
        // to draw.
        build(work, selective, hallOf30(scratch.store()));
        const QTemporaryDir out(QDir(data.workFolder).filePath(u"pdf-XXXXXX"_s));
        return secondsOf([&] { drawWithPdfWriter(work.prepared(), out.filePath(u"salon.pdf"_s)); });
    }

private:
    // Takes seats hall by hall in stored order until there are 30. With halls of 24 and 36 seats,
    // that is all 24 of the first and 6 of the second. The first value of each student is the row
    // within its own hall, so it starts again at 0 with the second hall. A school with fewer seats
    // gives a shorter list.
    static QList<exampapers::PdfStudent> hallOf30(store::Store &store)
    {
        QList<exampapers::PdfStudent> students;
        for (const QString &hall :
            distribution::hallsOf(store, benchDistributionName(), distribution::ListOrder::AsStored)) {
            const store::Rows rows = distribution::hallSeats(store, benchDistributionName(), hall);
            for (int i = 0; i < rows.recordCount() && students.size() < pdfHallSize; ++i) {
                students.append({i, rows.textAt(i, u"ogr_adi"_s), rows.textAt(i, u"sinif"_s),
                    rows.textAt(i, u"ogr_no"_s), rows.textAt(i, u"yer_no"_s)});
            }
            // The inner loop stops by itself at the limit; this saves reading the remaining halls
            // from the store.
            if (students.size() >= pdfHallSize)
                break;
        }
        return students;
    }

    // Fills the given Report and prepares it, for the warm-up, the measured run and the floor
    // alike, so all three have the same sheets. choices only points at the lesson rows, so
    // selective must live through the call.
    static void build(report::Report &work, const Selective &selective, const QList<exampapers::PdfStudent> &students)
    {
        exampapers::PdfExportChoices choices;
        choices.hall = u"Salon"_s;
        choices.date = selective.choices.header.date;
        choices.schoolName = selective.choices.header.schoolName;
        choices.yearLine = selective.choices.header.yearLine;
        choices.exam = selective.choices.exam;
        choices.lessons = &selective.lessons;
        exampapers::buildPaperPdf(work, exampapers::QuestionTree(selective.set.dataFolder), choices, students, {});
        // runFloor reads work.prepared() right after build(), so the preparing has to happen here;
        // in runJob it is part of the measured time.
        work.prepare(report::Preparation::Afresh);
    }
};

} // namespace

std::vector<std::unique_ptr<Job>> selectiveJobs()
{
    std::vector<std::unique_ptr<Job>> jobs;
    jobs.push_back(std::make_unique<SelectiveAllHallsJob>());
    jobs.push_back(std::make_unique<PdfExportHallJob>());
    return jobs;
}

} // namespace korvel::bench
