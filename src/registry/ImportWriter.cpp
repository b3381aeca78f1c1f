#include "registry/ImportWriter.h"

using namespace Qt::StringLiterals;

namespace korvel::registry {

ImportWriter::ImportWriter(store::Store &store)
    : m_transaction(store, u"Öğrenci aktarımı"_s)
    , m_insert(store.prepare(
          u"insert into ogrenciler (sinif, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti) values (?, ?, ?, ?, ?)"_s))
{
    store.exec(u"delete from ogrenciler"_s);
}

void ImportWriter::add(const ImportStudent &student)
{
    m_insert.run({student.className.trimmed(), student.number, student.name, student.surname, student.gender});
}

void ImportWriter::commit()
{
    m_transaction.commit();
}

} // namespace korvel::registry
