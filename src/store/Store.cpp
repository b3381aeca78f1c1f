/*
 * Keeps one database connection, to an SQLite file or a PostgreSQL server, behind one set of
 * calls. Opening goes through connect, which picks the engine, recognises what the database holds
 * and migrates it; failures found there are kept as text and raised by later statements, not by
 * the opening itself. query and exec pass through run and runOnce, where a lost server connection
 * is opened again and a lock that timed out can be waited for. Transactions are counted by depth,
 * so only the outermost one reaches the engine, and the change signal waits for its commit. Engine
 * errors become StoreError texts.
 */
#include "store/Store.h"

#include "store/ConnectionFailure.h"
#include "store/EngineErrors.h"
#include "store/FileCopy.h"
#include "store/FileRecognition.h"
#include "store/Migrations.h"
#include "store/StoreError.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSysInfo>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace korvel::store {

namespace {

// One lock for every operation that changes many rows: a distribution run
// and an import must not interleave either ("KRVM").
constexpr qint64 operationLockKey = 0x4B52564D;

QString nextConnectionName()
{
    // Qt keeps connections by name for the whole process, and adding a name twice replaces the
    // first connection. The atomic counter gives each connect its own name, even on different
    // threads.
    static QAtomicInt counter;
    return u"korvel-store-%1"_s.arg(counter.fetchAndAddRelaxed(1));
}

QString quoted(const QString &location)
{
    return u'"' + location + u'"';
}

// libpq reads what the server sent while the connection sat idle: a server
// that restarted has closed it, and that is found here without a round trip.
// A connection this cannot look into counts as alive.
bool serverConnectionDead(const QSqlDatabase &db)
{
    // A closed connection has no handle worth asking, so it is reported dead at once. This also
    // makes a failed reopening be tried again by the next statement.
    if (!db.isOpen())
        return true;
    const QVariant driverHandle = db.driver() ? db.driver()->handle() : QVariant();
    if (!driverHandle.isValid()
        || (qstrcmp(driverHandle.typeName(), "PGconn*") != 0 && qstrcmp(driverHandle.typeName(), "pg_conn*") != 0))
        return false;
    // The variant holds the pointer itself, so its data is the address of a pointer and is read
    // through once more.
    PGconn *connection = *static_cast<PGconn *const *>(driverHandle.constData());
    if (!connection || PQstatus(connection) != CONNECTION_OK)
        return true;
    // A server that ends a connection says why, then closes it: the second
    // read finds the end.
    for (int read = 0; read < 2; ++read) {
        // Takes in what has already arrived without waiting for more; 0 means that reading failed.
        if (PQconsumeInput(connection) == 0)
            return true;
        // Called for its effect, not its answer: it parses the bytes just read, so that the next
        // read starts after them.
        PQisBusy(connection);
    }
    return PQstatus(connection) != CONNECTION_OK;
}

QString refusalText(const QString &filePath, FileKind kind)
{
    if (kind == FileKind::Newer)
        return u"%1 veritabanı KORVEL'in daha yeni bir sürümüyle yapılmış; bu sürüm onu kullanamaz ve dosyaya "
               "dokunmadı. KORVEL'in yeni sürümünü kurun."_s.arg(quoted(filePath));
    return u"%1 dosyası başka bir programın veritabanı, KORVEL'in değil; dosyaya dokunulmadı. Dosyayı başka bir "
           "yere taşıyıp KORVEL'i yeniden başlatın, boş bir veritabanı kurulur."_s.arg(quoted(filePath));
}

} // namespace

bool isSqliteFile(const QString &filePath)
{
    QFile file(filePath);
    // A missing or empty file passes, because SQLite makes a new database of it; this is how the
    // first start gets through open.
    if (!file.exists() || file.size() == 0)
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The header is 15 characters and a zero byte. The length 16 is given so that the zero is
    // compared too; a shorter file yields fewer bytes and so never matches.
    return file.read(16) == QByteArray("SQLite format 3\0", 16);
}

Store::Store(QString filePath, OpenMode mode)
    : m_filePath(std::move(filePath))
    , m_mode(mode)
{
}

