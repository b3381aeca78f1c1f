#include "store/StoreLocation.h"

#include <QDir>
#include <QFileInfo>

namespace korvel::store {

QString dataFolder(const QString &programFolder, Install install, const QString &userDataFolder)
{
    const QFileInfo existing(databasePath(programFolder));
    if (install == Install::ProgramFolder
        && (existing.exists() ? existing.isWritable() : QFileInfo(programFolder).isWritable()))
        return programFolder;
    QDir().mkpath(userDataFolder);
    return userDataFolder;
}

QString databasePath(const QString &folder)
{
    return QDir(folder).filePath(QString::fromLatin1(databaseFileName));
}

} // namespace korvel::store
