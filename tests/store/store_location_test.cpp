/*
 * Calls dataFolder on bare folders, without opening a database, and checks which folder it picks
 * and when it makes the user's one.
 */
#include "QStringPrinter.h"
#include "store/StoreLocation.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using korvel::store::dataFolder;
using korvel::store::Install;

namespace {

TEST(StoreLocation, TheDatabaseStaysInAWritableProgramFolderUnlessInstalled)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(u"korvel"_s);
    const QString user = dir.filePath(u"home/.local/share/KORVEL"_s);
    ASSERT_TRUE(QDir().mkpath(program));

    EXPECT_EQ(dataFolder(program, Install::ProgramFolder, user), program);
    // Must come before the system-wide call below, which makes this folder.
    EXPECT_FALSE(QFileInfo::exists(user)) << "nothing is made in the user's folder";

    // Run as root, a system-wide program folder can be written, yet it is no place for data.
    EXPECT_EQ(dataFolder(program, Install::SystemWide, user), user);
    EXPECT_TRUE(QFileInfo(user).isDir()) << "made, so that the database can be created in it";
}

TEST(StoreLocation, AProgramFolderThatCannotBeWrittenSendsTheDatabaseToTheUsersFolder)
{
    QTemporaryDir dir;
    const QString user = dir.filePath(u"user"_s);
    // A path that does not exist cannot be written by any account, so this holds even for root,
    // without changing modes.
    EXPECT_EQ(dataFolder(dir.filePath(u"missing"_s), Install::ProgramFolder, user), user);
}

} // namespace
