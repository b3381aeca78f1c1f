/*
 * Turns the engine's text about a failed PostgreSQL connection into a Turkish message saying what
 * to correct. connectionFailureText drives it: causeOf looks for known phrases in the text, and
 * only when none fits does it call reach to try the server's port over the network. sentenceFor
 * then words the cause, and withDetails appends the engine's own text. No state is kept between
 * calls, but the network attempt blocks the calling thread.
 */
#include "store/ConnectionFailure.h"

#include "store/EngineErrors.h"

#include <QByteArray>
#include <QRegularExpression>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace korvel::store {

namespace {

// The causes sentenceFor can word. Host is a name that does not resolve, HostUnreachable one that
// resolves but gives no answer. A new value needs a test in causeOf and a case in sentenceFor,
// otherwise it is never chosen or ends in the general closing sentence.
enum class Cause {
    HostMissing,
    Host,
    HostUnreachable,
    Port,
    Database,
    User,
    Password,
    PasswordMissing,
    NotAllowed,
    Starting,
    Unknown
};

// NoAnswer also covers errors other than a refusal, such as a network without a route to the host.
enum class Reach { Reached, NoSuchHost, Refused, NoAnswer };

// How the server's port answers a plain TCP connection, within a few seconds.
Reach reach(const ServerAddress &server)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    const QByteArray host = server.host.toUtf8();
    const QByteArray port = QByteArray::number(server.port);
    // Any lookup failure counts as an unknown host. Nothing has been allocated at this point, so
    // there is nothing to free.
    if (getaddrinfo(host.constData(), port.constData(), &hints, &found) != 0 || !found)
        return Reach::NoSuchHost;
    // Nothing in the loop sets NoAnswer again, so one refusing address outweighs silent ones,
    // before or after it. With one address timing out and the next refusing, the result is
    // Refused; an address that accepts ends the loop.
    Reach result = Reach::NoAnswer;
    for (addrinfo *a = found; a && result != Reach::Reached; a = a->ai_next) {
        // Non-blocking, so that connect returns at once with EINPROGRESS and poll sets the limit
        // instead of the system's much longer connect timeout.
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        int error = 0;
        if (::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            error = errno;
            if (error == EINPROGRESS) {
                pollfd wait{fd, POLLOUT, 0};
                // Stands unless poll reports the socket ready; SO_ERROR then overwrites it, with 0
                // for a completed connection. The 3000 ms apply to each address, so three silent
                // ones take about 9 seconds.
                error = ETIMEDOUT;
                if (::poll(&wait, 1, 3000) == 1) {
                    socklen_t size = sizeof error;
                    getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
                }
            }
        }
        ::close(fd);
        if (error == 0)
            result = Reach::Reached;
        else if (error == ECONNREFUSED)
            result = Reach::Refused;
    }
    freeaddrinfo(found);
    return result;
}

bool has(const QString &text, const char *pattern)
{
    return text.contains(QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption));
}

// The first match wins, so the order matters: the server's own answers come before the network
// failures. A text holding both "connection refused" and "password authentication failed" gives
// Password, since a server that judged a password was evidently reached.
Cause causeOf(const ServerAddress &server, const QString &text)
{
    // Tested before the text, so that an empty host is named as the cause whatever the engine
    // said, and reach is not called with a blank name.
    if (server.host.trimmed().isEmpty())
        return Cause::HostMissing;
    // The server's own answers name the field; its texts are PostgreSQL's English ones.
    if (has(text, "database \"[^\"]*\" does not exist"))
        return Cause::Database;
    if (has(text, "role \"[^\"]*\" does not exist"))
        return Cause::User;
    if (has(text, "password authentication failed"))
        return Cause::Password;
    if (has(text, "no password supplied|password is required"))
        return Cause::PasswordMissing;
    if (has(text, "no pg_hba\\.conf entry|pg_hba\\.conf rejects"))
        return Cause::NotAllowed;
    if (has(text, "the database system is (starting up|shutting down|in recovery mode)"))
        return Cause::Starting;
    if (has(text, "could not translate host name"))
        return Cause::Host;
    if (has(text, "connection refused"))
        return Cause::Port;
    // The client library's texts follow the computer's language: ask the network.
    switch (reach(server)) {
    case Reach::NoSuchHost:
        return Cause::Host;
    case Reach::Refused:
        return Cause::Port;
    case Reach::NoAnswer:
        return Cause::HostUnreachable;
    // The port accepts connections, so host and port are not to blame, and the text gave no other
    // hint.
    case Reach::Reached:
        break;
    }
    return Cause::Unknown;
}

