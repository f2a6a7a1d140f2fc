// The start-up offer of an earlier installation's backups, and the dated backup after it.
#include "storage/OldInstallationBackups.h"
#include "StorageDialogsFake.h"
#include "StorageTestSupport.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using storagetest::FakeStorageDialogs;
using storagetest::makeDatabase;
using storagetest::queryRows;
using testsupport::readFile;

namespace
{
// Runs offerOldBackupsAtStartup in a temporary user data folder and checks which files are moved,
// deleted or backed up. Backups of an earlier installation lie directly in that folder, while the
// new dated ones go to DBBackups below it. A test queues its answers in dialogs before offer(),
// which installs the scripted dialogs, the message log and a clock; afterwards it reads the
// requests shown, the boxes and the files. The schema has a project_units column that an older
// backup can lack, which gives the conversion something to add.
const QStringList kSchema = {
    "CREATE TABLE project(project_id INTEGER PRIMARY KEY, project_project_name TEXT, project_units INTEGER)",
    "CREATE TABLE material(material_id INTEGER PRIMARY KEY, material_material_name TEXT)"};

struct OfferFixture : ::testing::Test
{
    QTemporaryDir dir;
    // Seconds added to the clock, one more per reading, so two backups made in one start get
    // different names that sort in the order they were made.
    int tick = 0;
    QString userData() const { return dir.filePath("Tarnwick 3D"); }
    QString database() const { return dir.filePath("Tarnwick 3D/woodworking.local.db3"); }
    QString backups() const { return dir.filePath("Tarnwick 3D/DBBackups"); }
    QString old(const char* name) const { return QDir(userData()).filePath(name); }
    storagetest::FileDatabase local{"LOCAL_OFFER", dir.filePath("Tarnwick 3D/woodworking.local.db3")};
    FakeStorageDialogs dialogs;
    storagetest::MessageLog log;

    // Makes just the user data folder and the database; DBBackups is left out, so a test can put a
    // file in its place.
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(userData()));
        QStringList schema = kSchema;
        schema << "INSERT INTO material VALUES(1, 'Blank database')"
               << "PRAGMA user_version = 3304";
        ASSERT_TRUE(makeDatabase(database(), schema));
    }
    void offer()
    {
        storage::ScopedStorageDialogs scoped(&dialogs);
        platform::ScopedMessagePresenter presenter(storagetest::scripted(log));
        offerOldBackupsAtStartup(&local, userData(), database(), backups(),
                                 [this]
                                 { return QDateTime(QDate(2026, 12, 16), QTime(8, 0)).addSecs(tick++); });
    }
    // Sorted by name, which for the backups of one test is also the order of time; a missing
    // folder gives an empty list.
    QStringList backupFiles() const { return QDir(backups()).entryList(QDir::Files, QDir::Name); }
};

// In these names the month comes first (12.16.2025 is 16 December), unlike in the new dated
// backups, where the day does.
const char* const kNewest = "backup 12.16.2025 (070503).woodworking.local.db3";
const char* const kMiddle = "backup 11.01.2025 (120000).woodworking.local.db3";
const char* const kOldest = "backup 01.01.2020 (000000).woodworking.local.db3";
} // namespace

TEST_F(OfferFixture, WithoutOldBackupsOnlyTheDatedBackupIsTaken)
{
    const QByteArray before = readFile(database());
    offer();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(log.boxes.isEmpty());
    ASSERT_EQ(backupFiles().size(), 1);
    // The first clock reading is 16 December 2026, 08:00:00, with tick still 0.
    EXPECT_EQ(backupFiles().first(), "backup16.12.2026 08-00-00-0.woodworking.local.db3");
    EXPECT_EQ(readFile(database()), before);
}