std::unique_ptr<Store> Store::open(const QString &filePath, OpenMode mode)
{
    std::unique_ptr<Store> store(new Store(filePath, mode));
    // Checked before any connection exists, so the engine never opens a file that is something
    // else. The store is still returned, closed, with its reason in m_openError.
    if (!isSqliteFile(filePath)) {
        store->m_openError
            = u"%1 dosyası bir KORVEL veritabanı değil; dosyaya dokunulmadı. "
              "Dosyayı başka bir yere taşıyıp KORVEL'i yeniden başlatın, boş bir veritabanı kurulur."_s.arg(
                  quoted(store->location()));
        return store;
    }
    // Must come before connect, because connectFile asks isReadOnly how to open the file. In
    // ReadOnly mode the question is not asked, and m_mode alone refuses the writes.
    if (mode == OpenMode::ReadWrite)
        store->m_writability = writabilityOf(filePath);
    store->connect();
    return store;
}

std::unique_ptr<Store> Store::openServer(const ServerAddress &address, OpenMode mode)
{
    std::unique_ptr<Store> store(new Store(QString(), mode));
    // The engine and address are set before connect, which chooses its branch by them.
    store->m_engine = Engine::PostgreSql;
    store->m_server = address;
    store->connect();
    return store;
}

QString Store::location() const
{
    return m_engine == Engine::PostgreSql ? m_server.describe() : QFileInfo(m_filePath).absoluteFilePath();
}

Store::~Store()
{
    disconnect();
}

bool Store::isReadOnly() const
{
    // The answer can change while the store is being opened: m_damage is filled by prepareFile,
    // after the connection was opened for writing, and from then on writes are refused.
    return m_mode == OpenMode::ReadOnly || m_writability != Writability::Writable || !m_damage.isEmpty();
}

void Store::connect()
{
    // What an earlier connection found is cleared first, since reopen and replaceFileWith come
    // through here again, perhaps with a different file at the same path.
    m_openError.clear();
    m_damage.clear();
    m_fileDevice = 0;
    m_fileInode = 0;
    m_connectionName = nextConnectionName();
    if (m_engine == Engine::PostgreSql)
        connectServer();
    else
        connectFile();
    // Only m_openError closes the connection. A file with m_damage stays open, so that it can
    // still be read and restored.
    if (!m_openError.isEmpty()) {
        m_serverStatements.clear();
        m_db.close();
    }
}

void Store::connectFile()
{
    m_db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connectionName);
    m_db.setDatabaseName(m_filePath);
    // m_damage was just cleared, so only the mode or the file's permissions count here. A missing
    // file also has size 0, and a read-only connection could not create the tables in either.
    if (isReadOnly()) {
        if (QFileInfo(m_filePath).size() == 0) {
            m_openError = u"%1 veritabanı kurulamadı: bulunduğu klasöre yazılamıyor."_s.arg(quoted(location()));
            return;
        }
        m_db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
    }
    if (!m_db.open()) {
        m_openError = u"%1 veritabanı açılamadı: %2"_s.arg(quoted(location()), errorText(m_db.lastError()));
        return;
    }
    try {
        prepareFile();
    } catch (const StoreError &error) {
        // Damage that stops even the first reads: the file is kept open, so
        // that it can still be restored from a backup.
        const int code = sqlite3_extended_errcode(handle()) & 0xff;
        // The low byte of an extended SQLite code is its primary code: SQLITE_CORRUPT_INDEX is
        // 779, and 779 & 0xff gives 11, SQLITE_CORRUPT. Other failures, such as a migration's,
        // make the store closed instead of damaged.
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
            m_damage = error.text();
        else
            m_openError = u"%1 veritabanı hazırlanamadı: %2"_s.arg(quoted(location()), error.text());
    }
    if (!m_openError.isEmpty())
        return;
    // Remembered for requireWritable, for a damaged file too. When stat fails both stay 0, and
    // that comparison is skipped.
    if (struct stat opened{}; ::stat(QFile::encodeName(m_filePath).constData(), &opened) == 0) {
        m_fileDevice = quint64(opened.st_dev);
        m_fileInode = quint64(opened.st_ino);
    }
}

