/*
 * Carries out a replacement of all students: construction opens the transaction and deletes, add()
 * queues rows, and commit() ends it.
 */
#include "registry/ImportWriter.h"

using namespace Qt::StringLiterals;

namespace korvel::registry {

ImportWriter::ImportWriter(store::Store &store)
    : m_transaction(store, u"Öğrenci aktarımı"_s)
    , m_insert(store::RowBatch::insertInto(
          store, u"ogrenciler"_s, {u"sinif"_s, u"ogr_no"_s, u"ogr_adi"_s, u"ogr_soyadi"_s, u"cinsiyeti"_s}))
{
    store.exec(u"delete from ogrenciler"_s);
}

void ImportWriter::add(const ImportStudent &student)
{
    m_insert.add({student.className.trimmed(), student.number, student.name, student.surname, student.gender});
}

void ImportWriter::commit()
{
    // Rows still waiting in the batch must be written before the transaction closes, or they would
    // miss it.
    m_insert.flush();
    m_transaction.commit();
}

} // namespace korvel::registry
