#include "store/Backups.h"

#include "store/FileCopy.h"
#include "store/ServerBackups.h"
#include "store/Store.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace korvel::store {

namespace {

const QString stampFormat = u"yyyy-MM-dd HH-mm-ss"_s;

// "2026-12-21 11-30-05 E-Okul aktarımı" (a file gets ".mdb" after it); a
// second backup in the same second gets "-2" after the time, and so on.
const QRegularExpression &backupName()
{
    static const QRegularExpression pattern(u"^(\\d{4}-\\d{2}-\\d{2} \\d{2}-\\d{2}-\\d{2})(?:-(\\d+))? (.+)$"_s);
    return pattern;
}

bool onServer(const Store &store)
{
    return store.engine() == Engine::PostgreSql;
}

// The operation's name becomes part of a file name: nothing in it may lead
// out of the folder or hide the file.
QString fileNamePart(const QString &operation)
{
    QString out;
    for (const QChar c : operation)
        out.append(c.isLetterOrNumber() || QStringView(u" -_.,()'").contains(c) ? c : u'-');
    out = out.simplified();
    while (out.startsWith(u'.'))
        out.remove(0, 1);
    out.truncate(80);
    return out.isEmpty() ? u"Yedek"_s : out;
}

} // namespace

Backups::Backups(Store &store, std::function<QDateTime()> now)
    : m_store(store)
    , m_now(std::move(now))
{
}

QString Backups::folder() const
{
    return QFileInfo(m_store.filePath()).absoluteDir().filePath(u"yedekler"_s);
}

QList<Backups::Listed> Backups::listed() const
{
    // A backup's name, and where it is: a file's path or the server's schema.
    QList<QPair<QString, QString>> named;
    if (onServer(m_store)) {
        for (const QString &schema : serverBackupNames(m_store))
            named.append({schema, schema});
    } else {
        const QFileInfoList files = QDir(folder()).entryInfoList({u"*.mdb"_s}, QDir::Files);
        for (const QFileInfo &file : files)
            named.append({file.fileName().chopped(4), file.absoluteFilePath()});
    }
    QList<Listed> found;
    for (const auto &[name, place] : named) {
        const QRegularExpressionMatch match = backupName().match(name);
        const QDateTime madeAt = QDateTime::fromString(match.captured(1), stampFormat);
        if (!match.hasMatch() || !madeAt.isValid())
            continue;
        found.append({{place, madeAt, match.captured(3)}, match.captured(2).toInt()});
    }
    std::sort(found.begin(), found.end(), [](const Listed &a, const Listed &b) {
        return std::tie(a.backup.madeAt, a.sequence) > std::tie(b.backup.madeAt, b.sequence);
    });
    return found;
}

QList<Backup> Backups::list() const
{
    QList<Backup> backups;
    for (const Listed &entry : listed())
        backups.append(entry.backup);
    return backups;
}

std::optional<Backup> Backups::latest() const
{
    const QList<Backup> backups = list();
    if (backups.isEmpty())
        return std::nullopt;
    return backups.first();
}

QString Backups::newFilePath(const QDateTime &madeAt, const QString &operation) const
{
    // Past every backup of the same second, so that the new one sorts newest.
    int sequence = -1;
    for (const Listed &entry : listed())
        if (entry.backup.madeAt == madeAt)
            sequence = std::max(sequence, entry.sequence);
    const QString stamp = madeAt.toString(stampFormat);
    const QString name = fileNamePart(operation);
    const QString numbered = sequence < 0 ? stamp : u"%1-%2"_s.arg(stamp).arg(std::max(sequence + 1, 2));
    if (onServer(m_store))
        return fitServerName(u"%1 %2"_s.arg(numbered, name));
    return QDir(folder()).filePath(u"%1 %2.mdb"_s.arg(numbered, name));
}

Backup Backups::create(const QString &operation)
{
    Backup backup = make(operation);
    keepNewest();
    if (!onServer(m_store))
        removeAbandonedFiles();
    return backup;
}

