/*
 * Works out how far the printing of the newest distribution has come and words it in Turkish.
 * printProgress() finds that distribution, collects its halls and compares them with the print log
 * for each tracked kind. progressLine() then turns one of the resulting entries into a sentence,
 * with numberOfThem() supplying the number and its suffix.
 */
#include "app/PrintProgress.h"

#include "store/Store.h"
#include "store/TurkishOrder.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::app {

namespace {

// The kinds the exam-day steps need, in the order they are printed.
const QList<std::pair<prints::PrintKind, QString>> &trackedKinds()
{
    static const QList<std::pair<prints::PrintKind, QString>> kinds{
        {prints::PrintKind::DoorList, u"Kapı listeleri"_s},
        {prints::PrintKind::SeatingSheet, u"Oturma planları"_s},
        {prints::PrintKind::ControlList, u"Kontrol listeleri"_s},
        {prints::PrintKind::ExamPapers, u"Yazılı kağıtları"_s},
    };
    return kinds;
}

// The distribution written last: its rows were inserted after every other's.
QString newestDistribution(store::Store &store)
{
    // Grouping gives each distribution its highest rowid: if A has rows 1 to 300 and B rows 301 to
    // 600, B is returned.
    return store.query(u"select dagitim_adi from tablo group by dagitim_adi order by max(rowid) desc limit 1"_s)
        .text(0);
}

// The ending of the last word a number is read with ("on iki" ends in "iki": 12'si).
QString endingOfLastWord(int number)
{
    static const QString units[] = {{}, u"i"_s, u"si"_s, u"ü"_s, u"ü"_s, u"i"_s, u"sı"_s, u"si"_s, u"i"_s, u"u"_s};
    static const QString tens[] = {{}, u"u"_s, u"si"_s, u"u"_s, u"ı"_s, u"si"_s, u"ı"_s, u"i"_s, u"i"_s, u"ı"_s};
    // The last nonzero digit group decides: 12 takes units[2], 40 takes tens[4], 300 ends in "yüz"
    // and 2000 in "bin". The empty first elements are never reached, because a zero digit moves on
    // to the next test.
    if (number % 10 != 0)
        return units[number % 10];
    if (number % 100 != 0)
        return tens[(number / 10) % 10];
    if (number % 1000 != 0)
        return u"ü"_s; // yüz
    if (number % 1000000 != 0)
        return u"i"_s; // bin
    return u"u"_s; // milyon
}

} // namespace

const KindProgress &PrintProgress::of(prints::PrintKind kind) const
{
    // The kind must be one of those in kinds; printProgress() enters the four tracked ones even
    // when there is no distribution.
    return *std::find_if(kinds.begin(), kinds.end(), [kind](const KindProgress &k) { return k.kind == kind; });
}

PrintProgress printProgress(store::Store &store)
{
    PrintProgress progress;
    progress.distribution = newestDistribution(store);
    if (!progress.distribution.isEmpty()) {
        progress.halls
            = store.query(u"select distinct salon from tablo where dagitim_adi = ?"_s, {progress.distribution})
                  .firstColumn();
        store::sortTurkish(progress.halls);
    }
    for (const auto &[kind, label] : trackedKinds()) {
        int done = 0;
        if (!progress.distribution.isEmpty()) {
            for (const QString &hall : prints::printedHalls(store, kind, progress.distribution))
                done += progress.halls.contains(hall) ? 1 : 0;
        }
        progress.kinds.append({kind, label, done, int(progress.halls.size())});
    }
    return progress;
}

QString numberOfThem(int number)
{
    // Zero has no nonzero digit for endingOfLastWord() to go by, so it gets a word of its own:
    // "hiçbiri", none of them.
    if (number == 0)
        return u"hiçbiri"_s;
    return u"%1'%2"_s.arg(number).arg(endingOfLastWord(number));
}

QString progressLine(const KindProgress &progress)
{
    return u"%1: %2 salondan %3"_s.arg(progress.label).arg(progress.total).arg(numberOfThem(progress.done));
}

} // namespace korvel::app
