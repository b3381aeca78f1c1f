/*
 * Turns the database engine's errors into Turkish sentences that say what to do. engineErrorText
 * takes a code, or a QSqlError from which it reads one, and puts the sentence for that code before
 * the engine's text. withDetails sets engine text under detailsHeading, and joinErrors splits at
 * that same heading to merge two messages, so both depend on its exact wording.
 */
#include "store/EngineErrors.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QStringList>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace korvel::store {

QString replacedDatabaseText()
{
    return u"Veritabanı başka bir KORVEL tarafından değiştirildi (örneğin bir yedek geri yüklendi); bu pencerede "
           "görülen veriler eski dosyanın, değişiklik kaydedilmedi. Veritabanını yeniden açıp işlemi yeniden "
           "deneyin."_s;
}

namespace {

// Returns an empty string for a code without a sentence; engineErrorText then shows the engine's
// text alone.
QString sentenceFor(int code)
{
    switch (code) {
    case SQLITE_READONLY_DBMOVED:
        return replacedDatabaseText();
    case SQLITE_READONLY_DIRECTORY:
        return u"Veritabanının bulunduğu klasöre yazılamıyor (klasör salt okunur), değişiklik kaydedilmedi. "
               "Klasöre yazma izni verin ya da KORVEL'i yeniden başlatıp veritabanının bir kopyası üzerinde çalışın."_s;
    case SQLITE_CANTOPEN:
        return u"Veritabanı dosyası açılamadı. Dosyanın yerinde olduğunu ve bulunduğu klasöre yazılabildiğini "
               "denetleyin."_s;
    }
    // SQLite keeps the primary code in the low byte of an extended one: SQLITE_BUSY_SNAPSHOT is
    // 517, and 517 & 0xff is 5, SQLITE_BUSY. The switch above must come first, since
    // SQLITE_READONLY_DBMOVED, 1032, would be reduced here to 8, plain SQLITE_READONLY, and lose
    // its own advice.
    switch (code & 0xff) {
    case SQLITE_READONLY:
        return u"Veritabanı dosyasına yazılamıyor (dosya salt okunur), değişiklik kaydedilmedi. Dosyaya yazma izni "
               "verin ya da KORVEL'i yeniden başlatıp veritabanının bir kopyası üzerinde çalışın."_s;
    case SQLITE_FULL:
        return u"Diskte yer kalmadı, değişiklik kaydedilmedi. Diskte yer açıp işlemi yeniden deneyin."_s;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return u"Veritabanı dosyası bozuk. Yedeği varsa \"Genel Bilgiler\" penceresinin \"Yedekler\" sayfasından "
               "son yedeği geri yükleyin."_s;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return u"Veritabanı başka bir program tarafından kullanılıyor (kilitli). O programı kapatıp işlemi yeniden "
               "deneyin."_s;
    case SQLITE_IOERR:
        return u"Veritabanı dosyası okunurken ya da yazılırken bir disk hatası oldu. Diski denetleyip işlemi "
               "yeniden deneyin."_s;
    }
    return {};
}

} // namespace

QString engineErrorText(int code, const QString &engineText)
{
    const QString engine = engineText.trimmed().isEmpty() ? u"Veritabanı hatası."_s : engineText.trimmed();
    const QString sentence = sentenceFor(code);
    return sentence.isEmpty() ? engine : sentence + u"\n\nVeritabanının iletisi: "_s + engine;
}

QString withDetails(const QString &sentence, const QString &engineText)
{
    const QString engine = engineText.trimmed();
    return engine.isEmpty() ? sentence : sentence + detailsHeading + engine;
}

// Puts both sentences first and gathers the details under a single heading. "A" with details "x"
// and "B" without any become "A", a blank line, "B", then the heading and "x". If either message
// is empty, the other is returned unchanged.
QString joinErrors(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    // Without a heading indexOf gives -1, and left(-1) returns the whole text.
    const auto sentence = [](const QString &text) { return text.left(text.indexOf(detailsHeading)); };
    const auto details = [](const QString &text) {
        const qsizetype at = text.indexOf(detailsHeading);
        return at < 0 ? QString() : text.mid(at + detailsHeading.size());
    };
    // Drops blank details; if none remain, withDetails adds no heading.
    const QStringList both = QStringList{details(first), details(second)}.filter(QRegularExpression(u"\\S"_s));
    return withDetails(sentence(first) + u"\n\n"_s + sentence(second), both.join(u'\n'));
}

QString engineErrorText(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // A native code that is empty or not a number becomes 0, which matches no sentence, so only
    // the engine's text is shown.
    return engineErrorText(ok ? code : 0, error.text());
}

} // namespace korvel::store
