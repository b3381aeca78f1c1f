/*
 * Keeps the choice of database in an INI file under the group "veritabani". saveDatabaseChoice
 * writes all the keys, loadDatabaseChoice reads them back with defaults for those absent, and
 * hasDatabaseChoice looks for the one key that each save writes. The password is not among the
 * keys; only the place where it is kept is.
 */
#include "store/DatabaseChoice.h"

#include "store/StoreError.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::store {

namespace {

// The stored words of each place, in the enum's order.
const QStringList placeWords{u"anahtarlik"_s, u"pgpass"_s, u"her_acilista"_s};

} // namespace

// AppConfigLocation contains the application's name, so that name must be set before this is
// called.
QString databaseChoiceFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(u"korvel.conf"_s);
}

// Tells a saved choice of the local file from no choice at all, which loadDatabaseChoice cannot:
// both load as Sqlite.
bool hasDatabaseChoice(const QString &settingsFile)
{
    return QSettings(settingsFile, QSettings::IniFormat).contains(u"veritabani/yer"_s);
}

DatabaseChoice loadDatabaseChoice(const QString &settingsFile)
{
    const QSettings settings(settingsFile, QSettings::IniFormat);
    DatabaseChoice choice;
    // Any other word, or none, leaves the default, Sqlite.
    if (settings.value(u"veritabani/yer"_s).toString() == u"sunucu"_s)
        choice.engine = Engine::PostgreSql;
    choice.server.host = settings.value(u"veritabani/sunucu"_s).toString();
    choice.server.port = settings.value(u"veritabani/port"_s, 5432).toInt();
    choice.server.database = settings.value(u"veritabani/veritabani"_s, u"korvel"_s).toString();
    choice.server.user = settings.value(u"veritabani/kullanici"_s, u"korvel"_s).toString();
    // indexOf gives -1 for a missing or unknown word, and max turns that into 0, Keyring. "pgpass"
    // is at index 1, so it becomes PasswordFile. Reordering the enum or the list alone would
    // change the meaning of files already saved.
    choice.passwordPlace
        = PasswordPlace(std::max(0, int(placeWords.indexOf(settings.value(u"veritabani/parola_yeri"_s).toString()))));
    return choice;
}

void saveDatabaseChoice(const QString &settingsFile, const DatabaseChoice &choice)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(u"veritabani/yer"_s, choice.engine == Engine::PostgreSql ? u"sunucu"_s : u"bilgisayar"_s);
    settings.setValue(u"veritabani/sunucu"_s, choice.server.host);
    settings.setValue(u"veritabani/port"_s, choice.server.port);
    settings.setValue(u"veritabani/veritabani"_s, choice.server.database);
    settings.setValue(u"veritabani/kullanici"_s, choice.server.user);
    settings.setValue(u"veritabani/parola_yeri"_s, placeWords.value(int(choice.passwordPlace)));
    // Writes now, so that status below reflects the result; left to the destructor, a failed write
    // would go unnoticed.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw StoreError(u"Veritabanı seçimi \"%1\" dosyasına yazılamadı; seçim kaydedilmedi."_s.arg(settingsFile));
}

} // namespace korvel::store
