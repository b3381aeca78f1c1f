#include "store/Store.h"

#include "store/Schema.h"
#include "store/StoreError.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace korvel::store {

namespace {

QString nextConnectionName()
{
    static QAtomicInt counter;
    return u"korvel-store-%1"_s.arg(counter.fetchAndAddRelaxed(1));
}

QString engineText(const QSqlError &error)
{
    const QString text = error.text().trimmed();
    return text.isEmpty() ? u"Veritabanı hatası."_s : text;
}

} // namespace

bool isSqliteFile(const QString &filePath)
{
    QFile file(filePath);
    if (!file.exists() || file.size() == 0)
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(16) == QByteArray("SQLite format 3\0", 16);
}

Store::Store(QString filePath, QString connectionName)
    : m_filePath(std::move(filePath))
    , m_connectionName(std::move(connectionName))
{
}

std::unique_ptr<Store> Store::open(const QString &filePath)
{
    std::unique_ptr<Store> store(new Store(filePath, nextConnectionName()));
    if (!isSqliteFile(filePath)) {
        store->m_openError =
            u"\"%1\" dosyası bir KORVEL veritabanı değil; dosyaya dokunulmadı. "
            "Dosyayı başka bir yere taşıyıp KORVEL'i yeniden başlatın, boş bir veritabanı kurulur."_s
                .arg(QFileInfo(filePath).absoluteFilePath());
        return store;
    }
    store->m_db = QSqlDatabase::addDatabase(u"QSQLITE"_s, store->m_connectionName);
    store->m_db.setDatabaseName(filePath);
    if (!store->m_db.open()) {
        store->m_openError = u"\"%1\" veritabanı açılamadı: %2"_s.arg(filePath, engineText(store->m_db.lastError()));
        return store;
    }
    try {
        store->exec(u"PRAGMA foreign_keys = OFF"_s);
        createSchema(*store);
    } catch (const StoreError &error) {
        store->m_openError = u"\"%1\" veritabanı hazırlanamadı: %2"_s.arg(filePath, error.text());
        store->m_db.close();
    }
    return store;
}

Store::~Store()
{
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

void Store::requireOpen() const
{
    if (!m_openError.isEmpty())
        throw StoreError(m_openError);
}

QSqlQuery Store::run(const QString &sql, const QVariantList &params)
{
    requireOpen();
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw StoreError(engineText(q.lastError()));
    for (const QVariant &p : params)
        q.addBindValue(p);
    if (!q.exec())
        throw StoreError(engineText(q.lastError()));
    return q;
}

Rows Store::query(const QString &sql, const QVariantList &params)
{
    QSqlQuery q = run(sql, params);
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
    if (q.lastError().isValid())
        throw StoreError(engineText(q.lastError()));
    return Rows(std::move(columns), std::move(rows));
}

void Store::exec(const QString &sql, const QVariantList &params)
{
    run(sql, params);
}

Command Store::prepare(const QString &sql)
{
    requireOpen();
    QSqlQuery q(m_db);
    if (!q.prepare(sql))
        throw StoreError(engineText(q.lastError()));
    return Command(std::move(q));
}

void Store::beginTransaction()
{
    requireOpen();
    if (m_transactionDepth++ == 0 && !m_db.transaction()) {
        m_transactionDepth = 0;
        throw StoreError(engineText(m_db.lastError()));
    }
}

void Store::commit()
{
    if (m_transactionDepth == 0)
        return;
    if (--m_transactionDepth == 0 && !m_db.commit()) {
        const QString text = engineText(m_db.lastError());
        m_db.rollback();
        throw StoreError(text);
    }
}

void Store::rollback()
{
    if (m_transactionDepth == 0)
        return;
    m_transactionDepth = 0;
    m_db.rollback();
}

Command::Command(QSqlQuery query)
    : m_query(std::move(query))
{
}

void Command::run(const QVariantList &params)
{
    for (int i = 0; i < params.size(); ++i)
        m_query.bindValue(i, params[i]);
    if (!m_query.exec())
        throw StoreError(engineText(m_query.lastError()));
}

Transaction::Transaction(Store &store)
    : m_store(store)
{
    m_store.beginTransaction();
}

Transaction::~Transaction()
{
    if (!m_done)
        m_store.rollback();
}

void Transaction::commit()
{
    m_done = true;
    m_store.commit();
}

} // namespace korvel::store
