// The start-up check of the local database: what is left alone, what is replaced and when the user
// may stop.
#include "storage/StartupDatabase.h"
#include "StorageDialogsFake.h"
#include "StorageTestSupport.h"
#include "common/TestSupport.h"
#include "common/WriteInProgress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using storage::StartupDatabase;
using storagetest::databaseContent;
using storagetest::writeDatabase;

namespace
{
struct StartupFixture : ::testing::Test
{
    QTemporaryDir dir;
    storagetest::MessageLog log;
    platform::ScopedMessagePresenter presenter{storagetest::scripted(log)};
    QString database() const { return dir.filePath("woodworking.local.db3"); }
    QString backups() const { return dir.filePath("DBBackups"); }
    QString fresh() const { return dir.filePath("default.db3"); }
    StartupDatabase check() { return storage::checkDatabaseAtStartup(database(), backups(), fresh()); }
    QStringList aside() const { return QDir(dir.path()).entryList({"woodworking.local.db3.unusable-*"}); }
    void SetUp() override { ASSERT_TRUE(writeDatabase(fresh(), "default")); }
};
} // namespace

TEST_F(StartupFixture, AGoodDatabaseIsUsedWithoutAWord)
{
    ASSERT_TRUE(writeDatabase(database(), "current"));
    EXPECT_EQ(check(), StartupDatabase::Usable);
    EXPECT_TRUE(log.boxes.isEmpty());
}

