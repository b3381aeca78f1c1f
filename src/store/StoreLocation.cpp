#include "store/StoreLocation.h"

#include "store/Writability.h"

#include <QDir>
#include <QFileInfo>

namespace korvel::store {

QString dataFolder(const QString &programFolder, const QString &userDataFolder)
{
    if (QFileInfo::exists(databasePath(programFolder)) || isFolderWritable(programFolder))
        return programFolder;
    QDir().mkpath(userDataFolder);
    return userDataFolder;
}

QString databasePath(const QString &folder)
{
    return QDir(folder).filePath(QString::fromLatin1(databaseFileName));
}

} // namespace korvel::store
