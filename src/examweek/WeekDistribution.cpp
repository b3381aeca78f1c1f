/*
 * Distributes the sittings of a week one after another, giving each run the name of the last
 * sitting that has a distribution, so that students can be seated away from their place in it.
 * distributeWeek drives the loop and asks about cancelling, runSitting prepares and runs the
 * wizard for one sitting, and WeekResult turns the collected outcomes into the closing message. A
 * refused sitting does not stop those after it.
 */
#include "examweek/WeekDistribution.h"

#include "distribution/DistributionDelete.h"
#include "distribution/WizardCounts.h"
#include "distribution/WizardRun.h"
#include "registry/ClassName.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::examweek {

namespace {

bool isStored(store::Store &store, const QString &name)
{
    return store.query(u"select count(*) from tablo where dagitim_adi = ?"_s, {name}).number(0) > 0;
}

// The cases that need no run, no classes or an existing distribution that is to be kept, return
// before anything is written.
SittingResult runSitting(store::Store &store, const SittingPlan &plan, const WeekRequest &request,
    const QString &earlier, const distribution::RankSource &rank, const WeekHooks &hooks)
{
    const QString name = plan.sitting.distributionName();
    if (plan.sitting.classes().isEmpty())
        return {name, SittingOutcome::NoClasses, u"Bu oturumda sınava giren sınıf yok."_s};
    const bool stored = isStored(store, name);
    if (stored && !request.remake)
        return {name, SittingOutcome::LeftAsItWas, {}};

    distribution::WizardRequest run;
    run.classes = sittingClasses(store, plan.sitting);
    run.halls = plan.halls;
    run.name = name;
    run.genderGrouped = request.genderGrouped;
    run.neighbourRule = true;
    run.earlierDistribution = earlier;
    run.everyOtherSeat = request.everyOtherSeat;
    run.nearestAllowed = request.nearestAllowed;
    distribution::WizardHooks wizardHooks;
    QString told;
    // Each message replaces the one before, so told ends up as the last text the wizard sent,
    // whether the run succeeds or is refused.
    wizardHooks.message = [&told](const QString &text) { told = text; };
    wizardHooks.seated = [&hooks](qint64 seated) {
        // Passes on only counts that are multiples of 64, so the hook is not run for each student
        // seated.
        if (seated % 64 == 0)
            hooks.working();
    };
    wizardHooks.progress = [&hooks](int, int) { hooks.working(); };

    // The old rows go before the run, which uses the same name. Both steps share this transaction:
    // a refusal returns before commit, so the deletion is not committed either.
    store::Transaction transaction(store, u"Oturumları dağıtma"_s);
    if (stored)
        distribution::deleteDistribution(store, name);
    if (!distribution::runWizard(store, run, rank, wizardHooks))
        return {name, SittingOutcome::Refused, told};
    transaction.commit();
    return {name, SittingOutcome::Made, told};
}

} // namespace

qsizetype WeekResult::count(SittingOutcome outcome) const
{
    return std::count_if(
        sittings.begin(), sittings.end(), [outcome](const SittingResult &s) { return s.outcome == outcome; });
}

QString WeekResult::message(qsizetype planned) const
{
    QStringList lines;
    lines << u"%1 oturumdan %2 tanesi dağıtıldı."_s.arg(planned).arg(count(SittingOutcome::Made));
    if (const qsizetype kept = count(SittingOutcome::LeftAsItWas); kept > 0)
        lines << u"Daha önce dağıtılmış %1 oturuma dokunulmadı."_s.arg(kept);
    for (const SittingResult &sitting : sittings) {
        // Giving both texts to one arg call keeps a % sequence in the name from being taken for a
        // place marker.
        if (sitting.outcome == SittingOutcome::Refused || sitting.outcome == SittingOutcome::NoClasses)
            lines << u"\"%1\" dağıtılmadı: %2"_s.arg(sitting.name, sitting.message);
    }
    // The list holds only the sittings reached: 8 planned and 3 reached leave 5.
    if (cancelled)
        lines << u"İptal edildi: sonraki %1 oturum dağıtılmadı."_s.arg(planned - sittings.size());
    return lines.join(u'\n');
}

QList<distribution::WizardClass> sittingClasses(store::Store &store, const Sitting &sitting)
{
    QList<distribution::WizardClass> classes;
    for (const QString &name : sitting.classes())
        classes.append(distribution::countedClass(store, registry::levelOf(name), registry::branchOf(name)));
    return classes;
}

WeekResult distributeWeek(
    store::Store &store, const WeekRequest &request, const distribution::RankSource &rank, const WeekHooks &hooks)
{
    WeekResult result;
    const int total = int(request.sittings.size());
    QString earlier;
    for (int i = 0; i < total; ++i) {
        // Asked before a sitting starts, so a sitting under way is finished and its result kept.
        if (hooks.cancelled()) {
            result.cancelled = true;
            break;
        }
        const SittingPlan &plan = request.sittings[i];
        hooks.starting(i, total, plan.sitting.distributionName());
        result.sittings.append(runSitting(store, plan, request, earlier, rank, hooks));
        // This reference is used before the next append, which could move the list's storage.
        const SittingResult &done = result.sittings.last();
        // A sitting that was refused or has no classes leaves earlier unchanged: if the first is
        // made and the second refused, the third run is given the first.
        if (done.outcome == SittingOutcome::Made || done.outcome == SittingOutcome::LeftAsItWas)
            earlier = done.name;
    }
    return result;
}

} // namespace korvel::examweek