Backup Backups::make(const QString &operation)
{
    if (onServer(m_store)) {
        const QDateTime now = m_now();
        const QDateTime madeAt = now.addMSecs(-now.time().msec());
        const QString name = newFilePath(madeAt, operation);
        makeServerBackup(m_store, name);
        return {name, madeAt, fileNamePart(operation)};
    }
    if (!QDir().mkpath(folder()))
        throw StoreError(u"Yedek klasörü \"%1\" oluşturulamadı; yedek alınmadı."_s.arg(folder()));
    // Whole seconds, as the name keeps them.
    const QDateTime now = m_now();
    const QDateTime madeAt = now.addMSecs(-now.time().msec());
    const QString path = newFilePath(madeAt, operation);
    if (m_store.damage().isEmpty())
        backupInto(m_store, path);
    else
        copyFileWhole(m_store.filePath(), path);
    // Whoever may read the database may read its backups, and no one more.
    QFile::setPermissions(path, QFileInfo(m_store.filePath()).permissions());
    return {path, madeAt, fileNamePart(operation)};
}

std::unique_ptr<Transaction> Backups::before(const QString &operation)
{
    m_store.requireWritable();
    // A file's backup is taken whole before, and outside, the transaction:
    // no other computer writes this computer's file.
    std::unique_ptr<Transaction> transaction;
    if (onServer(m_store))
        transaction = std::make_unique<Transaction>(m_store, operation);
    try {
        create(operation);
    } catch (const StoreError &error) {
        throw StoreError(u"Önce yedek alınamadığı için işlem yapılmadı, hiçbir kayıt silinmedi.\n\n"_s + error.text());
    }
    if (!transaction)
        transaction = std::make_unique<Transaction>(m_store, operation);
    return transaction;
}

void Backups::restore(const Backup &backup)
{
    if (onServer(m_store)) {
        m_store.requireWritable();
        if (!serverBackupNames(m_store).contains(backup.filePath))
            throw StoreError(u"\"%1\" bu veritabanının yedeklerinden biri değil."_s.arg(backup.filePath));
        // The backup before holds exactly the rows the restore replaces.
        Transaction transaction(m_store, u"Geri yükleme"_s);
        make(u"Geri yükleme öncesi"_s);
        restoreServerBackup(m_store, backup.filePath);
        keepNewest();
        transaction.commit();
        return;
    }
    m_store.requireWritableFile();
    const QFileInfo file(backup.filePath);
    if (file.absolutePath() != QFileInfo(folder()).absoluteFilePath() || !file.isFile())
        throw StoreError(u"\"%1\" bu veritabanının yedeklerinden biri değil."_s.arg(backup.filePath));
    {
        const auto candidate = Store::open(file.absoluteFilePath(), Store::OpenMode::ReadOnly);
        if (!candidate->isOpen())
            throw StoreError(u"Bu yedek geri yüklenemez: %1"_s.arg(candidate->openError()));
        if (!candidate->damage().isEmpty())
            throw StoreError(u"\"%1\" yedeği bozuk, geri yüklenmedi. Başka bir yedek seçin."_s.arg(file.fileName()));
    }
    // Made before, and the oldest ones dropped only after, the restore: the
    // chosen backup may be the oldest.
    make(m_store.damage().isEmpty() ? u"Geri yükleme öncesi"_s : u"Geri yükleme öncesi (bozuk)"_s);
    m_store.replaceFileWith(file.absoluteFilePath());
    keepNewest();
}

void Backups::keepNewest()
{
    const QList<Backup> backups = list();
    for (qsizetype i = kept; i < backups.size(); ++i) {
        if (onServer(m_store))
            dropServerBackup(m_store, backups[i].filePath);
        else
            QFile::remove(backups[i].filePath);
    }
}

// What a backup stopped half-way (the program killed, the power gone) left
// under its hidden temporary name. An hour old, no backup is still writing it.
void Backups::removeAbandonedFiles()
{
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    const QFileInfoList files
        = QDir(folder()).entryInfoList({u".*.tmp"_s, u".*.tmp-journal"_s}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : files)
        if (file.lastModified() < hourAgo)
            QFile::remove(file.absoluteFilePath());
}

} // namespace korvel::store