void Store::connectServer()
{
    const QString where = u'"' + m_server.describe() + u'"';
    if (!QSqlDatabase::isDriverAvailable(u"QPSQL"_s)) {
        m_openError = u"%1 veritabanına bağlanılamadı: Qt'nin PostgreSQL sürücüsü kurulu değil (libqt6sql6-psql "
                      "paketi)."_s.arg(where);
        return;
    }
    m_db = QSqlDatabase::addDatabase(u"QPSQL"_s, m_connectionName);
    m_db.setHostName(m_server.host);
    m_db.setPort(m_server.port);
    m_db.setDatabaseName(m_server.database);
    m_db.setUserName(m_server.user);
    m_db.setPassword(m_server.password);
    // libpq counts this in seconds; without it an unreachable server could hold the program for as
    // long as the system's own network timeout.
    m_db.setConnectOptions(u"connect_timeout=10"_s);
    if (!m_db.open()) {
        m_openError = connectionFailureText(m_server, m_db.lastError().text());
        // The store:: prefix is needed: inside the class, the member of the same name hides the
        // free function.
        m_passwordRefused = store::passwordRefused(m_db.lastError().text());
        return;
    }
    try {
        prepareServer();
    } catch (const StoreError &error) {
        m_openError = u"%1 veritabanı hazırlanamadı: %2"_s.arg(where, error.text());
    }
}

// Messages, the engine's error texts and dates the same on every computer.
void Store::startServerSession()
{
    // run keeps the result of `use` in a variable, so the function must return something, even
    // where nobody needs it. exec would not do here: it refuses a ReadOnly store and signals a
    // change.
    const auto setting = [](QSqlQuery &) { return true; };
    run(u"set client_encoding to 'UTF8'"_s, {}, setting);
    run(u"set client_min_messages to warning"_s, {}, setting);
    // The process that holds this connection's locks. announceOperation writes it beside the
    // operation's name, and operationHolder finds the row by it, so it is read anew in each
    // session.
    m_backendPid = query(u"select pg_backend_pid()"_s).number(0);
}

void Store::prepareServer()
{
    startServerSession();
    // Recognised before anything is created: for a foreign or newer database only m_openError is
    // set, and connect then closes it.
    const FileKind kind = recogniseFile(*this);
    if (kind == FileKind::Foreign)
        m_openError = u"\"%1\" veritabanında başka bir programın tabloları var, KORVEL'in değil; hiçbir şeye "
                      "dokunulmadı. KORVEL için sunucuda boş bir veritabanı seçin."_s.arg(m_server.describe());
    else if (kind == FileKind::Newer)
        m_openError = u"\"%1\" veritabanı KORVEL'in daha yeni bir sürümüyle kurulmuş; bu sürüm onu kullanamaz ve "
                      "hiçbir şeye dokunmadı. KORVEL'in yeni sürümünü kurun."_s.arg(m_server.describe());
    else if (!isReadOnly())
        migrate(*this);
    if (m_openError.isEmpty())
        limitLockWaits();
}

// A statement that waits longer for another computer's lock says so, and
// the user may stop waiting (waitForLock). The migrations before wait as
// long as they need.
void Store::limitLockWaits()
{
    run(u"set lock_timeout to '500ms'"_s, {}, [](QSqlQuery &) { return true; });
}

void Store::prepareFile()
{
    // SQLite ignores this setting inside a transaction, so it comes before anything that may begin
    // one.
    run(u"PRAGMA foreign_keys = OFF"_s, {}, [](QSqlQuery &) { return true; });
    const FileKind kind = recogniseFile(*this);
    if (kind == FileKind::Foreign || kind == FileKind::Newer) {
        m_openError = refusalText(location(), kind);
        return;
    }
    // Stops after ten problems; a sound file gives the single row "ok". The check stands before
    // migrate, so a damaged file is never migrated.
    const QStringList problems = query(u"PRAGMA quick_check(10)"_s).firstColumn();
    if (problems != QStringList{u"ok"_s}) {
        m_damage = problems.join(u'\n');
        return;
    }
    if (!isReadOnly())
        migrate(*this);
}

void Store::dropAnnouncer()
{
    // removeDatabase needs every handle to the connection gone, hence the empty object first. The
    // name is built from m_connectionName, so this must run before connect assigns a new one.
    if (!m_announcer.isValid())
        return;
    m_announcer.close();
    m_announcer = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName + u"-duyuru"_s);
}

