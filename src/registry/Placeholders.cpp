/*
 * Recognises placeholder students, filters them out of queries and creates them. The tests, the
 * SQL condition and the writer all use placeholderWord, so they agree on what a placeholder is.
 */
#include "registry/Placeholders.h"

#include "registry/TypedNumber.h"
#include "store/Store.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::registry {

bool isPlaceholder(const QString &name, const QString &surname)
{
    return name == placeholderWord && surname == placeholderWord;
}

bool isPlaceholderSeat(const QString &seatedName)
{
    return seatedName == placeholderWord + u' ' + placeholderWord;
}

SqlCondition notPlaceholder(const QString &prefix)
{
    // With the prefix "o." the text is "not (o.ogr_adi = ? and o.ogr_soyadi = ?)". Both columns
    // must match, so a student with only one of them equal to the word stays in the query.
    return {u"not (%1ogr_adi = ? and %1ogr_soyadi = ?)"_s.arg(prefix),
        {placeholderWord.toString(), placeholderWord.toString()}};
}

PlaceholderWriter::PlaceholderWriter(store::Store &store)
    : m_insert(store.prepare(
        u"insert into ogrenciler (sinif, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti) values (?, ?, ?, ?, ?)"_s))
{
}

void PlaceholderWriter::write(const QString &className, qint64 studentNumber)
{
    m_insert.run({className, studentNumber, placeholderWord.toString(), placeholderWord.toString(), u"ERKEK"_s});
}

qint64 addPlaceholders(store::Store &store, const QString &className, const QString &count, const QString &first)
{
    const qint64 howMany = typedNumber(count, u"Adet"_s);
    qint64 number = typedNumber(first, u"Okul NO"_s);
    if (className.isEmpty())
        throw std::runtime_error(u"Boş öğrencilerin ekleneceği sınıfı seçiniz."_s.toStdString());

    store::Transaction transaction(store);
    PlaceholderWriter writer(store);
    // A count of 3 from 101 writes 101, 102 and 103 and leaves `number` at 104, which is returned
    // for a following run.
    for (qint64 i = 0; i < howMany; ++i, ++number)
        writer.write(className, number);
    transaction.commit();
    return number;
}

} // namespace korvel::registry
