#pragma once

#include "store/Store.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvel::testing {

// Permission bits do not bind root, and the tests may run as root: while this
// lives, such a process acts as the unprivileged account "nobody", so a file
// of mode 0444 refuses writes as it does for a teacher's account.
class ActingAsUser
{
public:
    ActingAsUser()
    {
        if (geteuid() != 0)
            return;
        const passwd *nobody = getpwnam("nobody");
        EXPECT_NE(nobody, nullptr);
        if (!nobody)
            return;
        EXPECT_EQ(setegid(nobody->pw_gid), 0);
        EXPECT_EQ(seteuid(nobody->pw_uid), 0);
        m_switched = true;
    }
    ~ActingAsUser()
    {
        if (m_switched) {
            EXPECT_EQ(seteuid(0), 0);
            EXPECT_EQ(setegid(0), 0);
        }
    }
    ActingAsUser(const ActingAsUser &) = delete;
    ActingAsUser &operator=(const ActingAsUser &) = delete;

private:
    bool m_switched = false;
};

// A folder or file that the account of ActingAsUser may (or may not) write.
inline void giveToUser(const QString &path, mode_t mode)
{
    if (geteuid() == 0) {
        const passwd *nobody = getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        ASSERT_EQ(chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0);
}

inline QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// An SQLite file made by hand, as another program (or an older KORVEL) made it.
inline void makeSqliteFile(const QString &path, const QStringList &statements)
{
    const QString name = QStringLiteral("fixture-") + path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString &sql : statements)
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Every student replaced by `students` of the same given name.
inline void fillWithStudents(store::Store &store, int students, const QString &name = QStringLiteral("ÖĞRENCİ"))
{
    store::Transaction transaction(store);
    store.exec(QStringLiteral("delete from ogrenciler"));
    auto insert = store.prepare(
        QStringLiteral("insert into ogrenciler (sinif, ogr_no, ogr_adi, ogr_soyadi) values (?, ?, ?, ?)"));
    for (int i = 0; i < students; ++i)
        insert.run({QStringLiteral("%1/A").arg(9 + i % 4), i, name, QStringLiteral("UZUN BİR SOYADI %1").arg(i)});
    transaction.commit();
}

// Bytes overwritten, as a failing disk leaves them: by default pages 5 to 10
// (rows of a table); from byte 100 to the end of page 1, the table list itself.
inline void damagePages(const QString &path, qint64 from = 4 * 4096, qint64 length = 6 * 4096)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_GT(file.size(), from + length);
    file.seek(from);
    file.write(QByteArray(length, '\x5a'));
}

} // namespace korvel::testing
