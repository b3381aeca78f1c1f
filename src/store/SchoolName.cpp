/*
 * Reads and replaces the one stored school name; deletion and insertion share a transaction, so a
 * failed insert leaves the old name in place.
 */
#include "store/SchoolName.h"

#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::store {

QString schoolName(Store &store)
{
    return store.query(u"select okul_adi from okul_bilgisi order by rowid limit 1"_s).text(0);
}

void saveSchoolName(Store &store, const QString &name)
{
    Transaction transaction(store);
    store.exec(u"delete from okul_bilgisi"_s);
    store.exec(u"insert into okul_bilgisi (okul_adi) values (?)"_s, {name});
    transaction.commit();
}

} // namespace korvel::store
