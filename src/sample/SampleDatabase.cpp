/*
 * Builds the sample school's database from nothing and hands it over open, together with the lock
 * that guards it. The steps depend on their order: the folder is checked and made, the lock is
 * taken, the old files are removed, and only then is the new database opened and filled. Each
 * failure ends in refuse(), so a caller gets either a complete SampleDatabase or an exception.
 */
#include "sample/SampleDatabase.h"

#include "store/StoreLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::sample {

namespace {

[[noreturn]] void refuse(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

} // namespace

SampleDatabase openSampleSchool(const QString &folder, const QDate &firstDay, quint32 seed)
{
    const QString shown = QDir::toNativeSeparators(folder);
    // Checked before mkpath(), which is content with a link that leads to an existing folder.
    if (QFileInfo(folder).isSymLink())
        refuse(u"Örnek Okul açılmadı: \"%1\" bir klasör değil, bir bağlantı; KORVEL bağlantı üzerinden yazmaz."_s.arg(
            shown));
    if (!QDir().mkpath(folder))
        refuse(u"Örnek Okul açılmadı: \"%1\" klasörü kurulamadı."_s.arg(shown));
    const QString path = QDir(folder).filePath(QString::fromLatin1(store::databaseFileName));

    // The lock comes before any deletion, so a sample that is open elsewhere keeps its files.
    store::DatabaseLock::Attempt attempt = store::DatabaseLock::take(path);
    if (attempt.heldBy)
        refuse(u"Örnek Okul açılmadı: \"%1\" bilgisayarında %2 kullanıcısının KORVEL'inde açık."_s.arg(
            attempt.heldBy->computer, attempt.heldBy->user));
    if (!attempt.untrusted.isEmpty())
        refuse(u"Örnek Okul açılmadı: kilit dosyasının yerinde %1 var: \"%2\"; KORVEL ona dokunmaz."_s.arg(
            attempt.untrusted, QDir::toNativeSeparators(store::DatabaseLock::lockPath(path))));
    if (!attempt.lock)
        refuse(u"Örnek Okul açılmadı: %1"_s.arg(attempt.failure));

    // Afresh: the file and what SQLite keeps beside it.
    for (const QString &suffix : {QString(), u"-journal"_s, u"-wal"_s, u"-shm"_s}) {
        // exists() follows links and is false for a link whose target is gone, hence the second
        // test.
        if (QFileInfo(path + suffix).exists() || QFileInfo(path + suffix).isSymLink()) {
            if (!QFile::remove(path + suffix))
                refuse(u"Örnek Okul açılmadı: eski \"%1\" silinemedi."_s.arg(QDir::toNativeSeparators(path + suffix)));
        }
    }
    SampleDatabase opened{store::Store::open(path), std::move(attempt.lock), folder, {}};
    if (!opened.store->isOpen())
        refuse(u"Örnek Okul açılmadı: %1"_s.arg(opened.store->openError()));
    try {
        opened.contents = fillSampleSchool(*opened.store, folder, firstDay, seed);
    } catch (const std::exception &error) {
        // The text was packed as UTF-8 by toStdString(), so it is read back as UTF-8 before the
        // opening words go in front.
        refuse(u"Örnek Okul açılmadı: "_s + QString::fromUtf8(error.what()));
    }
    return opened;
}

} // namespace korvel::sample
