/*
 * Carries one wizard run from request to stored rows. The request is checked against the usable
 * seats and, for the new method, padded with placeholders; then a transaction opens, the class
 * pools are drawn, arranged students are pinned, the others are seated and the neighbour rule goes
 * over the whole seating. The pools are shared state: seating moves each pool's `next`, and
 * writeRun later reads it as the seated mark. A stop along the way tells its reason through
 * hooks.message and returns nothing, before the commit.
 */
#include "distribution/WizardRun.h"

#include "distribution/NeighbourSeating.h"
#include "distribution/WizardArranged.h"
#include "distribution/WizardChecks.h"
#include "distribution/WizardLevels.h"
#include "distribution/WizardPlaceholders.h"
#include "distribution/WizardSeating.h"
#include "rooms/UsableSeats.h"
#include "store/RowBatch.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

// Every student's `islem` is reset (on the server every row written is a new
// row version, so only those set), then the chosen students get their ranks
// and seated flags in one pass beside the distribution's rows.
void writeRun(store::Store &store, const ClassPools &pools, const QList<Seat> &seats, const QString &name)
{
    store.exec(u"update ogrenciler set islem = false where islem = true"_s);
    store::RowBatch setFlags
        = store::RowBatch::updateByKey(store, u"ogrenciler"_s, u"rowid"_s, {u"derecesi"_s, u"islem"_s});
    // Everyone in a pool gets a rank, seated or not: with `next` at 3 in a pool of 5, the first
    // three are flagged true and the last two false.
    for (const ClassPool &pool : pools) {
        for (qsizetype i = 0; i < pool.students.size(); ++i)
            setFlags.add({pool.students[i].rowId, pool.students[i].rank, i < pool.next});
    }
    // Pinned students are flagged from their seats, so their mark does not depend on where `next`
    // stands in a pool.
    for (const Seat &seat : seats) {
        if (seat.pinned)
            setFlags.add({seat.student.rowId, seat.student.rank, true});
    }
    setFlags.flush();
    // The values added below must follow this column order. The seat number goes in twice, as
    // sira_no and yer_no, while dagitim_no takes the running number.
    store::RowBatch insert = store::RowBatch::insertInto(store, u"tablo"_s,
        {u"sinif"_s, u"sira_no"_s, u"dagitim_no"_s, u"dagitim_adi"_s, u"salon"_s, u"ogr_no"_s, u"ogr_adi"_s,
            u"yer_no"_s});
    for (const Seat &seat : seats) {
        insert.add({seat.className, seat.seatNo, seat.runningNo, name, seat.hall, seat.student.studentNumber,
            seat.student.name, seat.seatNo});
    }
    insert.flush();
}

QString ranOutMessage(qint64 seated, qint64 target)
{
    // arg() fills the lowest marker first, so target goes in before seated, the reverse of the
    // parameter order.
    return u"Dağıtım tamamlanamadı: %1 öğrenciden %2 tanesi yerleştirildikten sonra seçili sınıflarda "
           "yerleştirilecek öğrenci kalmadı. Öğrenci listeleri sınıflar eklendikten sonra değişmiş olabilir; "
           "sınıfları çıkartıp yeniden ekleyin. Hiçbir kayıt yapılmadı."_s.arg(target)
               .arg(seated);
}

// Open seats past the capacity have no desk, and so none out of use.
QList<WizardHall> withUsableSeats(store::Store &store, QList<WizardHall> halls, bool everyOtherSeat)
{
    const rooms::SeatSpacing spacing
        = everyOtherSeat ? rooms::SeatSpacing::EveryOtherSeat : rooms::SeatSpacing::EverySeat;
    const QHash<QString, QList<int>> outOfUse = rooms::desksOutOfUseByPlace(store);
    for (WizardHall &hall : halls) {
        // The list is cut to the hall's open seats and then sets them: 28 usable desks for 25 open
        // seats leave 25, while 18 usable desks lower openSeats to 18.
        hall.seats = rooms::usableSeats(int(qMax(hall.capacity, hall.openSeats)), outOfUse.value(hall.place), spacing);
        if (hall.seats.size() > hall.openSeats)
            hall.seats.resize(hall.openSeats);
        hall.openSeats = hall.seats.size();
    }
    return halls;
}

