/*
 * Provides a copy of the store's database in another folder, reusing a file already there.
 */
#include "store/WorkingCopy.h"

#include "store/FileCopy.h"
#include "store/StoreError.h"
#include "store/StoreLocation.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace korvel::store {

QString makeWorkingCopy(Store &store, const QString &folder)
{
    const QString copy = databasePath(folder);
    if (QFileInfo::exists(copy))
        return copy;
    // mkpath also succeeds when the folder exists, so this throws only when there is nowhere to
    // copy to.
    if (!QDir().mkpath(folder))
        throw StoreError(u"\"%1\" klasörü oluşturulamadı; kopya yapılmadı."_s.arg(folder));
    backupInto(store, copy);
    return copy;
}

} // namespace korvel::store
