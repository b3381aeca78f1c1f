/*
 * Exercises Store against real PostgreSQL servers: the message for each wrong address field,
 * reconnecting after a restart, change signals, and waiting for a lock held by another connection.
 * Each test skips itself when the shared test server is absent. Tests that need a password or stop
 * the server start a PrivateCluster, while the signal and lock tests each create a database on the
 * shared server. The lock test plays two computers with two Store objects on one database, and a
 * scripted LockWait decides when waiting ends.
 */
#include "QStringPrinter.h"
#include "TestServer.h"
#include "store/EngineErrors.h"
#include "store/LockWait.h"
#include "store/Store.h"
#include "store/StoreError.h"

#include <QSysInfo>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using korvel::store::ServerAddress;
using korvel::store::Store;
using korvel::store::StoreError;
using korvel::testing::PrivateCluster;

namespace {

const QString testPassword = u"sınav-parolası-7"_s;

bool serverStarted()
{
    return korvel::testing::testServer().has_value();
}

// A local port nothing listens on.
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, for which bind lets the kernel choose an unused
    // one; getsockname then reads the choice back. As listen is not called and the socket is
    // closed, the number is left without a listener.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

struct WrongField
{
    // Printed with a failed check, to tell which row of the table it came from.
    const char *why;
    // Changes one field of an address that otherwise works, so the message can only be about that
    // field.
    std::function<void(ServerAddress &)> spoil;
    QString named;
    // Looked for only from the details heading on, so the Turkish part cannot satisfy it.
    QString engineSays;
};

// Checks the order of the message: the sentence with the described address, then the name of the
// wrong field, then the details heading, then the engine's words. An ASSERT here leaves only this
// function, so the caller's loop still goes on to its next case.
void expectNamed(const ServerAddress &address, const WrongField &wrong)
{
    auto store = Store::openServer(address);
    ASSERT_FALSE(store->isOpen()) << wrong.why;
    const QString text = store->openError();
    EXPECT_TRUE(text.startsWith(u"\"%1\" veritabanına bağlanılamadı. "_s.arg(address.describe())))
        << wrong.why << ": " << text.toStdString();
    EXPECT_TRUE(text.contains(wrong.named)) << wrong.why << ": " << text.toStdString();
    // The engine's own text is kept, after the Turkish sentence, for the school's IT.
    const qsizetype details = text.indexOf(korvel::store::detailsHeading);
    // indexOf gives -1 for a missing heading, which is never greater than the other position, so
    // the check stops here before mid() is given a -1.
    ASSERT_GT(details, text.indexOf(wrong.named)) << wrong.why << ": " << text.toStdString();
    EXPECT_TRUE(text.mid(details).contains(wrong.engineSays)) << wrong.why << ": " << text.toStdString();
}

} // namespace

