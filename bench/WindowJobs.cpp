#include "Job.h"
#include "SchoolData.h"
#include "ScratchStore.h"
#include "Stopwatch.h"
#include "WindowBench.h"
#include "distribution/ClassList.h"
#include "distribution/windows/ClassicDistributionWindow.h"
#include "distribution/windows/DistributionWizard.h"
#include "prints/windows/ListsWindow.h"
#include "registry/ClassNames.h"
#include "registry/windows/EokulImportWindow.h"
#include "report/PreviewService.h"
#include "report/Printers.h"
#include "store/Backups.h"
#include "ui/ScriptedDialogs.h"
#include "ui/Services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

using Drive = std::function<double(const SchoolData &)>;

class WindowJob : public Job
{
public:
    WindowJob(QString key, QString title, std::unique_ptr<Job> engine, Drive drive)
        : m_key(std::move(key))
        , m_title(std::move(title))
        , m_engine(std::move(engine))
        , m_drive(std::move(drive))
    {
    }

    QString key() const override { return m_key; }
    QString title() const override { return m_title; }
    QString floorTitle() const override { return m_engine->title() + u" (engine)"_s; }
    Target target() const override { return {Target::Kind::FloorRatioPlusSeconds, 1.5, 0.2}; }

    double runJob(const SchoolData &data) override { return m_drive(data); }
    double runFloor(const SchoolData &data) override { return m_engine->runJob(data); }

private:
    QString m_key;
    QString m_title;
    std::unique_ptr<Job> m_engine;
    Drive m_drive;
};

double wizardThroughWindow(const SchoolData &data)
{
    WindowBench bench(data.store, data.workFolder);
    distribution::DistributionWizard wizard(bench.services);
    wizard.show();
    click(wizard, u"hepsini_ekle"_s);
    click(wizard, u"ileri"_s);
    click(wizard, u"salon_hepsini_ekle"_s);
    click(wizard, u"ileri"_s);
    control<QLineEdit>(wizard, u"dagitim_adi"_s)->setText(u"Pencere Dağıtımı"_s);
    const double seconds = secondsOf([&] { click(wizard, u"dagitimi_yap"_s); });
    requireNoErrors(bench.dialogs);
    return seconds;
}

// The classic engine job's plan: every class in its own classroom, the
// capacity that of the largest class.
double classicThroughWindow(const SchoolData &data)
{
    WindowBench bench(data.store, data.workFolder);
    int largest = 0;
    for (const QString &className : registry::allClassNames(bench.scratch.store()))
        largest = std::max(largest, distribution::countNotExempt(bench.scratch.store(), className));
    distribution::ClassicDistributionWindow window(bench.services);
    window.show();
    auto *capacity = control<QSpinBox>(window, u"kapasite"_s);
    capacity->setValue(largest);
    if (capacity->value() != largest)
        throw std::runtime_error(u"The capacity box cannot hold %1"_s.arg(largest).toStdString());
    click(window, u"hep_ekle"_s);
    control<QLineEdit>(window, u"dagitim_adi"_s)->setText(u"Pencere Dağıtımı"_s);
    const double seconds = secondsOf([&] { click(window, u"Button6"_s); });
    requireNoErrors(bench.dialogs);
    if (bench.dialogs.lastMessage() != u"İşlem Bitti"_s)
        throw std::runtime_error(u"The classic run ended with: %1"_s.arg(bench.dialogs.lastMessage()).toStdString());
    return seconds;
}

double importThroughWindow(const SchoolData &data)
{
    WindowBench bench(data.store, data.workFolder);
    registry::EokulImportWindow window(bench.services);
    window.show();
    control<QLineEdit>(window, u"sinif_listesi"_s)->setText(data.exports.classList);
    control<QLineEdit>(window, u"ogrenci_listesi"_s)->setText(data.exports.studentList);
    const double seconds = secondsOf([&] { click(window, u"aktar"_s); });
    requireNoErrors(bench.dialogs);
    return seconds;
}

double doorListsThroughWindow(const SchoolData &data)
{
    WindowBench bench(data.distributed, data.workFolder);
    prints::ListsWindow window(bench.services);
    window.show();
    choose(window, u"dagitim"_s, benchDistributionName());
    choose(window, u"salon"_s, u"Hepsi"_s);
    const double seconds = secondsOf([&] { click(window, u"yazdir"_s); });
    requireNoErrors(bench.dialogs);
    return seconds;
}

std::unique_ptr<Job> doorListJob()
{
    for (auto &job : listJobs())
        if (job->key() == u"door-lists"_s)
            return std::move(job);
    throw std::logic_error("no door-list job");
}

} // namespace

std::vector<std::unique_ptr<Job>> windowJobs()
{
    std::vector<std::unique_ptr<Job>> jobs;
    jobs.push_back(
        std::make_unique<WindowJob>(u"window-wizard"_s, u"wizard window"_s, wizardJob(), wizardThroughWindow));
    jobs.push_back(
        std::make_unique<WindowJob>(u"window-classic"_s, u"classic window"_s, classicJob(), classicThroughWindow));
    jobs.push_back(
        std::make_unique<WindowJob>(u"window-import"_s, u"E-Okul import window"_s, importJob(), importThroughWindow));
    jobs.push_back(std::make_unique<WindowJob>(
        u"window-door-lists"_s, u"lists window \"Hepsi\""_s, doorListJob(), doorListsThroughWindow));
    return jobs;
}

} // namespace korvel::bench