// Not a database, no program tables, or empty: the user chooses between the newest good backup, a new
// database and stopping; the file itself is kept aside.
TEST_F(StartupFixture, AnUnusableFileIsKeptAsideAndReplacedAsTheUserChooses)
{
    QDir().mkpath(backups());
    ASSERT_TRUE(writeDatabase(QDir(backups()).filePath("backup01.12.2026 10-00-00-0.woodworking.local.db3"), "old"));
    ASSERT_TRUE(writeDatabase(QDir(backups()).filePath("backup02.12.2026 10-00-00-0.woodworking.local.db3"), "new"));
    ASSERT_TRUE(testsupport::writeFile(QDir(backups()).filePath("backup03.12.2026 10-00-00-0.woodworking.local.db3"),
                                       "damaged"));
    const struct
    {
        const char* name;
        QByteArray bytes;
        unsigned answer;
        StartupDatabase result;
        const char* content;
    } cases[] = {
        {"empty file, restore", QByteArray(), platform::Yes, StartupDatabase::Replaced, "new"},
        {"text file, new database", "not a database", platform::No, StartupDatabase::Replaced, "default"},
        {"empty file, stop", QByteArray(), platform::Cancel, StartupDatabase::Quit, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (const QString& name : aside())
            QFile::remove(dir.filePath(name));
        ASSERT_TRUE(testsupport::writeFile(database(), c.bytes));
        log.boxes.clear();
        log.answers = {c.answer};
        EXPECT_EQ(check(), c.result);
        ASSERT_EQ(log.boxes.size(), 1);
        EXPECT_TRUE(log.boxes[0].startsWith("Database Error|")) << log.boxes[0].toStdString();
        EXPECT_TRUE(log.boxes[0].contains("Backup created on: 02.12.2026")) << log.boxes[0].toStdString();
        if (c.result == StartupDatabase::Quit)
        {
            EXPECT_EQ(testsupport::readFile(database()), c.bytes);
            EXPECT_TRUE(aside().isEmpty());
            continue;
        }
        EXPECT_EQ(databaseContent(database()), c.content);
        ASSERT_EQ(aside().size(), 1);
        EXPECT_EQ(testsupport::readFile(dir.filePath(aside().first())), c.bytes);
    }
    EXPECT_EQ(QDir(backups()).entryList(QDir::Files).size(), 3);
}

TEST_F(StartupFixture, ADatabaseInUseOrOfANewerVersionIsLeftAlone)
{
    ASSERT_TRUE(writeDatabase(database(), "current"));
    ASSERT_TRUE(storagetest::makeDatabase(database(), {"PRAGMA user_version = 99999"}));
    const QByteArray before = testsupport::readFile(database());
    log.answers = {platform::No};
    EXPECT_EQ(check(), StartupDatabase::Quit);
    ASSERT_EQ(log.boxes.size(), 1);
    EXPECT_TRUE(log.boxes[0].contains("newer version of Tarnwick 3D Pro (schema 99999")) << log.boxes[0].toStdString();
    log.answers = {platform::Yes};
    EXPECT_EQ(check(), StartupDatabase::Usable);
    EXPECT_EQ(testsupport::readFile(database()), before);

    ASSERT_TRUE(storagetest::makeDatabase(database(), {"PRAGMA user_version = 1"}));
    log.boxes.clear();
    {
        // Another program holds the file locked for longer than the check waits.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "startup_other");
        other.setDatabaseName(database());
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        ASSERT_TRUE(lock.exec("BEGIN EXCLUSIVE"));
        EXPECT_EQ(check(), StartupDatabase::Quit);
        lock.exec("ROLLBACK");
        lock.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase("startup_other");
    ASSERT_EQ(log.boxes.size(), 1);
    EXPECT_TRUE(log.boxes[0].contains("is in use by another program")) << log.boxes[0].toStdString();
    EXPECT_TRUE(aside().isEmpty());
    EXPECT_EQ(databaseContent(database()), "current");
}

// A save killed half-way leaves its changes in the file and the old pages in a hot journal: the start
// rolls the write back as SQLite would and uses the file, saves and all, without a box.
TEST_F(StartupFixture, AnInterruptedSaveIsRolledBackAndTheFileUsedWithoutABox)
{
    const QString saved = dir.filePath("saved.db3");
    ASSERT_TRUE(writeDatabase(saved, "saved"));
    ASSERT_TRUE(storagetest::makeDatabase(
        saved, {"CREATE TABLE filler(x BLOB)",
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                "INSERT INTO filler SELECT randomblob(500) FROM n"}));
    ASSERT_TRUE(testsupport::copyWithHotJournal(
        saved, {"UPDATE content SET v = 'half written'", "UPDATE filler SET x = randomblob(500)"}, database()));
    EXPECT_EQ(check(), StartupDatabase::Usable);
    EXPECT_TRUE(log.boxes.isEmpty()) << log.boxes.join("\n").toStdString();
    EXPECT_TRUE(aside().isEmpty());
    EXPECT_FALSE(QFileInfo(database() + "-journal").size() > 0);
    EXPECT_EQ(databaseContent(database()), "saved");
}

// The box names the file it keeps aside and what each choice leaves out.
TEST_F(StartupFixture, TheBoxNamesTheFileKeptAsideAndWhatEachChoiceLoses)
{
    QDir().mkpath(backups());
    ASSERT_TRUE(writeDatabase(QDir(backups()).filePath("backup02.12.2026 10-00-00-0.woodworking.local.db3"), "new"));
    for (bool withBackup : {true, false})
    {
        SCOPED_TRACE(withBackup);
        if (!withBackup)
            QDir(backups()).removeRecursively();
        for (const QString& name : aside())
            QFile::remove(dir.filePath(name));
        ASSERT_TRUE(testsupport::writeFile(database(), "not a database"));
        log.boxes.clear();
        log.answers = {platform::No};
        check();
        ASSERT_EQ(log.boxes.size(), 1);
        ASSERT_EQ(aside().size(), 1);
        const QString box = log.boxes[0];
        EXPECT_TRUE(box.contains("The file will be kept as '" + QDir::toNativeSeparators(dir.filePath(aside()[0])) +
                                 "'; nothing in it is deleted."))
            << box.toStdString();
        EXPECT_EQ(box.contains("Restore Backup: put back the newest good backup (Backup created on: 02.12.2026 "
                               "10:00:00, backup size: "),
                  withBackup)
            << box.toStdString();
        EXPECT_EQ(box.contains("). Changes saved after it was taken are not in it."), withBackup)
            << box.toStdString();
        EXPECT_TRUE(box.contains("New Database: start with a new database. None of your customers, projects and "
                                 "materials are in it."))
            << box.toStdString();
        EXPECT_TRUE(box.contains("Cancel: end the program now; nothing is changed.")) << box.toStdString();
    }
}
