// Backs a database up, or restores a backup, over and over until it is
// killed: the kill trials of the store tests end it with SIGKILL at a random
// moment and look at what is left. Each restore takes the newest backup that
// holds another number of students than the database, so the state flips.
//
// In "lock" mode it takes the database's lock and waits to be ended.
//
//   store_kill_helper backup|restore|lock <database>

#include "store/Backups.h"
#include "store/DatabaseLock.h"
#include "store/Store.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

qint64 studentCount(korvel::store::Store &store)
{
    return store.query(QStringLiteral("select count(*) from ogrenciler")).number(0);
}

korvel::store::Backup otherState(korvel::store::Store &store, const korvel::store::Backups &backups)
{
    const qint64 now = studentCount(store);
    for (const korvel::store::Backup &backup : backups.list())
        if (studentCount(*korvel::store::Store::open(backup.filePath, korvel::store::Store::OpenMode::ReadOnly)) != now)
            return backup;
    std::exit(4);
}

} // namespace

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3)
        return 2;
    if (arguments[1] == u"lock"_s) {
        const auto attempt = korvel::store::DatabaseLock::take(arguments[2]);
        if (!attempt.lock)
            return 3;
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    auto store = korvel::store::Store::open(arguments[2]);
    if (!store->isOpen() || store->isReadOnly())
        return 3;
    korvel::store::Backups backups(*store);
    const bool restoring = arguments[1] == u"restore"_s;
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (;;) {
        if (restoring)
            backups.restore(otherState(*store, backups));
        else
            backups.create(u"Deneme"_s);
    }
}
