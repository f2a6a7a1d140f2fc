// The "LOCAL" connection follows the database file of the settings, and the first-run set-up of
// the data folder. The settings are the process-wide ones, pointed at a private folder.
#include "appcore/CCommandDB.h"
#include "appcore/CApplicationSettings.h"
#include "appcore/DatabaseFunctions.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Created before the settings, so it goes after them at exit, when they write their file.
QTemporaryDir& privateHome()
{
    static QTemporaryDir home;
    return home;
}

void usePrivateHome()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qputenv("XDG_DATA_HOME", privateHome().filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", privateHome().filePath("config").toUtf8());
    qputenv("HOME", privateHome().path().toUtf8());
}
} // namespace

TEST(CCommandDBTest, LocalConnectionExistsOnlyWhileItsFileDoes)
{
    usePrivateHome();
    const QString dataFolder = privateHome().filePath("data/Tarnwick 3D");
    ASSERT_EQ(getUserDataFolder(), dataFolder);
    const QString file = getDatabaseFilePath();
    ASSERT_FALSE(QFileInfo::exists(file));

    // No default database beside this test program: the folder is made, the file stays missing.
    ensureDataFolderAndDatabase();
    EXPECT_TRUE(QFileInfo(dataFolder).isDir());
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(CCommandDB::getLocal(), nullptr);
    EXPECT_EQ(currentDatabase(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(file)); // asking created nothing

    ASSERT_TRUE(testsupport::writeFile(file, QByteArray()));
    IDatabase* local = CCommandDB::getLocal();
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(currentDatabase(), local);
    auto* concrete = dynamic_cast<CDatabase*>(local);
    ASSERT_NE(concrete, nullptr);
    EXPECT_EQ(concrete->connectionName(), "LOCAL");
    EXPECT_EQ(concrete->getDriverName(), "QSQLITE");
    EXPECT_EQ(concrete->databaseFile(), file);

    QFile::remove(file);
    EXPECT_EQ(CCommandDB::getLocal(), nullptr);
    ASSERT_TRUE(testsupport::writeFile(file, QByteArray()));
    EXPECT_EQ(CCommandDB::getLocal(), local);
}

TEST(CCommandDBTest, TemporaryAndServerConnections)
{
    usePrivateHome();
    std::unique_ptr<CDatabase> temp(CCommandDB::getLocalTemp("/x/export.db3"));
    EXPECT_EQ(temp->connectionName(), "LOCAL_TEMP");
    EXPECT_EQ(temp->getDriverName(), "QSQLITE");
    EXPECT_EQ(temp->databaseFile(), "/x/export.db3");
    std::unique_ptr<CDatabase> other(CCommandDB::getLocalTemp("/x/other.db3"));
    EXPECT_NE(temp.get(), other.get());

    CDatabase* global = CCommandDB::getGlobal();
    EXPECT_EQ(global, CCommandDB::getGlobal());
    EXPECT_EQ(global->getDriverName(), "QPSQL");
    EXPECT_EQ(global->connectionName(), "GLOBAL");
    EXPECT_EQ(global->hostName(), "localhost");
    EXPECT_EQ(global->databaseName(), "woodworking");
    EXPECT_EQ(global->userName(), "tw");
    EXPECT_TRUE(global->databaseFile().isEmpty());
}
