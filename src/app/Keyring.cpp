/*
 * Keeps server passwords in the desktop's Secret Service, spoken to directly over the D-Bus
 * session bus. Each public call builds its own SecretSession, which connects and opens a session
 * before anything else is asked, and so nothing is cached between calls. password searches by
 * attributes, unlocks if it must and reads the secret; storePassword creates an item under the
 * same attributes. An error reply or a refused prompt leaves as a StoreError with advice in
 * Turkish.
 */
#include "app/Keyring.h"

#include "store/EngineErrors.h"
#include "store/StoreError.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEventLoop>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// A secret as the Secret Service passes it: (oayays).
struct Secret
{
    // The fields stand in the order in which they go over the bus; both stream operators below
    // must keep it.
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

} // namespace

// Lets a Secret travel inside a QVariant, which is how call() takes its arguments.
Q_DECLARE_METATYPE(Secret)

QDBusArgument &operator<<(QDBusArgument &argument, const Secret &secret)
{
    // The structure makes the four fields one argument; without it they would go out as four.
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Secret &secret)
{
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}

namespace korvel::app {

namespace {

const QString service = u"org.freedesktop.secrets"_s;
const QString servicePath = u"/org/freedesktop/secrets"_s;
const QString serviceInterface = u"org.freedesktop.Secret.Service"_s;
const QString defaultCollection = u"/org/freedesktop/secrets/aliases/default"_s;

const QString elsewhere = u" Ya da \"Parolanın yeri\" kutusunda \"~/.pgpass dosyasında\" ya da \"Hiçbir yerde: her "
                          "açılışta sorulsun\" seçeneğini seçin; parola gerektirmeyen bir sunucu için parola kutusunu "
                          "boş bırakın."_s;

// Throws, so callers need no return after it. The engine's own text goes along as details beneath
// the advice.
[[noreturn]] void noKeyring(const QString &engineText)
{
    throw store::StoreError(store::withDetails(
        u"Bu bilgisayarda parolaları saklayacak bir anahtarlık (masaüstünün parola kasası: GNOME Anahtarlığı ya da "
        "KWallet) çalışmıyor; parola okunamadı ya da kaydedilmedi. Anahtarlığı kurup açın ve yeniden deneyin; "
        "KORVEL'i yeniden başlatmak gerekmez."_s
            + elsewhere,
        engineText));
}

// For a keyring that runs but was not unlocked, unlike noKeyring, which tells the user to install
// or start one.
[[noreturn]] void refused()
{
    throw store::StoreError(u"Anahtarlık parolaya erişime izin vermedi (kilidi açılmadı); parola okunamadı ya da "
                            "kaydedilmedi. Anahtarlığın kilidini açıp yeniden deneyin."_s
        + elsewhere);
}

// The keyring's attributes of one entry: QtKeychain's, which libsecret's
// schema "org.qt.keychain" names.
QMap<QString, QString> attributesOf(const store::ServerAddress &server)
{
    // Reading and storing both use this map, which is how a stored password is found again.
    // Changing a key or value here would leave the entries already kept out of reach.
    return {{u"server"_s, u"KORVEL"_s}, {u"user"_s, server.describe()}, {u"type"_s, u"plaintext"_s},
        {u"xdg:schema"_s, u"org.qt.keychain"_s}};
}

} // namespace

// Waits for the keyring's prompt (to unlock it) to be answered.
class KeyringPrompt final : public QObject
{
    Q_OBJECT

public:
    bool wait()
    {
        // Gives up after five minutes (300000 ms). m_done is then still false, so the wait counts
        // as refused, just like a dismissed prompt.
        QTimer::singleShot(300000, &m_loop, &QEventLoop::quit);
        m_loop.exec();
        return m_done && !m_dismissed;
    }

public slots:
    // The prompt's result value is not needed; the flag alone decides.
    void completed(bool dismissed, const QDBusVariant &)
    {
        m_done = true;
        m_dismissed = dismissed;
        m_loop.quit();
    }

private:
    QEventLoop m_loop;
    bool m_done = false;
    bool m_dismissed = true;
};

namespace {

class SecretSession
{
public:
    SecretSession()
        : m_bus(QDBusConnection::sessionBus())
    {
        // Both types must be known to Qt's D-Bus code before call() sends them. Registering again
        // in the next session does no harm.
        qDBusRegisterMetaType<Secret>();
        qDBusRegisterMetaType<QMap<QString, QString>>();
        if (!m_bus.isConnected())
            noKeyring(u"D-Bus oturum yolu yok: "_s + m_bus.lastError().message());
        // "plain" needs no key exchange, so the input that goes with it is an empty string. The
        // reply's second argument is the session's path, which GetSecret and each stored Secret
        // must name.
        const QDBusMessage opened = call(servicePath, serviceInterface, u"OpenSession"_s,
            {u"plain"_s, QVariant::fromValue(QDBusVariant(QString()))});
        m_session = qdbus_cast<QDBusObjectPath>(opened.arguments().value(1));
    }

