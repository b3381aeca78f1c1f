/*
 * Checks what a user reads when the database engine fails. engineErrorText puts a Turkish sentence
 * before the engine's own text, a write that is really refused shows that sentence arriving in a
 * StoreError, and joinErrors merges two such texts into one. The test with the real write changes
 * folder rights and the acting user, so its steps depend on their order.
 */
#include "QStringPrinter.h"
#include "UserFiles.h"
#include "store/EngineErrors.h"
#include "store/Store.h"
#include "store/StoreError.h"
#include "store/StoreLocation.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;
using korvel::store::engineErrorText;
using korvel::store::Store;
using korvel::store::StoreError;
using namespace korvel::testing;

TEST(EngineErrors, TheErrorsASchoolMeetsReadInTurkishBeforeTheEngineText)
{
    // SQLite's extended codes hold their primary code in the low byte. SQLITE_CORRUPT_INDEX shares
    // the sentence of SQLITE_CORRUPT, but the two extended read-only codes have their own, so
    // reducing every code to its primary one would lose them.
    const struct
    {
        int code;
        QString opening;
    } cases[] = {
        {SQLITE_READONLY, u"Veritabanı dosyasına yazılamıyor (dosya salt okunur)"_s},
        {SQLITE_READONLY_DBMOVED, u"Veritabanı başka bir KORVEL tarafından değiştirildi"_s},
        {SQLITE_READONLY_DIRECTORY, u"Veritabanının bulunduğu klasöre yazılamıyor (klasör salt okunur)"_s},
        {SQLITE_FULL, u"Diskte yer kalmadı"_s},
        {SQLITE_CORRUPT, u"Veritabanı dosyası bozuk."_s},
        {SQLITE_CORRUPT_INDEX, u"Veritabanı dosyası bozuk."_s},
        {SQLITE_NOTADB, u"Veritabanı dosyası bozuk."_s},
        {SQLITE_BUSY, u"Veritabanı başka bir program tarafından kullanılıyor (kilitli)."_s},
        {SQLITE_LOCKED, u"Veritabanı başka bir program tarafından kullanılıyor (kilitli)."_s},
        {SQLITE_IOERR_WRITE, u"Veritabanı dosyası okunurken ya da yazılırken bir disk hatası oldu."_s},
    };
    for (const auto &c : cases) {
        const QString text = engineErrorText(c.code, u"engine says %1"_s.arg(c.code));
        EXPECT_TRUE(text.startsWith(c.opening)) << c.code << ": " << text.toStdString();
        EXPECT_TRUE(text.endsWith(u"engine says %1"_s.arg(c.code))) << text.toStdString();
    }
    // A fault of the program's own SQL has no advice for the user: the engine text alone.
    EXPECT_EQ(engineErrorText(SQLITE_ERROR, u"no such column: nope"_s), u"no such column: nope"_s);
}

TEST(EngineErrors, AFolderThatTurnsReadOnlyGivesTheTurkishSentence)
{
    QTemporaryDir root;
    const QString program = QDir(root.path()).filePath(u"program"_s);
    ASSERT_TRUE(QDir().mkpath(program));
    giveToUser(root.path(), 0755);
    giveToUser(program, 0755);

    // Root passes over folder rights and its write would succeed, so an ordinary user is needed,
    // and the folders are handed over before the switch.
    ActingAsUser asUser;
    auto store = Store::open(korvel::store::databasePath(program));
    ASSERT_FALSE(store->isReadOnly()) << store->openError().toStdString();
    // Rights are taken away only after the store has opened for writing, so the refusal comes from
    // exec and not from open.
    ASSERT_EQ(chmod(QFile::encodeName(program).constData(), 0555), 0);
    try {
        store->exec(u"insert into okul_bilgisi (okul_adi) values (?)"_s, {u"Okul"_s});
        FAIL() << "the write went through";
    } catch (const StoreError &error) {
        EXPECT_TRUE(error.text().startsWith(u"Veritabanının bulunduğu klasöre yazılamıyor (klasör salt okunur)"_s))
            << error.text().toStdString();
        EXPECT_TRUE(error.text().contains(u"readonly"_s)) << error.text().toStdString();
    }
    // Without the write right the database could not be deleted from the folder when the temporary
    // directory is cleaned up.
    chmod(QFile::encodeName(program).constData(), 0755);
}

TEST(EngineErrors, TwoTextsJoinedShowBothSentencesAndFoldBothDetails)
{
    using korvel::store::detailsHeading;
    using korvel::store::joinErrors;
    using korvel::store::withDetails;
    const QString keyring = withDetails(u"Anahtarlık yok."_s, u"ServiceUnknown"_s);
    const QString server = withDetails(u"Parola eksik."_s, u"fe_sendauth: no password supplied"_s);
    // The sentences are parted by an empty line, the details by a single line break, and the
    // heading appears once.
    EXPECT_EQ(joinErrors(keyring, server),
        u"Anahtarlık yok.\n\nParola eksik."_s + detailsHeading
            + u"ServiceUnknown\nfe_sendauth: no password supplied"_s);
    EXPECT_EQ(joinErrors(QString(), server), server);
    // A text without details adds only its sentence.
    EXPECT_EQ(joinErrors(u"Dosya kullanılıyor."_s, server),
        u"Dosya kullanılıyor.\n\nParola eksik."_s + detailsHeading + u"fe_sendauth: no password supplied"_s);
}
