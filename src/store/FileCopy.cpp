/*
 * Makes whole copies of a database in two ways: through SQLite's backup interface from an open
 * store, or byte by byte from a file. Both write to a temporary file in the target's folder and
 * give it the final name as the last step, so a failure before that leaves no partial file under
 * the target's name. Failures are raised as StoreError.
 */
#include "store/FileCopy.h"

#include "store/EngineErrors.h"
#include "store/Store.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <memory>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace korvel::store {

namespace {

struct CloseDatabase
{
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};

[[noreturn]] void failBackup(int code, const char *engineText)
{
    throw StoreError(u"Yedek yazılamadı. "_s + engineErrorText(code, QString::fromUtf8(engineText)));
}

void copyPages(sqlite3 *source, const QString &targetPath)
{
    sqlite3 *opened = nullptr;
    // Without the create flag the file must already exist; backupInto() has just made it, empty.
    const int openCode = sqlite3_open_v2(targetPath.toUtf8().constData(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the check because a failed open usually still yields a handle, which holds the
    // message and must be closed. It is null only when SQLite could not allocate one.
    std::unique_ptr<sqlite3, CloseDatabase> target(opened);
    if (openCode != SQLITE_OK)
        failBackup(openCode, opened ? sqlite3_errmsg(opened) : sqlite3_errstr(openCode));
    sqlite3_backup *backup = sqlite3_backup_init(target.get(), "main", source, "main");
    // SQLite records a failed start on the target connection, not on the source.
    if (!backup)
        failBackup(sqlite3_extended_errcode(target.get()), sqlite3_errmsg(target.get()));
    // -1 copies all pages in one step. Success is SQLITE_DONE, not SQLITE_OK, and the code is
    // checked after the finish call so that the backup object is released on failure too.
    const int stepCode = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (stepCode != SQLITE_DONE)
        failBackup(stepCode, sqlite3_errstr(stepCode));
    // Closed by hand because the deleter would discard the result, and a failed close must count
    // as a failed backup.
    const int closeCode = sqlite3_close(target.release());
    if (closeCode != SQLITE_OK)
        failBackup(closeCode, sqlite3_errstr(closeCode));
}

} // namespace

void backupInto(Store &store, const QString &targetPath)
{
    const QFileInfo target(targetPath);
    // In the target's own folder, so that the rename stays within one file system.
    QTemporaryFile temporary(target.dir().filePath(u".%1.XXXXXX.tmp"_s.arg(target.fileName())));
    if (!temporary.open())
        throw StoreError(u"\"%1\" klasörüne yazılamıyor: %2"_s.arg(target.absolutePath(), temporary.errorString()));
    // SQLite writes through a descriptor of its own.
    temporary.close();
    copyPages(store.handle(), temporary.fileName());
    // Renamed, the file would still be removed with the object.
    temporary.setAutoRemove(false);
    if (!temporary.rename(targetPath)) {
        // Automatic removal is off by now, so a failed rename has to delete the file itself.
        QFile::remove(temporary.fileName());
        throw StoreError(u"\"%1\" yazılamadı: %2"_s.arg(targetPath, temporary.errorString()));
    }
}

void copyFileWhole(const QString &sourcePath, const QString &targetPath)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        throw StoreError(u"\"%1\" okunamadı: %2"_s.arg(sourcePath, source.errorString()));
    QSaveFile target(targetPath);
    // With the fallback, a folder that takes no new files would make QSaveFile write straight into
    // the target, and a failure midway would leave it damaged.
    target.setDirectWriteFallback(false);
    if (!target.open(QIODevice::WriteOnly))
        throw StoreError(u"\"%1\" yazılamadı: %2"_s.arg(targetPath, target.errorString()));
    while (!source.atEnd()) {
        // Reads up to 1 MiB at a time, so 2.5 MiB takes three rounds. An empty block before the
        // end means a failed read and must stop the loop, which would otherwise never finish.
        const QByteArray block = source.read(1 << 20);
        if (block.isEmpty() || target.write(block) != block.size())
            throw StoreError(u"\"%1\" yazılamadı: %2"_s.arg(targetPath, target.errorString()));
    }
    if (!target.commit())
        throw StoreError(u"\"%1\" yazılamadı: %2"_s.arg(targetPath, target.errorString()));
}

} // namespace korvel::store
