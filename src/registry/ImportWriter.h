#pragma once

#include "registry/ImportStudent.h"
#include "store/RowBatch.h"
#include "store/Store.h"

namespace korvel::registry {

// Replaces every student of the store in one transaction: the old students
// go when the writer is made, the new ones come with add() (written many to a
// statement, the last at commit()), and nothing is changed unless commit() is
// reached. Placements in `tablo` are not touched.
class ImportWriter
{
public:
    explicit ImportWriter(store::Store &store);

    void add(const ImportStudent &student);
    void commit();

private:
    store::Transaction m_transaction;
    store::RowBatch m_insert;
};

} // namespace korvel::registry