TEST(ServerConnection, PostgreSQLEachWrongBoxOfTheAddressIsNamed)
{
    if (!serverStarted())
        GTEST_SKIP() << "PostgreSQL test server not started: run the test through ctest";
    const ServerAddress good = *korvel::testing::testServer();
    // Asked for once, because the same number goes into the address and into the text expected
    // from the engine.
    const int port = freePort();
    const QList<WrongField> cases{
        {"no such computer", [](ServerAddress &a) { a.host = u"korvel-sunucusu-yok.invalid"_s; }, u"Sunucu yanlış"_s,
            u"korvel-sunucusu-yok.invalid"_s},
        {"no server on that port", [port](ServerAddress &a) { a.port = port; }, u"Port yanlış"_s,
            QString::number(port)},
        {"no such database", [](ServerAddress &a) { a.database = u"olmayan_veritabani"_s; }, u"Veritabanı yanlış"_s,
            u"olmayan_veritabani"_s},
        // A server that trusts the network says the role is missing.
        {"no such user", [](ServerAddress &a) { a.user = u"olmayan_kullanici"_s; }, u"Kullanıcı yanlış"_s,
            u"olmayan_kullanici"_s},
        {"nothing typed for the server", [](ServerAddress &a) { a.host.clear(); }, u"Sunucu yazılmadı"_s, QString()},
    };
    for (const WrongField &wrong : cases) {
        // A fresh copy for each case, so that one case's fault does not carry over into the next.
        ServerAddress address = good;
        wrong.spoil(address);
        if (address.host.isEmpty()) {
            // libpq then goes to the local socket: no engine text to compare.
            auto store = Store::openServer(address);
            EXPECT_TRUE(store->openError().contains(wrong.named)) << store->openError().toStdString();
            continue;
        }
        expectNamed(address, wrong);
    }

    // The shared server's address carries no password, so the password cases need a server that
    // was started with one.
    PrivateCluster guarded(testPassword);
    const ServerAddress withPassword = guarded.address();
    // The right password has to work first; otherwise the refusals below would prove nothing about
    // the wrong ones.
    ASSERT_TRUE(Store::openServer(withPassword)->isOpen());
    const QList<WrongField> passwordCases{
        {"wrong password", [](ServerAddress &a) { a.password = u"yanlış"_s; }, u"Parola yanlış"_s,
            u"password authentication failed"_s},
        {"no password", [](ServerAddress &a) { a.password.clear(); }, u"Parola eksik"_s, u"no password supplied"_s},
    };
    for (const WrongField &wrong : passwordCases) {
        ServerAddress address = withPassword;
        wrong.spoil(address);
        expectNamed(address, wrong);
    }
}

TEST(ServerConnection, PostgreSQLAServerRestartedBetweenTwoActionsIsNotSeen)
{
    if (!serverStarted())
        GTEST_SKIP() << "PostgreSQL test server not started: run the test through ctest";
    // A cluster of its own, since the shared server must not be stopped under other tests.
    PrivateCluster cluster;
    auto store = Store::openServer(cluster.address());
    ASSERT_TRUE(store->isOpen()) << store->openError().toStdString();
    store->exec(u"insert into okul_bilgisi (okul_adi) values (?)"_s, {u"Birinci"_s});

    // An overnight restart, then a power cut: the next action of each finds the connection dead.
    cluster.cycle();
    // A single statement outside a transaction meets the dead connection first; after the crash
    // below, it is the start of a transaction that does.
    EXPECT_NO_THROW(store->exec(u"insert into okul_bilgisi (okul_adi) values (?)"_s, {u"İkinci"_s}));
    cluster.crash();
    // The server is up again before the next action, so only the old connection is dead, not the
    // server.
    cluster.restart();
    try {
        korvel::store::Transaction transaction(*store, u"Deneme"_s);
        store->exec(u"insert into okul_bilgisi (okul_adi) values (?)"_s, {u"Üçüncü"_s});
        transaction.commit();
    } catch (const StoreError &error) {
        ADD_FAILURE() << error.text().toStdString();
    }
    // Three rows in this order show that no write was lost and none was repeated by reconnecting.
    EXPECT_EQ(store->query(u"select okul_adi from okul_bilgisi order by rowid"_s).firstColumn(),
        (QStringList{u"Birinci"_s, u"İkinci"_s, u"Üçüncü"_s}));
}

TEST(ServerConnection, PostgreSQLAKeptWriteIsSignalledOnceAndARolledBackOneNot)
{
    if (!serverStarted())
        GTEST_SKIP() << "PostgreSQL test server not started: run the test through ctest";
    korvel::testing::ServerDatabase database;
    auto store = Store::openServer(database.address());
    int changed = 0;
    // Connected only after the store is open, so whatever opening does is not counted.
    QObject::connect(&store->changes(), &korvel::store::StoreChanges::changed, [&changed] { ++changed; });
    store->exec(u"insert into salon (salon_no, salon_yeri) values (1, 'A')"_s);
    EXPECT_EQ(changed, 1);
    {
        korvel::store::Transaction transaction(*store);
        store->exec(u"insert into salon (salon_no, salon_yeri) values (2, 'B')"_s);
        store->exec(u"insert into salon (salon_no, salon_yeri) values (3, 'C')"_s);
        // Still 1: the two inserts are held back until the commit, which then signals once for
        // both, giving 2 and not 3.
        EXPECT_EQ(changed, 1);
        transaction.commit();
    }
    EXPECT_EQ(changed, 2);
    {
        // Leaves its block without commit(), which rolls the insert back; the count stays at 2.
        korvel::store::Transaction transaction(*store);
        store->exec(u"insert into salon (salon_no, salon_yeri) values (4, 'D')"_s);
    }
    EXPECT_EQ(changed, 2);
}