TEST_F(OfferFixture, FailedBackupIsReportedAndKeptAndTheNextBecomesTheDatabase)
{
    const QByteArray broken = QByteArray("this was never a database").repeated(50);
    ASSERT_TRUE(testsupport::writeFile(old(kNewest), broken));
    // An older layout: the conversion adds project_units and keeps the rows.
    ASSERT_TRUE(makeDatabase(
        old(kMiddle),
        {"CREATE TABLE project(project_id INTEGER PRIMARY KEY, project_project_name TEXT)", kSchema[1],
         "INSERT INTO project VALUES(1, 'Old kitchen')", "INSERT INTO material VALUES(1, 'Oak')"}));
    // A valid backup that is not chosen; it has to be gone after another one has been loaded.
    ASSERT_TRUE(makeDatabase(old(kOldest), kSchema));
    const QString currentContent = storagetest::describeSchema(database()) + '\n' +
                                   queryRows(database(), "SELECT * FROM project") + '\n' +
                                   queryRows(database(), "SELECT * FROM material");
    // Both answers pick index 0, but the list shrinks in between: first that is kNewest, whose
    // conversion fails, then kMiddle, which has moved up.
    dialogs.answers = {FakeStorageDialogs::accept(0), FakeStorageDialogs::accept(0)};

    offer();

    ASSERT_EQ(dialogs.shown.size(), 2u);
    const storage::ListChoiceRequest& box = dialogs.shown.front();
    EXPECT_EQ(box.title, "Backups found");
    EXPECT_EQ(box.text,
              "Database backups from the uninstalled versions of Tarnwick 3D Pro were found.\n(Newest "
              "backups are on the top of the list)\nDo you want to load one of them or replace it with a "
              "new database?");
    EXPECT_EQ(box.informativeText,
              "Press \"Keep old database\" to load selected database.\nPress \"Overwrite data "
              "with blank database\" to use a blank database.");
    EXPECT_EQ(box.acceptButton, "Keep old database");
    EXPECT_EQ(box.rejectButton, "Overwrite data with blank database");
    EXPECT_TRUE(box.questionIcon);
    EXPECT_EQ(box.hint, "Please select backup with proper date");
    EXPECT_EQ(box.items, QStringList({kNewest, kMiddle, kOldest}));
    EXPECT_EQ(dialogs.shown.back().items, QStringList({kMiddle, kOldest}));
    EXPECT_EQ(log.boxes,
              QStringList({"Import Projects|File format is not valid. Conversion failed due to the "
                           "following reason:\r\nUnable to generate conversion script."}));

    // The failed file is the user's own and stays as it was; the chosen one moved; the rest are gone.
    EXPECT_EQ(readFile(old(kNewest)), broken);
    EXPECT_FALSE(QFile::exists(old(kMiddle)));
    EXPECT_FALSE(QFile::exists(old(kOldest)));
    // NULL is the project_units column that the conversion added to the old row.
    EXPECT_EQ(queryRows(database(), "SELECT * FROM project"), "1|Old kitchen|NULL");
    EXPECT_EQ(queryRows(database(), "SELECT material_material_name FROM material"), "Oak");

    // The database it replaced was backed up first; then the start-up backup of the new one.
    const QStringList files = backupFiles();
    ASSERT_EQ(files.size(), 2);
    // Backups are made by SQLite, so they hold the same schema and rows, not the same bytes.
    const auto contentOf = [](const QString& path)
    {
        return storagetest::describeSchema(path) + '\n' + queryRows(path, "SELECT * FROM project") + '\n' +
               queryRows(path, "SELECT * FROM material");
    };
    // The earlier name holds the blank database that was replaced, the later one the database
    // converted from kMiddle.
    EXPECT_EQ(contentOf(QDir(backups()).filePath(files.at(0))), currentContent);
    EXPECT_EQ(contentOf(QDir(backups()).filePath(files.at(1))), contentOf(database()));
}

TEST_F(OfferFixture, OverwriteWithBlankDatabaseDeletesTheOldBackups)
{
    ASSERT_TRUE(makeDatabase(old(kOldest), kSchema));
    const QByteArray current = readFile(database());
    // Reject is the Overwrite button here. The current database is already the blank one, so its
    // bytes stay the same and just the old backup goes.
    dialogs.answers = {FakeStorageDialogs::reject()};

    offer();

    ASSERT_EQ(dialogs.shown.size(), 1u);
    // With a single backup there is nothing to choose by date; the hint appears in the test with
    // three.
    EXPECT_TRUE(dialogs.shown.front().hint.isEmpty());
    EXPECT_FALSE(QFile::exists(old(kOldest)));
    EXPECT_EQ(readFile(database()), current);
    EXPECT_EQ(backupFiles().size(), 1);
}

// A dated backup that cannot be made is told to the user; without takeBackup none is attempted.
TEST_F(OfferFixture, AFailedStartupBackupIsToldAndNoneIsTakenWhenNotWanted)
{
    // A folder cannot be created where a plain file has this name, so the backup fails.
    ASSERT_TRUE(testsupport::writeFile(backups(), "a file where the backups folder belongs"));
    offer();
    ASSERT_EQ(log.boxes.size(), 1);
    EXPECT_TRUE(log.boxes[0].startsWith("Database Backup|No backup of the database was made at this start."))
        << log.boxes[0].toStdString();

    // Clears the obstacle first, so the empty list at the end is due to takeBackup being false and
    // not to another failure.
    ASSERT_TRUE(QFile::remove(backups()));
    log.boxes.clear();
    {
        storage::ScopedStorageDialogs scoped(&dialogs);
        platform::ScopedMessagePresenter presenter(storagetest::scripted(log));
        offerOldBackupsAtStartup(&local, userData(), database(), backups(), {}, false);
    }
    EXPECT_TRUE(log.boxes.isEmpty());
    EXPECT_TRUE(backupFiles().isEmpty());
}