// Unknown leaves the switch and gets the general sentence at the end, which points to the details
// instead of to a box.
QString sentenceFor(Cause cause, const ServerAddress &server)
{
    switch (cause) {
    case Cause::HostMissing:
        return u"Sunucu yazılmadı: \"Sunucu\" kutusuna okul sunucusunun adını ya da adresini yazın."_s;
    case Cause::Host:
        return u"Sunucu yanlış: ağda \"%1\" adında bir bilgisayar bulunamadı. \"Sunucu\" kutusundaki adı ya da "
               "adresi denetleyin."_s.arg(server.host);
    case Cause::HostUnreachable:
        return u"Sunucuya ulaşılamadı: \"%1\" yanıt vermiyor (kapalı, ağ kesik ya da bir güvenlik duvarı "
               "engelliyor). \"Sunucu\" kutusundaki adresi ve sunucunun açık olduğunu denetleyin."_s.arg(server.host);
    case Cause::Port:
        return u"Port yanlış: \"%1\" sunucusunun %2 portunda PostgreSQL çalışmıyor. \"Port\" kutusunu denetleyin "
               "(PostgreSQL'in olağan portu 5432) ya da sunucuda PostgreSQL'in çalıştığını denetletin."_s
                   .arg(server.host)
                   .arg(server.port);
    case Cause::Database:
        return u"Veritabanı yanlış: sunucuda \"%1\" adında bir veritabanı yok. \"Veritabanı\" kutusundaki adı "
               "denetleyin."_s.arg(server.database);
    case Cause::User:
        return u"Kullanıcı yanlış: sunucuda \"%1\" adında bir kullanıcı yok. \"Kullanıcı\" kutusundaki adı "
               "denetleyin."_s.arg(server.user);
    // PostgreSQL gives this same answer for a user that does not exist, so the sentence asks to
    // check the user name too.
    case Cause::Password:
        return u"Parola yanlış: sunucu \"%1\" kullanıcısının parolasını kabul etmedi. \"Parola\" kutusuna doğru "
               "parolayı yazın (sunucu, kullanıcı adı yanlış olduğunda da bunu söyler; onu da denetleyin)."_s.arg(
                   server.user);
    case Cause::PasswordMissing:
        return u"Parola eksik: sunucu \"%1\" kullanıcısı için parola istiyor, ama parola verilmedi. \"Parola\" "
               "kutusuna parolayı yazın."_s.arg(server.user);
    // Both names go into one arg call, which fills the places in a single pass: a "%2" inside the
    // user name is not taken for a place.
    case Cause::NotAllowed:
        return u"Sunucu bu bilgisayardan \"%1\" kullanıcısıyla \"%2\" veritabanına bağlanılmasına izin vermiyor. "
               "Okulun bilişim sorumlusu sunucunun pg_hba.conf dosyasına bu bilgisayarın ağını eklemeli."_s.arg(
                   server.user, server.database);
    case Cause::Starting:
        return u"Sunucu şu anda açılıyor ya da kapanıyor. Biraz bekleyip yeniden deneyin."_s;
    case Cause::Unknown:
        break;
    }
    return u"Sunucuya bağlanılamadı. Ayrıntılardaki iletiyi okulun bilişim sorumlusuna gösterin."_s;
}

} // namespace

// Joins the phrases causeOf keeps apart as Password and PasswordMissing; a phrase added there
// belongs here too. It reads the text only and never touches the network.
bool passwordRefused(const QString &engineText)
{
    return has(engineText, "password authentication failed|no password supplied|password is required");
}

// May take several seconds when the text matches no phrase, because causeOf then waits for the
// network.
QString connectionFailureText(const ServerAddress &server, const QString &engineText)
{
    return u"\"%1\" veritabanına bağlanılamadı. "_s.arg(server.describe())
        + withDetails(sentenceFor(causeOf(server, engineText), server), engineText);
}

} // namespace korvel::store
