/*
 * Prints four kinds of hall list for the whole distribution and times it against drawing the same
 * prepared pages with QPdfWriter. ListJob holds what the four share, and a Build function passed
 * to its constructor puts one hall's list into the report. forEveryHall drives both sides: the job
 * exports each hall as soon as it is prepared, while the floor collects the prepared sheets once
 * and later only draws them.
 */
#include "Job.h"
#include "PdfFloor.h"
#include "SchoolData.h"
#include "ScratchStore.h"
#include "Stopwatch.h"
#include "distribution/DistributionRows.h"
#include "prints/ControlLists.h"
#include "prints/ListPrints.h"
#include "prints/SchoolYear.h"
#include "prints/SeatingSheet.h"
#include "report/Report.h"
#include "store/SchoolName.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

// What the print windows hold when "Hepsi" is printed.
struct Choices
{
    QString dagitim = benchDistributionName();
    // Worked out from a fixed date, so the label doesn't change with the day of the run.
    QString sene = prints::schoolYearLabel(QDate(2026, 12, 21));
    QString donem = u"I. DÖNEM"_s;
    QString yaziliNo = u"I.  YAZILI"_s;
    QString sinavAdi = u"1. Dönem Ortak Sınavı"_s;
    // Empty here; forEveryHall fills it from the store before the first hall is built.
    QString okulAdi;
};

// Builds one hall's print into the report.
using Build = std::function<void(report::Report &, store::Store &, const Choices &, const QString &salon)>;

QString templateFolder()
{
    return QCoreApplication::applicationDirPath();
}

// The four functions below adapt different builders to the one Build signature. Each builder takes
// the heading texts in its own order, here year, term, school, exam name. They are all strings, so
// a swapped pair would still compile and show up only on the page.
void doorList(report::Report &report, store::Store &store, const Choices &c, const QString &salon)
{
    prints::buildDoorList(report, templateFolder(), u"6x5=30"_s, distribution::hallSeats(store, c.dagitim, salon),
        salon, {c.sene, c.donem, c.okulAdi, c.sinavAdi}, {QImage(), u"Solda"_s});
}

void seatingSheet(report::Report &report, store::Store &store, const Choices &c, const QString &salon)
{
    // This builder answers with a text when it can't make the sheet. Throwing ends the whole run,
    // so a missing hall can't make the time look better.
    const QString refusal
        = prints::buildSeatingSheet(report, store, c.dagitim, salon, {c.sinavAdi, c.okulAdi, c.sene, c.donem});
    if (!refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());
}

void controlList(report::Report &report, store::Store &store, const Choices &c, const QString &salon)
{
    prints::buildControlList(report, templateFolder(), u"A4"_s, distribution::hallRows(store, c.dagitim, salon), salon,
        {c.sene, c.okulAdi, c.donem, c.yaziliNo}, QImage());
}

void countedList(report::Report &report, store::Store &store, const Choices &c, const QString &salon)
{
    prints::buildCountedList(report, store, c.dagitim, salon, {c.sene, c.okulAdi, c.donem, c.yaziliNo});
}

// One print for every hall of the distribution, each prepared afresh and
// written to a PDF of its own, as "Hepsi" sends one job per hall.
class ListJob : public Job
{
public:
    ListJob(QString key, QString title, Build build)
        : m_key(std::move(key))
        , m_title(std::move(title))
        , m_build(std::move(build))
    {
    }

    QString key() const override { return m_key; }
    QString title() const override { return m_title; }
    QString floorTitle() const override { return u"QPdfWriter pages"_s; }
    Target target() const override { return {Target::Kind::FloorRatio, 2}; }

    double runJob(const SchoolData &data) override
    {
        ScratchStore scratch(data.distributed, data.workFolder);
        const QTemporaryDir out(QDir(data.workFolder).filePath(u"pdf-XXXXXX"_s));
        // Reading the school name and the hall list, building, preparing and exporting are all
        // inside the timed call; copying the store is not.
        return secondsOf([&] { printEveryHall(scratch.store(), out); });
    }

    double runFloor(const SchoolData &data) override
    {
        // Prepared once, untimed, and reused by later floor runs, so the floor measures drawing
        // alone. The scratch store is needed only while the sheets are prepared.
        if (m_sheets.isEmpty()) {
            ScratchStore scratch(data.distributed, data.workFolder);
            m_sheets = prepareEveryHall(scratch.store());
        }
        const QTemporaryDir out(QDir(data.workFolder).filePath(u"pdf-XXXXXX"_s));
        return secondsOf([&] {
            for (qsizetype i = 0; i < m_sheets.size(); ++i)
                drawWithPdfWriter(m_sheets[i], out.filePath(u"%1.pdf"_s.arg(i)));
        });
    }

private:
    // Calls back with each hall's prepared sheets and its number.
    template <typename Prepared> void forEveryHall(store::Store &store, Prepared &&prepared) const
    {
        Choices choices;
        choices.okulAdi = store::schoolName(store);
        // A single report serves all halls. Each pass builds, prepares and then calls back, and
        // the callback has to export or take the result before the next hall is built into the
        // same report.
        report::Report report;
        const QStringList halls = distribution::hallsOf(store, choices.dagitim, distribution::ListOrder::Ascending);
        for (qsizetype i = 0; i < halls.size(); ++i) {
            m_build(report, store, choices, halls[i]);
            report.prepare();
            prepared(report, i);
        }
    }

    void printEveryHall(store::Store &store, const QTemporaryDir &out) const
    {
        forEveryHall(store,
            [&out](const report::Report &report, qsizetype i) { report.exportPdf(out.filePath(u"%1.pdf"_s.arg(i))); });
    }

    QList<report::PreparedReport> prepareEveryHall(store::Store &store) const
    {
        QList<report::PreparedReport> sheets;
        // Keeps the prepared pages instead of exporting them; their position in the list is the
        // hall's number, which runFloor uses as the file name.
        forEveryHall(store, [&sheets](const report::Report &report, qsizetype) { sheets.append(report.prepared()); });
        return sheets;
    }

    QString m_key;
    QString m_title;
    Build m_build;
    // One entry per hall, in ascending hall order; empty until the first floor run.
    QList<report::PreparedReport> m_sheets;
};

} // namespace

// The first argument is the job's name on the command line, the second its title in the report.
std::vector<std::unique_ptr<Job>> listJobs()
{
    std::vector<std::unique_ptr<Job>> jobs;
    jobs.push_back(std::make_unique<ListJob>(u"door-lists"_s, u"door lists"_s, doorList));
    jobs.push_back(std::make_unique<ListJob>(u"seating-sheets"_s, u"seating sheets"_s, seatingSheet));
    jobs.push_back(std::make_unique<ListJob>(u"control-lists"_s, u"control lists"_s, controlList));
    jobs.push_back(std::make_unique<ListJob>(u"counted-lists"_s, u"counted lists"_s, countedList));
    return jobs;
}

} // namespace korvel::bench
