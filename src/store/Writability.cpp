/*
 * Tests whether a database can be written by trying the file first, then its folder.
 */
#include "store/Writability.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace korvel::store {

bool isFolderWritable(const QString &folder)
{
    // Qt fills XXXXXX with a unique name, so no existing file is touched; the destructor removes
    // the probe.
    QTemporaryFile probe(QDir(folder).filePath(u".korvel-yazma-XXXXXX"_s));
    return probe.open();
}

Writability writabilityOf(const QString &databasePath)
{
    const QFileInfo info(databasePath);
    if (info.exists()) {
        QFile file(databasePath);
        if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            return Writability::FileReadOnly;
    }
    return isFolderWritable(info.absolutePath()) ? Writability::Writable : Writability::FolderReadOnly;
}

} // namespace korvel::store
