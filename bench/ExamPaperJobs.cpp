/*
 * Times two stages of exam paper printing, the sheets of each hall exported to PDF and the
 * teachers' documents converted to PDF, each against a leaner floor. Both jobs start from a
 * QuestionDocumentSet made for the classes of the benchmark distribution: its cache and data
 * folders feed the paper run, its teacher documents feed the conversion. Setup is done before
 * secondsOf is entered, so the returned seconds cover the lambda alone. A conversion that fails
 * throws instead of giving a time.
 */
#include "Job.h"
#include "PdfFloor.h"
#include "QuestionDocumentSet.h"
#include "SchoolData.h"
#include "ScratchStore.h"
#include "Stopwatch.h"
#include "distribution/DistributionRows.h"
#include "documents/Converter.h"
#include "documents/Library.h"
#include "exampapers/HallPapers.h"
#include "exampapers/PaperJob.h"
#include "prints/SchoolYear.h"
#include "report/Output.h"
#include "report/PdfPlacement.h"
#include "report/Report.h"
#include "store/SchoolName.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

constexpr int teacherDocumentCount = 80;

// The scratch store is needed just to look up the classes and is gone on return, so callers open
// one of their own for the measured work. Both jobs call this outside their timed part.
QuestionDocumentSet questionSet(const SchoolData &data)
{
    ScratchStore scratch(data.distributed, data.workFolder);
    return QuestionDocumentSet::prepare(
        data.workFolder, distribution::classesOf(scratch.store(), benchDistributionName()), teacherDocumentCount);
}

// Fixed choices, with a fixed date instead of today's, so that runs on different days print the
// same papers. Only the school name comes from the store. The exam text "I.  YAZILI" has two
// spaces and stands the same way in the exam and in the header line.
exampapers::HallPrintChoices hallChoices(store::Store &store)
{
    exampapers::HallPrintChoices choices;
    choices.distribution = benchDistributionName();
    choices.exam = {u"I. DÖNEM"_s, u"I.  YAZILI"_s, u"1"_s};
    choices.lessons = {u"MATEMATİK"_s, u"FİZİK"_s, u"KİMYA"_s, u"TARİH"_s};
    choices.header.yearLine = prints::yearLine(prints::schoolYearLabel(QDate(2026, 12, 21)));
    choices.header.schoolName = store::schoolName(store);
    choices.header.examLine = exampapers::examLine(u"I.  YAZILI"_s);
    choices.header.date = u"21.12.2026"_s;
    return choices;
}

// Every hall's exam papers written to a PDF of its own, as each hall is one
// print job, with the question documents converted beforehand. The floor
// writes the same sheets with QPdfWriter and places the same documents as
// shared form objects, with no report engine and no store in between.
class ExamPaperJob : public Job
{
public:
    QString key() const override { return u"exam-papers"_s; }
    QString title() const override { return u"exam papers"_s; }
    QString floorTitle() const override { return u"QPdfWriter + shared forms"_s; }
    Target target() const override { return {Target::Kind::FloorRatio, 1.5}; }

    double runJob(const SchoolData &data) override
    {
        const QuestionDocumentSet set = questionSet(data);
        ScratchStore scratch(data.distributed, data.workFolder);
        const QTemporaryDir out(QDir(data.workFolder).filePath(u"pdf-XXXXXX"_s));
        // The report, the question tree, the choices and the hall list are made inside the lambda,
        // so their cost counts once per run. One report with its document library serves all
        // halls, while batch and sheets live for a single hall.
        return secondsOf([&] {
            report::Report work(std::make_shared<documents::Library>(documents::Converter(set.cacheFolder)));
            const exampapers::QuestionTree tree(set.dataFolder);
            const exampapers::HallPrintChoices choices = hallChoices(scratch.store());
            const QStringList halls
                = distribution::hallsOf(scratch.store(), choices.distribution, distribution::ListOrder::AsStored);
            for (qsizetype i = 0; i < halls.size(); ++i) {
                const exampapers::PaperBatch batch = exampapers::hallPapers(scratch.store(), tree, choices, halls[i]);
                const exampapers::PaperSheets sheets = exampapers::preparePapers(work, templateFolder(), batch.papers);
                // Files are named by the hall's index, so the characters of a hall's name don't
                // matter to the file system and two halls can't share a file.
                report::exportPdf(sheets.prepared, out.filePath(u"%1.pdf"_s.arg(i)));
            }
        });
    }

    double runFloor(const SchoolData &data) override
    {
        // The sheets are prepared on the first floor run, before the clock starts, and kept for
        // later ones. The floor's time is therefore writing alone, and one job object goes with
        // one school.
        if (m_halls.isEmpty())
            prepareFloor(data);
        const QTemporaryDir out(QDir(data.workFolder).filePath(u"pdf-XXXXXX"_s));
        return secondsOf([&] { writePaperFloor(m_halls, out.path()); });
    }

private:
    static QString templateFolder() { return QCoreApplication::applicationDirPath(); }

