/*
 * Rewrites the password file with one server's entry replaced: old lines are read and filtered,
 * and the new entry goes last. One escaped prefix both finds the old entry and begins the new one.
 * Failures throw before the commit replaces the file, so the earlier content survives them.
 */
#include "store/PasswordFile.h"

#include "store/StoreError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace korvel::store {

namespace {

// A field of the file: ':' and '\' are written after a '\'.
QByteArray field(const QString &text)
{
    QByteArray out;
    for (const char c : text.toUtf8()) {
        if (c == ':' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// The closing ':' ends the user field, so user "ali" does not match a line for "ali2". Host
// "okul", port 5432, database "korvel", user "a:b" give okul:5432:korvel:a\:b:
QByteArray entryKey(const ServerAddress &server)
{
    return field(server.host) + ':' + QByteArray::number(server.port) + ':' + field(server.database) + ':'
        + field(server.user) + ':';
}

[[noreturn]] void fail(const QString &filePath, const QString &why)
{
    throw StoreError(u"Parola \"%1\" dosyasına yazılamadı (%2); parola kaydedilmedi. Parolayı anahtarlıkta "
                     "saklayın ya da \"Parolanın yeri\" kutusunda \"Hiçbir yerde: her açılışta sorulsun\" "
                     "seçeneğini seçin."_s.arg(filePath, why));
}

} // namespace

QString passwordFilePath()
{
    const QString given = qEnvironmentVariable("PGPASSFILE");
    return given.isEmpty() ? QDir::home().filePath(u".pgpass"_s) : given;
}

void savePasswordInFile(const QString &filePath, const ServerAddress &server)
{
    const QFileInfo info(filePath);
    // Tested before exists(), which follows links and is false for a dangling one.
    if (info.isSymLink())
        fail(filePath, u"dosya bir bağlantı; KORVEL bağlantıların ardındaki dosyaya yazmaz"_s);
    QByteArray kept;
    if (info.exists()) {
        if (!info.isFile())
            fail(filePath, u"bu bir dosya değil"_s);
        QFile old(filePath);
        if (!old.open(QIODevice::ReadOnly))
            fail(filePath, old.errorString());
        const QByteArray key = entryKey(server);
        // Blank lines are dropped, and each kept line regains its newline, so the new entry starts
        // its own line even after an unterminated last one.
        for (const QByteArray &line : old.readAll().split('\n'))
            if (!line.isEmpty() && !line.startsWith(key))
                kept += line + '\n';
    }
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        fail(filePath, file.errorString());
    // Before any byte of the password is written.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        fail(filePath, u"izinleri 0600 yapılamadı"_s);
    file.write(kept + entryKey(server) + field(server.password) + '\n');
    // Also reports an earlier failed write.
    if (!file.commit())
        fail(filePath, file.errorString());
}

} // namespace korvel::store