namespace {

// Stands in for the user in front of a waiting message: it records whom the store is waiting for
// and lets the test decide whether to go on. The test must set answer before a wait begins, as
// calling an empty std::function throws.
class ScriptedLockWait final : public korvel::store::LockWait
{
public:
    bool keepWaiting(const QString &holder) override
    {
        // Recorded before answer() runs, so an answer that looks at holders already counts the
        // present call.
        holders.append(holder);
        return answer();
    }
    void ended() override { ++ends; }

    std::function<bool()> answer;
    QStringList holders;
    int ends = 0;
};

} // namespace

TEST(ServerConnection, PostgreSQLAWaitForAnotherComputersLockSaysWhoAndMayBeGivenUp)
{
    if (!serverStarted())
        GTEST_SKIP() << "PostgreSQL test server not started: run the test through ctest";
    korvel::testing::ServerDatabase database;
    auto other = Store::openServer(database.address());
    auto here = Store::openServer(database.address());
    const auto holdTables = [&] {
        // As the other computer's deletion does from its backup on.
        auto held = std::make_unique<korvel::store::Transaction>(*other, u"E-Okul aktarımı"_s);
        // Exclusive mode conflicts with the lock an insert takes, so inserts into salon wait while
        // plain reads still pass. The lock lasts until the returned transaction ends.
        other->exec(u"lock table salon in exclusive mode"_s);
        return held;
    };
    const auto addHall = [&](int number) {
        here->exec(u"insert into salon (salon_no, salon_yeri) values (?, ?)"_s, {number, u"Salon %1"_s.arg(number)});
    };
    ScriptedLockWait wait;
    here->setLockWait(&wait);

    auto held = holdTables();
    // The first call sees one holder and waits on (1 < 2); the second sees two and gives up.
    wait.answer = [&] { return wait.holders.size() < 2; };
    try {
        addHall(1);
        ADD_FAILURE() << "the hall was written while the tables were held";
    } catch (const StoreError &error) {
        EXPECT_TRUE(error.text().contains(u"Beklemekten vazgeçildi; burada hiçbir şey değiştirilmedi"_s))
            << error.text().toStdString();
    }
    ASSERT_EQ(wait.holders.size(), 2);
    // The action's name is the one holdTables gave its transaction; computer and user are this
    // machine's, as both stores run here.
    EXPECT_EQ(wait.holders.first(),
        u"Şu anda \"%1\" bilgisayarında %2 kullanıcısı \"E-Okul aktarımı\" işlemini yapıyor"_s.arg(
            QSysInfo::machineHostName(), qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"))));
    EXPECT_EQ(wait.ends, 1);

    // Waiting on until the other computer is done: alone, and first in a transaction.
    wait.holders.clear();
    // Ends the other transaction from inside the callback, so the insert can go through once
    // waiting resumes. held is captured by reference, so after the reassignment below this commits
    // the new transaction.
    wait.answer = [&] {
        held->commit();
        return true;
    };
    addHall(2);
    EXPECT_EQ(wait.holders.size(), 1);
    held = holdTables();
    {
        korvel::store::Transaction transaction(*here);
        // Only this insert waits: its callback commits the other side, and hall 4 then finds the
        // table free.
        addHall(3);
        addHall(4);
        transaction.commit();
    }
    EXPECT_EQ(wait.holders.size(), 2);
    // One for the wait given up, one for hall 2 and one for hall 3.
    EXPECT_EQ(wait.ends, 3);
    // Hall 1 is missing because its wait was given up.
    EXPECT_EQ(here->query(u"select salon_no from salon order by rowid"_s).firstColumn(),
        (QStringList{u"2"_s, u"3"_s, u"4"_s}));
}
