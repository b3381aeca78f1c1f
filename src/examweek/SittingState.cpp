/*
 * Works out how far a sitting has come by counting its halls in the distribution, the print log
 * and the attendance rows, and words the result in Turkish. sittingState fills the counts, text
 * and lacking put them into words, and nextSittingLine does this for the first sitting still to
 * come. Nothing is cached, so the store is read again at each call.
 */
#include "examweek/SittingState.h"

#include "prints/PrintLog.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::examweek {

namespace {

// Counts just those done halls that the distribution seats students in, so a hall printed earlier
// and since dropped adds nothing: halls 1, 2, 3 and done 2, 5 give 1.
int reached(const QStringList &halls, const QStringList &done)
{
    int count = 0;
    for (const QString &hall : done)
        count += halls.contains(hall) ? 1 : 0;
    return count;
}

} // namespace

QString SittingState::text() const
{
    if (!distributed)
        return u"Dağıtılmadı"_s;
    return u"Dağıtıldı; kapı listeleri %1/%4, yazılı kağıtları %2/%4, yoklama %3/%4"_s.arg(listsPrinted)
        .arg(papersPrinted)
        .arg(attendanceRead)
        .arg(halls);
}

QStringList SittingState::lacking() const
{
    // Without a distribution the counts are 0 of 0, and the comparisons below would find nothing
    // lacking, so this case has its own list.
    if (!distributed)
        return {u"dağıtım"_s, u"kapı listeleri"_s, u"yazılı kağıtları"_s};
    QStringList lacking;
    if (listsPrinted < halls)
        lacking << u"kapı listeleri (%1 salondan %2 tanesi yazdırıldı)"_s.arg(halls).arg(listsPrinted);
    if (papersPrinted < halls)
        lacking << u"yazılı kağıtları (%1 salondan %2 tanesi yazdırıldı)"_s.arg(halls).arg(papersPrinted);
    return lacking;
}

SittingState sittingState(store::Store &store, const Sitting &sitting)
{
    SittingState state;
    const QString name = sitting.distributionName();
    const QStringList halls = sittingHalls(store, sitting);
    state.distributed = !halls.isEmpty();
    state.halls = int(halls.size());
    if (!state.distributed)
        return state;
    state.listsPrinted = reached(halls, prints::printedHalls(store, prints::PrintKind::DoorList, name));
    state.papersPrinted = reached(halls, prints::printedHalls(store, prints::PrintKind::ExamPapers, name));
    state.attendanceRead = reached(
        halls, store.query(u"select distinct salon from yoklama where dagitim_adi = ?"_s, {name}).firstColumn());
    return state;
}

// Takes the first match, so the list must be in time order. Days alone are compared: today's first
// sitting is returned all day long. A sitting whose date could not be read is skipped. The pointer
// is into the caller's list, which must outlive it.
const Sitting *nextSitting(const QList<Sitting> &sittings, const QDate &today)
{
    for (const Sitting &sitting : sittings) {
        if (sitting.day.isValid() && sitting.day >= today)
            return &sitting;
    }
    return nullptr;
}

QString nextSittingLine(store::Store &store, const QDate &today)
{
    const QList<Sitting> sittings = loadSittings(store);
    const Sitting *next = nextSitting(sittings, today);
    if (!next)
        return {};
    const QStringList lacking = sittingState(store, *next).lacking();
    const QString line = u"Sıradaki oturum: %1"_s.arg(next->distributionName());
    if (lacking.isEmpty())
        return line + u"; hazır."_s;
    return line + u"; eksik: "_s + lacking.join(u", "_s) + u'.';
}

} // namespace korvel::examweek