void Store::disconnect()
{
    dropAnnouncer();
    // The prepared statements belong to the connection and must go before it is closed and
    // removed. For a store that never connected, the rest is skipped.
    m_serverStatements.clear();
    if (!m_db.isValid())
        return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void Store::requireOpen() const
{
    if (!m_openError.isEmpty())
        throw StoreError(m_openError);
}

void Store::requireWritableFile() const
{
    // Damage is left out of these checks on purpose of replaceFileWith, which must work on a
    // damaged file; requireWritable adds it.
    requireOpen();
    const QString copyHint = u"Değişiklik yapmak için yazma izni verin ya da KORVEL'i yeniden başlatıp "
                             "veritabanının kullanıcı klasöründeki bir kopyası üzerinde çalışmayı seçin."_s;
    if (m_writability == Writability::FileReadOnly)
        throw StoreError(u"%1 veritabanı dosyasına yazılamıyor (dosya salt okunur); KORVEL onu salt okunur "
                         "kullanıyor ve değişiklik kaydedilmedi. "_s.arg(quoted(location()))
            + copyHint);
    // A writable file is not enough: SQLite creates its journal beside the database, in the
    // folder.
    if (m_writability == Writability::FolderReadOnly)
        throw StoreError(u"%1 veritabanının bulunduğu klasöre yazılamıyor (klasör salt okunur); KORVEL veritabanını "
                         "salt okunur kullanıyor ve değişiklik kaydedilmedi. "_s.arg(quoted(location()))
            + copyHint);
    if (m_mode == OpenMode::ReadOnly)
        throw StoreError(u"%1 veritabanı salt okunur açık; değişiklik kaydedilmedi."_s.arg(quoted(location())));
}

void Store::requireWritable() const
{
    requireWritableFile();
    // After another file is renamed over the path, this connection still has the old one open, and
    // its writes would vanish with it. A different inode or device shows this; a server store
    // keeps 0 and skips the check.
    if (m_fileInode != 0) {
        struct stat now
        {
        };
        // The error also carries a function that reopens the store. It holds a plain pointer, so
        // it must not be called once the store is destroyed.
        if (::stat(QFile::encodeName(m_filePath).constData(), &now) != 0 || quint64(now.st_ino) != m_fileInode
            || quint64(now.st_dev) != m_fileDevice)
            throw StoreError(replacedDatabaseText(), [store = const_cast<Store *>(this)] { store->reopen(); });
    }
    if (!m_damage.isEmpty())
        throw StoreError(u"%1 veritabanı bozuk olduğu için salt okunur açık; değişiklik kaydedilmedi. Yedeği varsa "
                         "\"Genel Bilgiler\" penceresinin \"Yedekler\" sayfasından son yedeği geri yükleyin."_s.arg(
                             quoted(location())));
}

// Qt reports SQLite's primary result code; the extended one tells a
// read-only folder from a read-only file.
QString Store::errorText(const QSqlError &error)
{
    if (m_engine == Engine::PostgreSql)
        return serverErrorText(error);
    bool ok = false;
    int code = error.nativeErrorCode().toInt(&ok);
    if (const QVariant driverHandle = m_db.driver() ? m_db.driver()->handle() : QVariant();
        driverHandle.isValid() && qstrcmp(driverHandle.typeName(), "sqlite3*") == 0) {
        // The connection's extended code is taken only when it belongs to the same error. For a
        // primary code 8 (read-only), 1544 (read-only folder) is accepted, as 1544 & 0xff is 8; a
        // code left by another statement is not.
        if (sqlite3 *db = *static_cast<sqlite3 *const *>(driverHandle.constData());
            db && (sqlite3_extended_errcode(db) & 0xff) == (code & 0xff))
            code = sqlite3_extended_errcode(db);
    }
    return engineErrorText(ok ? code : 0, error.text());
}

// A server that went away (stopped, the network lost) ends the connection and
// with it the open transaction, which the server then drops whole.
QString Store::serverErrorText(const QSqlError &error)
{
    const QString state = error.nativeErrorCode();
    const QString text = error.text();
    // Class 08 holds the connection errors and 57P01 is a shutdown by the administrator. The texts
    // are searched as well, because a connection that broke off may leave no code at all.
    const bool lost = state.startsWith(u"08"_s) || state.startsWith(u"57P"_s)
        || text.contains(u"server closed the connection"_s) || text.contains(u"no connection to the server"_s)
        || text.contains(u"terminating connection"_s);
    if (state == u"55P03"_s)
        return withDetails(u"Veritabanındaki kayıtlar şu anda başka bir bilgisayarın işlemi için kilitli; bu işlem "
                           "yarıda bırakıldı ve hiçbir şey yazmadı. O işlem bitince yeniden deneyin."_s,
            text);
    if (!lost)
        return engineErrorText(0, text);
    // Making the text has this effect too: the next statement outside a transaction opens the
    // connection again.
    m_connectionLost = true;
    return u"Veritabanı sunucusuyla bağlantı koptu (sunucu kapandı ya da ağ kesildi). Yarıda kalan işlem "
           "hiçbir şey yazmadı. Sunucuya yeniden ulaşılınca işlemi yeniden deneyin; KORVEL'i yeniden başlatmak "
           "gerekmez.\n\nVeritabanının iletisi: "_s
        + text.trimmed();
}

// Outside a transaction, a connection found dead (a server restarted
// overnight, a statement that found it lost) is opened again before the
// statement that needs it; inside one, the transaction went with it.
void Store::reviveServerConnection()
{
    // Inside a transaction a new connection would let the remaining statements be kept without the
    // earlier ones, so there the statement is left to fail.
    if (m_engine != Engine::PostgreSql || m_transactionDepth > 0)
        return;
    if (!m_connectionLost && !serverConnectionDead(m_db))
        return;
    dropAnnouncer();
    m_serverStatements.clear();
    m_db.close();
    if (!m_db.open())
        throw StoreError(u"Veritabanı sunucusuna ulaşılamıyor; hiçbir şey yazılmadı. Sunucu açılınca işlemi "
                         "yeniden deneyin; KORVEL'i yeniden başlatmak gerekmez.\n\n"_s
            + connectionFailureText(m_server, m_db.lastError().text()));
    // Must be cleared before startServerSession: its statements come through this method again,
    // and with the flag still set they would reconnect without end.
    m_connectionLost = false;
    // Settings and the process number belong to the ended session, so the new one needs them
    // again, the lock limit included.
    startServerSession();
    limitLockWaits();
}

sqlite3 *Store::handle()
{
    requireOpen();
    // On a server the handle has another type name, so the call ends in the error below;
    // parameterLimit answers for the server before asking.
    const QVariant driverHandle = m_db.driver()->handle();
    if (driverHandle.isValid() && qstrcmp(driverHandle.typeName(), "sqlite3*") == 0)
        if (sqlite3 *db = *static_cast<sqlite3 *const *>(driverHandle.constData()))
            return db;
    throw StoreError(u"Veritabanı bağlantısına ulaşılamadı."_s);
}

namespace {

// Thrown by a statement that waited too long for a lock it may wait for again.
struct LockTimedOut
{
};

} // namespace

[[noreturn]] void Store::fail(const QSqlError &error)
{
    // A second try is allowed outside a transaction or while run has counted no statement in it.
    // With a count of 1, the same timeout becomes a StoreError. Holding the operation lock also
    // rules it out, since starting again would give that lock up.
    const bool mayWaitAgain = m_engine == Engine::PostgreSql && !m_operationLocked
        && (m_transactionDepth == 0 || m_statementsInTransaction == 0);
    if (mayWaitAgain && error.nativeErrorCode() == u"55P03"_s)
        throw LockTimedOut();
    throw StoreError(errorText(error));
}

template <class Use>
std::invoke_result_t<Use, QSqlQuery &> Store::run(const QString &sql, const QVariantList &params, Use use)
{
    bool waited = false;
    // Runs however the method is left, by a result or an exception, so a wait that was shown is
    // also ended.
    const auto endWait = qScopeGuard([this, &waited] {
        if (waited && m_lockWait)
            m_lockWait->ended();
    });
    for (;;) {
        try {
            auto result = runOnce(sql, params, use);
            // Counted only after success, so a statement that timed out does not itself stand in
            // the way of a second try.
            if (m_transactionDepth > 0)
                ++m_statementsInTransaction;
            return result;
        } catch (const LockTimedOut &) {
            waited = true;
            waitForLock();
        }
    }
}

// Nothing was done yet: the statement ran alone, or first in its transaction,
// which starts again. Raises a StoreError when the user gives up.
void Store::waitForLock()
{
    if (m_transactionDepth > 0) {
        // PostgreSQL refuses further statements in a transaction after one failed, including the
        // query for the holder below. The depth stays as it was, so the open Transaction objects
        // still match.
        m_db.rollback();
        if (!m_db.transaction())
            throw StoreError(errorText(m_db.lastError()));
    }
    const QString holder = operationHolder();
    if (m_lockWait && !m_lockWait->keepWaiting(holder))
        throw StoreError(u"%1. Beklemekten vazgeçildi; burada hiçbir şey değiştirilmedi. O bitince yeniden "
                         "deneyin."_s.arg(holder));
}

// Who holds the operation lock, as a sentence without its full stop.
QString Store::operationHolder()
{
    // PostgreSQL shows a 64-bit advisory key as two halves: this key fits in 32 bits, so classid
    // is 0 and objid is the key. The join leaves out rows of finished operations, and those of
    // computers that announced one but did not get the lock.
    const Rows holder = query(
        u"select islem, bilgisayar, kullanici from korvel_baglanti b join pg_locks l on l.pid = b.pid "
        "where l.locktype = 'advisory' and l.granted and l.classid = 0 and l.objid = ? order by b.zaman desc limit 1"_s,
        {operationLockKey});
    // No row is found when the wait is for an ordinary table lock, or when the operation ended in
    // the meantime.
    if (holder.isEmpty())
        return u"Şu anda başka bir bilgisayar veritabanında bir işlem yapıyor"_s;
    return u"Şu anda \"%1\" bilgisayarında %2 kullanıcısı \"%3\" işlemini yapıyor"_s.arg(
        holder.text(1), holder.text(2), holder.text(0));
}

template <class Use>
std::invoke_result_t<Use, QSqlQuery &> Store::runOnce(const QString &sql, const QVariantList &params, Use use)
{
    // An unopened store must raise its reason first; reviving would otherwise try to connect to a
    // database that was refused.
    requireOpen();
    reviveServerConnection();
    const auto runWithValues = [this, &params](QSqlQuery &q) {
        for (int i = 0; i < params.size(); ++i)
            q.bindValue(i, params[i]);
        if (!q.exec())
            fail(q.lastError());
    };
    if (m_engine == Engine::PostgreSql && !params.isEmpty()) {
        QSqlQuery &prepared = preparedOnServer(sql);
        runWithValues(prepared);
        // `use` works on the cached statement itself, so it must copy out what it needs; the next
        // run of the same text replaces the result.
        return use(prepared);
    }
    // This statement ends with the method, after `use` has read it, and with it any read lock on
    // an SQLite file.
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // The server prepares only queries and row changes, never DDL or settings:
    // a statement without values runs as it is.
    if (params.isEmpty()) {
        if (!q.exec(sql))
            fail(q.lastError());
        return use(q);
    }
    if (!q.prepare(sql))
        fail(q.lastError());
    runWithValues(q);
    return use(q);
}

// SQLite keeps none: a statement left prepared there could hold the file's
// read lock. The texts built from data (a batch's last rows) are few, but
// unbounded, so the cache starts again when it is full.
QSqlQuery &Store::preparedOnServer(const QString &sql)
{
    if (const auto found = m_serverStatements.find(sql); found != m_serverStatements.end())
        return found->second;
    // With 200 texts kept, the next new one empties the map and is then stored alone. References
    // handed out earlier end here, so none may be held across statements.
    if (m_serverStatements.size() >= 200)
        m_serverStatements.clear();
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // Preparing an insert already waits for the table's lock.
    if (!q.prepare(sql))
        fail(q.lastError());
    // Reached only when preparing succeeded, as fail throws; a failed text is never cached. Later
    // additions do not move the stored statement, so the reference stays good until the map is
    // cleared.
    return m_serverStatements.emplace(sql, std::move(q)).first->second;
}

Rows Store::query(const QString &sql, const QVariantList &params)
{
    return run(sql, params, [this](QSqlQuery &q) {
        const QSqlRecord record = q.record();
        QStringList columns;
        columns.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            columns.append(record.fieldName(i));
        QList<QVariantList> rows;
        while (q.next()) {
            QVariantList row;
            row.reserve(columns.size());
            for (int i = 0; i < columns.size(); ++i)
                row.append(q.value(i));
            rows.append(std::move(row));
        }
        // next returns false at the end and on an error alike; without this check a result cut
        // short would pass for a whole one.
        if (q.lastError().isValid())
            throw StoreError(errorText(q.lastError()));
        return Rows(std::move(columns), std::move(rows));
    });
}

int Store::exec(const QString &sql, const QVariantList &params)
{
    // Asked before the engine, so a read-only, damaged or replaced file gets its own explanation.
    // query does not ask, which keeps reading possible.
    requireWritable();
    const int changed = run(sql, params, [](QSqlQuery &q) { return q.numRowsAffected(); });
    noteWrite();
    return changed;
}

void Store::noteWrite()
{
    // Inside a transaction the write is only noted: commit signals once for all of them, and a
    // rollback signals nothing.
    if (m_transactionDepth > 0)
        m_writtenInTransaction = true;
    else
        emit m_changes.changed();
}

Command Store::prepare(const QString &sql)
{
    requireWritable();
    // Needed here because Command::run does not pass through runOnce. The command belongs to this
    // connection and must not be used after it is closed or the store is destroyed.
    reviveServerConnection();
    QSqlQuery q(m_db);
    if (!q.prepare(sql))
        throw StoreError(errorText(q.lastError()));
    return Command(*this, std::move(q));
}

int Store::parameterLimit()
{
    // The server's wire protocol counts parameters in 16 bits.
    if (m_engine == Engine::PostgreSql)
        return 65535;
    // The limit -1 changes nothing and returns the current one.
    return sqlite3_limit(handle(), SQLITE_LIMIT_VARIABLE_NUMBER, -1);
}

void Store::beginTransaction()
{
    requireWritable();
    reviveServerConnection();
    // Reset only by the outermost transaction; a nested one must not forget the writes and
    // statements before it.
    if (m_transactionDepth == 0) {
        m_writtenInTransaction = false;
        m_statementsInTransaction = 0;
    }
    // Going from 0 to 1 starts the engine's transaction, from 1 to 2 only counts. When the start
    // fails the depth returns to 0, so inTransaction stays true to the engine.
    if (m_transactionDepth++ == 0 && !m_db.transaction()) {
        m_transactionDepth = 0;
        throw StoreError(errorText(m_db.lastError()));
    }
}

void Store::lockOperation(const QString &operation)
{
    if (m_engine != Engine::PostgreSql)
        return;
    // Announced before the lock is tried, so that a computer finding it taken can already read who
    // has it.
    announceOperation(operation);
    // Does not wait: false comes back at once when another session has the lock. The server frees
    // it when the transaction ends, so there is no unlocking call.
    if (query(u"select pg_try_advisory_xact_lock(?)"_s, {operationLockKey}).value(0).toBool()) {
        // The operation's own statements (its backup's table locks) wait as long as they need.
        run(u"set local lock_timeout to 0"_s, {}, [](QSqlQuery &) { return true; });
        // Both the lock and the `local` setting end with the transaction; afterwards the session's
        // 500 ms apply again, and commit and rollback clear this flag.
        m_operationLocked = true;
        return;
    }
    throw StoreError(operationHolder() + u". O bitince yeniden deneyin; burada hiçbir şey değiştirilmedi."_s);
}

// Who runs which operation, for the computer that finds the lock taken.
void Store::announceOperation(const QString &operation)
{
    if (m_announcer.isValid() && serverConnectionDead(m_announcer))
        dropAnnouncer();
    if (!m_announcer.isValid()) {
        // The clone copies the settings, not the open connection, so it is opened by itself. It is
        // kept for later operations.
        m_announcer = QSqlDatabase::cloneDatabase(m_db, m_connectionName + u"-duyuru"_s);
        if (!m_announcer.open())
            throw StoreError(errorText(m_announcer.lastError()));
    }
    const QString user = qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"));
    QSqlQuery remove(m_announcer);
    QSqlQuery insert(m_announcer);
    if (!remove.prepare(u"delete from korvel_baglanti where pid = ?"_s)
        || !insert.prepare(u"insert into korvel_baglanti (pid, islem, bilgisayar, kullanici, zaman) "
                           "values (?, ?, ?, ?, ?)"_s))
        throw StoreError(errorText(remove.lastError().isValid() ? remove.lastError() : insert.lastError()));
    // The main connection's process, not the announcer's, because that one holds the lock.
    // Deleting first leaves one row for each process.
    remove.addBindValue(m_backendPid);
    for (const QVariant &value : QVariantList{m_backendPid, operation, QSysInfo::machineHostName(), user,
             QDateTime::currentDateTime().toString(Qt::ISODateWithMs)})
        insert.addBindValue(value);
    if (!remove.exec() || !insert.exec())
        throw StoreError(errorText(remove.lastError().isValid() ? remove.lastError() : insert.lastError()));
}

void Store::commit()
{
    // Nothing is open, for example because an inner Transaction rolled back, which ends the outer
    // one too.
    if (m_transactionDepth == 0)
        return;
    if (--m_transactionDepth > 0)
        return;
    m_operationLocked = false;
    if (!m_db.commit()) {
        // The text is taken before the rollback, which may replace the connection's last error.
        const QString text = errorText(m_db.lastError());
        m_db.rollback();
        throw StoreError(text);
    }
    if (m_writtenInTransaction)
        emit m_changes.changed();
}

void Store::rollback()
{
    if (m_transactionDepth == 0)
        return;
    // Drops the whole transaction at any depth: from depth 3 it goes straight to 0, as the engine
    // has only one to undo.
    m_transactionDepth = 0;
    m_operationLocked = false;
    m_db.rollback();
}

void Store::replaceFileWith(const QString &sourcePath)
{
    requireWritableFile();
    if (m_engine != Engine::Sqlite)
        throw StoreError(u"Sunucudaki veritabanı bir dosyayla değiştirilemez."_s);
    if (inTransaction())
        throw StoreError(u"Bir işlem sürerken veritabanı değiştirilemez."_s);
    // Closed first: no journal of the old file may outlive it beside the new one.
    disconnect();
    // The failure is kept until the store is connected again, so that a failed copy does not leave
    // it closed.
    QString failure;
    try {
        copyFileWhole(sourcePath, m_filePath);
    } catch (const StoreError &error) {
        failure = error.text();
    }
    connect();
    emit m_changes.changed();
    if (!failure.isEmpty())
        throw StoreError(failure);
}

void Store::reopen()
{
    // Disconnecting would drop the open transaction. Connecting again records the new file's
    // inode, after which requireWritable accepts writes.
    if (inTransaction())
        throw StoreError(u"Bir işlem sürerken veritabanı yeniden açılamaz."_s);
    disconnect();
    connect();
    emit m_changes.changed();
}

Command::Command(Store &store, QSqlQuery query)
    : m_store(store)
    , m_query(std::move(query))
{
}

void Command::run(const QVariantList &params)
{
    for (int i = 0; i < params.size(); ++i)
        m_query.bindValue(i, params[i]);
    // Does not go through fail, so a lock timeout is raised as an error at once and not waited
    // for.
    if (!m_query.exec())
        throw StoreError(m_store.errorText(m_query.lastError()));
    // Outside a transaction each run sends its own signal: 1000 rows give 1000 signals, inside one
    // a single signal at commit.
    m_store.noteWrite();
}

Transaction::Transaction(Store &store)
    : m_store(store)
{
    m_store.beginTransaction();
}

Transaction::Transaction(Store &store, const QString &operation)
    : m_store(store)
{
    m_store.beginTransaction();
    try {
        m_store.lockOperation(operation);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the transaction begun above is
        // undone here.
        m_store.rollback();
        throw;
    }
}

Transaction::~Transaction()
{
    if (!m_done)
        m_store.rollback();
}

void Transaction::commit()
{
    // Set before the commit, which rolls back by itself when it fails. For a nested transaction it
    // also keeps the destructor from undoing the outer one.
    m_done = true;
    m_store.commit();
}

} // namespace korvel::store
