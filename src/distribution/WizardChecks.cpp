/*
 * Decides whether a wizard run may go ahead, and words the reason for the user when it may not.
 * The first check looks at the request before anything is drawn; the second compares the drawn
 * pools with the counts in the class list. Empty text means no objection in both, and neither
 * changes the store.
 */
#include "distribution/WizardChecks.h"

#include "store/Store.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

QString tooFewOpenSeats()
{
    return u"Girecek Öğrenci Sayısı Salon Kapasitesinden Fazla Lütfen Salon Ekleyin"_s;
}

QString refusalToRun(store::Store &store, const QString &name, qint64 openSeats, qint64 students)
{
    // Blanks at the ends do not count towards the length: " abc " has 3 characters and is refused,
    // "abcd" passes.
    if (name.trimmed().size() <= 3)
        return u"Dağıtım Adı En Az 4 Karakterli olmalı"_s;
    if (!store.query(u"select 1 from tablo where dagitim_adi = ? limit 1"_s, {name}).isEmpty())
        return u"Bu Dağıtım Adı Kayıtlı Lütfen Dağıtım Adını Değiştirin"_s;
    if (openSeats < students)
        return tooFewOpenSeats();
    // With no seats and no students the seat check above passes (0 < 0 is false), so the user is
    // told here that students are missing.
    if (students == 0)
        return u"Dağıtılacak Öğrenci Eklenmemiş"_s;
    return {};
}

QString refusalForChangedCounts(
    const QList<WizardClass> &classes, const ClassPools &pools, const QList<WizardClass> &chosen)
{
    for (const WizardClass &c : classes) {
        const qsizetype found = pools.value(c.name()).students.size();
        if (found == c.toSeat)
            continue;
        // A class the user did not choose can only be a "YOK" row the plan added. If 2
        // placeholders were planned and 5 students are found, the message reports the 3 left over.
        const bool wasChosen = std::any_of(
            chosen.begin(), chosen.end(), [&c](const WizardClass &row) { return row.name() == c.name(); });
        if (!wasChosen) {
            return u"%1 sınıfında önceki bir dağıtımdan kalan %2 boş öğrenci var. Yeni yönteme göre dağıtmak için "
                   "%1 sınıfını da dağıtılacak sınıflara ekleyin. Hiçbir kayıt yapılmadı."_s.arg(c.name())
                       .arg(found - c.toSeat);
        }
        return u"%1 sınıfının girecek öğrenci sayısı, sınıf listeye eklendikten sonra değişmiş: listede %2, "
               "veritabanında %3 öğrenci var. Sınıfı listeden çıkarıp yeniden ekleyiniz. Hiçbir kayıt yapılmadı."_s
                   .arg(c.name())
                   .arg(c.toSeat)
                   .arg(found);
    }
    return {};
}

} // namespace korvel::distribution