    // Takes the same path as the job, with the same choices, hall order and preparePapers call,
    // but turns the prepared result into PaperSheets instead of exporting it. A change to the
    // steps in runJob has to be made here too, or the two would no longer write the same sheets.
    void prepareFloor(const SchoolData &data)
    {
        const QuestionDocumentSet set = questionSet(data);
        ScratchStore scratch(data.distributed, data.workFolder);
        report::Report work(std::make_shared<documents::Library>(documents::Converter(set.cacheFolder)));
        const exampapers::QuestionTree tree(set.dataFolder);
        const exampapers::HallPrintChoices choices = hallChoices(scratch.store());
        for (const QString &hall :
            distribution::hallsOf(scratch.store(), choices.distribution, distribution::ListOrder::AsStored)) {
            const auto papers = exampapers::hallPapers(scratch.store(), tree, choices, hall).papers;
            m_halls.append(
                paperSheets(exampapers::preparePapers(work, templateFolder(), papers).prepared, *work.documents()));
        }
    }

    // One entry per hall, in the order of hallsOf; empty until the first floor run.
    QList<PaperSheets> m_halls;
};

// The 80 teacher documents converted in one call into an empty cache. The
// private LibreOffice profile is made before the first run, so no run is
// charged for it; the floor is one soffice call on the same files.
class QuestionConversionJob : public Job
{
public:
    QString key() const override { return u"question-conversion"_s; }
    QString title() const override { return u"%1 documents, 1 call"_s.arg(teacherDocumentCount); }
    QString floorTitle() const override { return u"soffice --convert-to pdf"_s; }
    Target target() const override { return {Target::Kind::FloorRatio, 1.5}; }

    double runJob(const SchoolData &data) override
    {
        const QuestionDocumentSet set = questionSet(data);
        const QString cache = QDir(data.workFolder).filePath(u"conversion-cache"_s);
        // Converting a single document is enough to have the profile made. The folder name must be
        // the one the converter uses, since its presence decides whether this warm-up is skipped.
        if (!QFileInfo::exists(QDir(cache).filePath(u"libreoffice-profili"_s)))
            documents::Converter(cache).convert({set.teacherDocuments.first()});
        // The warm-up and earlier runs leave PDFs in this folder. They go before the timed call,
        // so that it has all 80 documents to convert, and the converter to be timed is created
        // after that.
        removePdfs(cache);
        documents::Converter converter(cache);
        QList<documents::ConversionError> errors;
        // The errors are kept outside the lambda and looked at after the clock has stopped; one
        // failed document is enough to discard the run.
        const double seconds = secondsOf([&] { errors = converter.convert(set.teacherDocuments); });
        if (!errors.isEmpty())
            throw std::runtime_error(errors.first().message.toStdString());
        return seconds;
    }

    double runFloor(const SchoolData &data) override
    {
        const QuestionDocumentSet set = questionSet(data);
        const QString folder = QDir(data.workFolder).filePath(u"conversion-floor"_s);
        const QString profile = QDir(folder).filePath(u"profil"_s);
        // The same warm-up as in runJob, with a profile and output folder of its own, so job and
        // floor don't find each other's files.
        if (!QFileInfo::exists(profile))
            convertWithOffice(profile, folder, {set.teacherDocuments.first()});
        removePdfs(folder);
        return secondsOf([&] { convertWithOffice(profile, folder, set.teacherDocuments); });
    }

private:
    // Removes PDFs directly in the folder and doesn't descend, so the LibreOffice profile in a
    // subfolder survives and needn't be made again.
    static void removePdfs(const QString &folder)
    {
        QDir dir(folder);
        for (const QString &pdf : dir.entryList({u"*.pdf"_s}, QDir::Files))
            dir.remove(pdf);
    }

    // Runs soffice once for the whole list, with the files as the last arguments. The profile is
    // passed as a file URL, the form UserInstallation expects.
    static void convertWithOffice(const QString &profile, const QString &outFolder, const QStringList &files)
    {
        QProcess office;
        office.start(QStandardPaths::findExecutable(u"soffice"_s),
            QStringList{u"--headless"_s, u"--norestore"_s,
                u"-env:UserInstallation="_s + QUrl::fromLocalFile(profile).toString(), u"--convert-to"_s, u"pdf"_s,
                u"--outdir"_s, outFolder}
                + files);
        // The limit is 600,000 ms, ten minutes. waitForFinished also returns false when the
        // process never started, so a missing soffice ends in this exception too.
        if (!office.waitForFinished(600'000) || office.exitCode() != 0)
            throw std::runtime_error("soffice could not convert the question documents");
    }
};

} // namespace

std::vector<std::unique_ptr<Job>> examPaperJobs()
{
    std::vector<std::unique_ptr<Job>> jobs;
    jobs.push_back(std::make_unique<ExamPaperJob>());
    jobs.push_back(std::make_unique<QuestionConversionJob>());
    return jobs;
}

} // namespace korvel::bench
