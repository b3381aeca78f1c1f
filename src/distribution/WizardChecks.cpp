#include "distribution/WizardChecks.h"

#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::distribution {

QString refusalToRun(store::Store &store, const QString &name, qint64 openSeats, qint64 students)
{
    if (name.trimmed().size() <= 3)
        return u"Dağıtım Adı En Az 4 Karakterli olmalı"_s;
    if (!store.query(u"select 1 from tablo where dagitim_adi = ? limit 1"_s, {name}).isEmpty())
        return u"Bu Dağıtım Adı Kayıtlı Lütfen Dağıtım Adını Değiştirin"_s;
    if (openSeats < students)
        return u"Girecek Öğrenci Sayısı Salon Kapasitesinden Fazla Lütfen Salon Ekleyin"_s;
    if (students == 0)
        return u"Dağıtılacak Öğrenci Eklenmemiş"_s;
    return {};
}

} // namespace korvel::distribution
