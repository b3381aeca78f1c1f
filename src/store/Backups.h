#pragma once

#include "store/Store.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace korvel::store {

struct Backup
{
    QString filePath;
    QDateTime madeAt;
    QString operation;
};

// Copies of the database in the folder `yedekler` beside it (on a server, in
// schemas of the server database, `filePath` then naming the schema), one per
// operation that deletes many rows (and one whenever the user asks), named by
// date and operation. The newest `kept` are kept.
class Backups
{
public:
    static constexpr int kept = 20;

    explicit Backups(Store &store, std::function<QDateTime()> now = &QDateTime::currentDateTime);

    QString folder() const;
    // Newest first.
    QList<Backup> list() const;
    std::optional<Backup> latest() const;

    // Raises a StoreError saying why when no backup could be made.
    Backup create(const QString &operation);
    // The backup an operation that deletes many rows makes first, and the
    // operation's transaction, opened around it on a server: the operation
    // lock and the tables' write lock are held from the backup to the
    // deletion, so that the backup holds exactly the rows the operation
    // deletes. The operation's own transaction joins it; the caller commits
    // it last. When it raises, the operation must not go on: on a store that
    // takes no writes it raises the store's own refusal.
    [[nodiscard]] std::unique_ptr<Transaction> before(const QString &operation);
    // Puts a backup's contents in place of the database, after backing up the
    // current state. A backup that is not a sound KORVEL file is refused.
    void restore(const Backup &backup);

private:
    struct Listed
    {
        Backup backup;
        int sequence = 0;
    };
    QList<Listed> listed() const;
    Backup make(const QString &operation);
    QString newFilePath(const QDateTime &madeAt, const QString &operation) const;
    void keepNewest();
    void removeAbandonedFiles();

    Store &m_store;
    std::function<QDateTime()> m_now;
};

} // namespace korvel::store