QString withUsableCount(const QString &refusal, qint64 asked, qint64 usable)
{
    // The refusal is recognised by its exact text, so refusalToRun has to hand out
    // tooFewOpenSeats() unchanged for the extra line to appear.
    if (asked == usable || refusal != tooFewOpenSeats())
        return refusal;
    return refusal
        + u"\nKullanılmayan sıralar ve \"Bir Boş Bir Dolu\" ile seçili salonlarda %1 açık yerden %2 "
          "tanesi kullanılabilir."_s.arg(asked)
              .arg(usable);
}

} // namespace

std::optional<QList<WizardClass>> runWizard(
    store::Store &store, const WizardRequest &request, const RankSource &rank, const WizardHooks &hooks)
{
    const QList<WizardHall> halls = withUsableSeats(store, request.halls, request.everyOtherSeat);
    const qint64 openSeats = hallTotals(halls).openSeats;
    const QString refusal
        = withUsableCount(refusalToRun(store, request.name, openSeats, classTotals(request.classes).seated),
            hallTotals(request.halls).openSeats, openSeats);
    if (!refusal.isEmpty()) {
        hooks.message(refusal);
        return std::nullopt;
    }

    PlaceholderPlan plan;
    plan.classes = request.classes;
    if (request.newMethod) {
        const qint64 kept = seatsLeftInKeptHalls(store, halls, request.classes, request.onlyStudents);
        // Spare seats are what the students and the kept halls leave over: 120 usable seats, 5
        // kept and 100 students give 15 to fill.
        plan = planPlaceholders(request.classes, openSeats - kept - classTotals(request.classes).seated,
            largestPlaceholderNumbers(store, request.classes));
        if (!plan.refusal.isEmpty()) {
            hooks.message(plan.refusal);
            return std::nullopt;
        }
    }

    // Opened before the first write, so that a later stop leaves no placeholders behind. They go
    // in ahead of the draw because drawClassPools takes its students from the store.
    store::Transaction transaction(store, u"Dağıtım sihirbazı"_s);
    insertPlaceholders(store, plan.students);
    const qint64 target = classTotals(plan.classes).seated;

    hooks.step(u"1. Adım Yapılıyor"_s);
    QList<RunLevel> levels = buildRunLevels(plan.classes);
    hooks.step(u"2. Adım Yapılıyor"_s);
    ClassPools pools
        = drawClassPools(store, plan.classes, request.genderGrouped, rank, hooks.progress, request.onlyStudents);
    if (const QString changed = refusalForChangedCounts(plan.classes, pools, request.classes); !changed.isEmpty()) {
        hooks.message(changed);
        return std::nullopt;
    }
    hooks.step(u"3. Adım Yapılıyor"_s);
    if (request.newMethod)
        hooks.message(u"Kontrol"_s);

    WizardPins pins = pinWizardStudents(store, halls, plan.classes, pools, levels, request.nearestAllowed);
    if (!pins.refusal.isEmpty()) {
        hooks.message(pins.refusal);
        return std::nullopt;
    }
    // Pinned students count towards the target: of 100 with 4 pinned, 96 remain for the halls in
    // pins.rest.
    const qint64 restTarget = target - pins.seats.size();
    if (const qint64 restSeats = hallTotals(pins.rest).openSeats; restSeats < restTarget) {
        hooks.message(tooFewSeatsBesideArranged(restTarget, restSeats));
        return std::nullopt;
    }
    Seating seating = seatStudents(levels, pools, pins.rest, restTarget, hooks.seated);
    if (!seating.complete) {
        hooks.message(ranOutMessage(seating.seats.size() + pins.seats.size(), target));
        return std::nullopt;
    }
    // The pinned seats join before the neighbour rule runs, so it works on the complete seating.
    seating.seats = withPinnedSeats(seating.seats, pins.seats, halls);
    NeighbourOptions options{request.neighbourRule, request.neighbourRule ? request.earlierDistribution : QString()};
    options.keepApart = [&](QList<Seat> &seats) { keepWizardStudentsApart(seats, pins, request.nearestAllowed); };
    const SeatingOutcome outcome = applyNeighbourRule(store, seating.seats, hallSeatsOf(store, pins.usable), options);
    // The refusal was empty at the first check, so a text here stems from the keepApart callback
    // during the neighbour rule.
    if (!pins.refusal.isEmpty()) {
        hooks.message(pins.refusal);
        return std::nullopt;
    }
    writeRun(store, pools, seating.seats, request.name);
    transaction.commit();
    hooks.message(
        (QStringList{u"Dağıtım İşlemi Bitti"_s} + neighbourLines(outcome) + nearestLines(pins.nearest)).join(u'\n'));
    return plan.classes;
}

} // namespace korvel::distribution
