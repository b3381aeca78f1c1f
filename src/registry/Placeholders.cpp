#include "registry/Placeholders.h"

#include "registry/TypedNumber.h"
#include "store/Store.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::registry {

qint64 addPlaceholders(store::Store &store, const QString &className, const QString &count, const QString &first)
{
    const qint64 howMany = typedNumber(count, u"Adet"_s);
    qint64 number = typedNumber(first, u"Okul NO"_s);
    if (className.isEmpty())
        throw std::runtime_error(u"Boş öğrencilerin ekleneceği sınıfı seçiniz."_s.toStdString());

    store::Transaction transaction(store);
    store::Command insert = store.prepare(
        u"insert into ogrenciler (sinif, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti) values (?, ?, ?, ?, ?)"_s);
    for (qint64 i = 0; i < howMany; ++i, ++number)
        insert.run({className, number, u"BOŞ"_s, u"BOŞ"_s, u"ERKEK"_s});
    transaction.commit();
    return number;
}

} // namespace korvel::registry