    // Sends and waits; a keyring that is not there ends the call.
    QDBusMessage call(
        const QString &path, const QString &interface, const QString &method, const QVariantList &arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        // Blocks for up to 30 seconds. Any error reply, a timeout included, ends in noKeyring, so
        // callers get only replies that are not errors.
        const QDBusMessage reply = m_bus.call(message, QDBus::Block, 30000);
        if (reply.type() == QDBusMessage::ErrorMessage)
            noKeyring(reply.errorName() + u": "_s + reply.errorMessage());
        return reply;
    }

    // Waits for a prompt the keyring shows (to unlock it); false when dismissed.
    bool prompt(const QDBusObjectPath &path)
    {
        // The path "/" means that no prompt is needed.
        if (path.path() == u"/"_s)
            return true;
        KeyringPrompt waiter;
        // The bus can deliver a signal to a named slot only.
        m_bus.connect(service, path.path(), u"org.freedesktop.Secret.Prompt"_s, u"Completed"_s, &waiter,
            SLOT(completed(bool, QDBusVariant)));
        // Asked for after the signal is connected, so that a quick answer is not missed.
        call(path.path(), u"org.freedesktop.Secret.Prompt"_s, u"Prompt"_s, {QString()});
        return waiter.wait();
    }

    QDBusObjectPath session() const { return m_session; }

private:
    QDBusConnection m_bus;
    QDBusObjectPath m_session;
};

} // namespace

QString DesktopKeyring::password(const store::ServerAddress &server)
{
    SecretSession keyring;
    const QDBusMessage found
        = keyring.call(servicePath, serviceInterface, u"SearchItems"_s, {QVariant::fromValue(attributesOf(server))});
    // The reply holds two lists, unlocked entries first and locked ones second. An unlocked entry
    // is used straight away, without a prompt.
    auto unlocked = qdbus_cast<QList<QDBusObjectPath>>(found.arguments().value(0));
    const auto locked = qdbus_cast<QList<QDBusObjectPath>>(found.arguments().value(1));
    if (unlocked.isEmpty() && !locked.isEmpty()) {
        // Unlock takes a list, so mid(0, 1) hands over a list of one: the first match is enough.
        const QDBusMessage opened
            = keyring.call(servicePath, serviceInterface, u"Unlock"_s, {QVariant::fromValue(locked.mid(0, 1))});
        if (!keyring.prompt(qdbus_cast<QDBusObjectPath>(opened.arguments().value(1))))
            refused();
        unlocked = locked.mid(0, 1);
    }
    // Neither list had an entry: no password is stored, which is not an error.
    if (unlocked.isEmpty())
        return {};
    const QDBusMessage read = keyring.call(unlocked.first().path(), u"org.freedesktop.Secret.Item"_s, u"GetSecret"_s,
        {QVariant::fromValue(keyring.session())});
    // The bytes are UTF-8, as storePassword writes them.
    return QString::fromUtf8(qdbus_cast<Secret>(read.arguments().value(0)).value);
}

void DesktopKeyring::storePassword(const store::ServerAddress &server, const QString &password)
{
    SecretSession keyring;
    const QVariantMap properties{
        {u"org.freedesktop.Secret.Item.Label"_s, u"KORVEL: %1"_s.arg(server.describe())},
        {u"org.freedesktop.Secret.Item.Attributes"_s, QVariant::fromValue(attributesOf(server))},
    };
    const Secret secret{keyring.session(), {}, password.toUtf8(), u"text/plain"_s};
    const auto create = [&] {
        // The last argument asks the keyring to replace an entry with the same attributes, so that
        // a changed password does not leave a second entry beside the old one.
        return keyring.call(defaultCollection, u"org.freedesktop.Secret.Collection"_s, u"CreateItem"_s,
            {properties, QVariant::fromValue(secret), true});
    };
    QDBusMessage created = create();
    // A locked keyring asks to be opened first.
    if (const auto prompt = qdbus_cast<QDBusObjectPath>(created.arguments().value(1)); prompt.path() != u"/"_s) {
        if (!keyring.prompt(prompt))
            refused();
    }
}

} // namespace korvel::app

#include "Keyring.moc"
