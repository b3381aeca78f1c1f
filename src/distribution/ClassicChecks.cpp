/*
 * Tests a classic plan step by step and returns the first refusal, so the store is queried only
 * for a plan that passes the other checks.
 */
#include "distribution/ClassicChecks.h"

#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::distribution {

// Shared with placeStudents, which throws the same text.
QString tooFewSeats()
{
    return u"Dağıtılacak Öğrenci Sayısı Toplam Sınıf Kapasitesinden Büyük"_s;
}

QString classicRefusal(store::Store &store, const ClassicPlan &plan)
{
    if (plan.classes.isEmpty())
        return u"Dağıtılacak Sınıflar Eklenmemiş"_s;
    if (plan.capacity() < plan.students())
        return tooFewSeats();
    // Three characters are refused, four pass; spaces count too.
    if (plan.name.size() < 4)
        return u"Dağıtım Adı En Az 4 Karakterli olmalıdır."_s;
    if (store.query(u"select count(*) from tablo where dagitim_adi = ?"_s, {plan.name}).number(0) > 0)
        return u"Bu Dağıtım Adı Daha Önce Kullanılmış. Lütfen Farklı Bir Ad Yazınız."_s;
    return {};
}

} // namespace korvel::distribution
