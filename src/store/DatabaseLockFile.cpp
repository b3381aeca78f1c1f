/*
 * Reads, writes and removes the lock file. readLockFile has three outcomes: nothing there, a
 * parsed holder, or a description of what stands there instead. replaceLockFile puts a finished
 * file in place by renaming, and removeLockFileIf reads the file again before it deletes.
 * lockFileText and parse must stay inverse to each other, since ownership is decided by comparing
 * the text.
 */
#include "store/DatabaseLockFile.h"

#include <QFile>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace korvel::store {

namespace {

// A lock KORVEL writes is some hundred bytes.
constexpr qint64 largestLockBytes = 4096;

QString ownerName(uid_t uid)
{
    if (const passwd *entry = getpwuid(uid))
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(uid);
}

// readlink adds no terminating zero, so the length it returns marks the end; on failure the target
// is shown as "?".
QString linkTarget(const QByteArray &path)
{
    std::array<char, 4096> target{};
    const ssize_t length = ::readlink(path.constData(), target.data(), target.size() - 1);
    return length > 0 ? QFile::decodeName(QByteArray(target.data(), int(length))) : u"?"_s;
}

QString whatIsThere(const QByteArray &path, const struct stat &info)
{
    if (S_ISLNK(info.st_mode))
        return u"bir bağlantı (başka bir yere, \"%1\" yoluna gösteriyor)"_s.arg(linkTarget(path));
    if (S_ISDIR(info.st_mode))
        return u"bir klasör"_s;
    if (S_ISFIFO(info.st_mode))
        return u"adlandırılmış bir boru (FIFO)"_s;
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return u"bir aygıt"_s;
    if (S_ISSOCK(info.st_mode))
        return u"bir soket"_s;
    return u"bilinmeyen türde bir sistem nesnesi"_s;
}

// The value is everything after the first "=", so "kullanici=a=b" gives "a=b". Unknown lines are
// skipped and the last of repeated keys wins. Computer and a positive pid are required, as the
// check for a stale lock rests on them; a pid that is no number reads as 0 and is refused.
std::optional<LockHolder> parse(const QByteArray &text)
{
    LockHolder holder;
    for (const QByteArray &line : text.split('\n')) {
        const QString entry = QString::fromUtf8(line);
        const QString key = entry.section(u'=', 0, 0);
        const QString value = entry.section(u'=', 1);
        if (key == u"bilgisayar"_s)
            holder.computer = value;
        else if (key == u"kullanici"_s)
            holder.user = value;
        else if (key == u"baslama"_s)
            holder.startedAt = QDateTime::fromString(value, Qt::ISODate);
        else if (key == u"pid"_s)
            holder.pid = value.toLongLong();
    }
    if (holder.computer.isEmpty() || holder.pid <= 0)
        return std::nullopt;
    return holder;
}

} // namespace

LockFileContents readLockFile(const QString &filePath)
{
    const QByteArray path = QFile::encodeName(filePath);
    LockFileContents contents;
    struct stat info = {};
    if (::lstat(path.constData(), &info) != 0) {
        // A missing file or folder means that there is no lock. Other errors, such as a folder
        // that may not be searched, leave it open whether one exists, so they are reported.
        if (errno != ENOENT && errno != ENOTDIR) {
            contents.exists = true;
            contents.untrusted = u"okunamayan bir dosya (%1)"_s.arg(QString::fromLocal8Bit(std::strerror(errno)));
        }
        return contents;
    }
    contents.exists = true;
    if (!S_ISREG(info.st_mode)) {
        contents.untrusted = whatIsThere(path, info);
        return contents;
    }
    // Without waiting, without following: swapped in after lstat, a FIFO or a link is refused here.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        contents.untrusted = errno == ELOOP
            ? whatIsThere(path, info)
            : u"%1 kullanıcısının, bu kullanıcının okuyamadığı bir kilit dosyası"_s.arg(ownerName(info.st_uid));
        return contents;
    }
    QByteArray text;
    // Checks the opened file itself, since the path may have changed since lstat. The read is
    // bounded too, so a file that grows in the meantime cannot bring in more than 4097 bytes.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= largestLockBytes) {
        text.resize(largestLockBytes + 1);
        const ssize_t length = ::read(fd, text.data(), text.size());
        text.resize(length > 0 ? int(length) : 0);
    } else if (!S_ISREG(info.st_mode)) {
        contents.untrusted = whatIsThere(path, info);
    } else {
        contents.untrusted = u"kilit dosyası olamayacak kadar büyük bir dosya (%1 bayt)"_s.arg(info.st_size);
    }
    ::close(fd);
    if (!contents.untrusted.isEmpty())
        return contents;
    // Renaming over a file needs rights on its folder, not on the file, so replaceLockFile could
    // displace a lock this user may not write. It is therefore reported here.
    if (::access(path.constData(), W_OK) != 0) {
        contents.untrusted
            = u"%1 kullanıcısının, bu kullanıcının değiştiremediği bir kilit dosyası"_s.arg(ownerName(info.st_uid));
        return contents;
    }
    contents.holder = parse(text);
    // An empty file ends here too, as it names no holder.
    if (!contents.holder)
        contents.untrusted = u"KORVEL'in yazmadığı bir dosya"_s;
    return contents;
}

QByteArray lockFileText(const LockHolder &holder)
{
    return (u"bilgisayar=%1\nkullanici=%2\nbaslama=%3\npid=%4\n"_s
                .arg(holder.computer, holder.user, holder.startedAt.toString(Qt::ISODate))
                .arg(holder.pid))
        .toUtf8();
}

QString replaceLockFile(const QString &filePath, const QByteArray &text)
{
    // In the same folder, so that the rename stays within one file system and readers see either
    // the old lock or the whole new one. mkostemp overwrites the X's in place, so `temporary` then
    // holds the real name.
    QByteArray temporary = QFile::encodeName(filePath) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    // mkostemp creates the file for its owner alone; 0644 lets other users read who holds the
    // database. A partial write counts as a failure.
    const bool written = ::fchmod(fd, 0644) == 0 && ::write(fd, text.constData(), text.size()) == text.size();
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.constData());
        return QString::fromLocal8Bit(std::strerror(written ? errno : writeError));
    }
    if (::rename(temporary.constData(), QFile::encodeName(filePath).constData()) != 0) {
        // Saved before unlink, which may change errno.
        const int renameError = errno;
        ::unlink(temporary.constData());
        return QString::fromLocal8Bit(std::strerror(renameError));
    }
    return {};
}

// Parses and formats the file again before comparing, so computer, user, start time to the second
// and pid must all match. An untrusted file has no holder and stays.
void removeLockFileIf(const QString &filePath, const QByteArray &text)
{
    const LockFileContents contents = readLockFile(filePath);
    if (contents.holder && lockFileText(*contents.holder) == text)
        QFile::remove(filePath);
}

} // namespace korvel::store
