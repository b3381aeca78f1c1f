/*
 * Chooses the folder for the program's data and forms the database path in it.
 */
#include "store/StoreLocation.h"

#include "store/Writability.h"

#include <QDir>
#include <QFileInfo>

namespace korvel::store {

QString dataFolder(const QString &programFolder, Install install, const QString &userDataFolder)
{
    // The write probe creates a file, so it runs only when no database is found here.
    if (install == Install::ProgramFolder
        && (QFileInfo::exists(databasePath(programFolder)) || isFolderWritable(programFolder)))
        return programFolder;
    QDir().mkpath(userDataFolder);
    return userDataFolder;
}

QString databasePath(const QString &folder)
{
    return QDir(folder).filePath(QString::fromLatin1(databaseFileName));
}

} // namespace korvel::store
