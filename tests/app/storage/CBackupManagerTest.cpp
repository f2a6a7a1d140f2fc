// Rotating backups: names, listing, pruning, restore and the restore box.
#include "storage/CBackupManager.h"
#include "StorageDialogsFake.h"
#include "StorageTestSupport.h"
#include "common/TestSupport.h"
#include "common/WriteInProgress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using storagetest::databaseContent;
using storagetest::FakeStorageDialogs;
using storagetest::writeDatabase;
using testsupport::writeFile;

namespace
{
// One-digit hour, minute and second and two-digit milliseconds show which parts of a name are
// padded: 07-05-03-45.
const QDateTime kStart(QDate(2026, 12, 16), QTime(7, 5, 3, 45));

// Gives each test a temporary folder of its own, with the backup folder inside the database's
// folder. No database exists until a test writes one.
struct BackupFixture : ::testing::Test
{
    QTemporaryDir dir;
    // Lives in the fixture so that the clock runs on across the separate managers. It moves only
    // when a manager asks for the time.
    int tick = 0;
    QString database() const { return dir.filePath("Tarnwick 3D/woodworking.local.db3"); }
    QString folder() const { return dir.filePath("Tarnwick 3D/DBBackups"); }
    // Each backup one second after the previous one.
    CBackupManager manager()
    {
        // Each call makes a fresh manager, so whatever one step leaves for the next has to be in
        // the files, not in the object.
        return CBackupManager(database(), folder(), [this] { return kStart.addSecs(tick++); });
    }
    // Newest first, as listBackups() orders them: after makeFifteen() row 0 holds "db-15" and row
    // 3 "db-12".
    QStringList names()
    {
        QStringList n, l;
        manager().listBackups(n, l);
        return n;
    }
    // Fifteen backups whose contents name their number; the database then holds "current".
    void makeFifteen()
    {
        // The contents must differ, because createBackup() skips a copy equal to the newest
        // backup; with equal contents the loop would leave one file. A failed ASSERT here ends
        // only this helper, not the test that called it.
        for (int i = 1; i <= 15; ++i)
        {
            ASSERT_TRUE(writeDatabase(database(), "db-" + QString::number(i)));
            ASSERT_TRUE(manager().createBackup());
        }
        // Differs from all fifteen backups, so a test can tell an untouched database from a
        // restored one.
        ASSERT_TRUE(writeDatabase(database(), "current"));
    }
};
} // namespace

TEST(BackupNames, CarryTheTimeWithMillisecondsWithoutLeadingZeros)
{
    // Each pair is checked in both directions. Day, month and time keep two digits, while the
    // milliseconds stand as a plain number, 0 or 999.
    const struct
    {
        QDateTime time;
        const char* name;
    } cases[] = {
        {kStart, "backup16.12.2026 07-05-03-45.woodworking.local.db3"},
        {QDateTime(QDate(2027, 2, 1), QTime(23, 59, 59, 0)),
         "backup01.02.2027 23-59-59-0.woodworking.local.db3"},
        {QDateTime(QDate(2027, 2, 1), QTime(0, 0, 0, 999)),
         "backup01.02.2027 00-00-00-999.woodworking.local.db3"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CBackupManager::backupFileName(c.time), c.name);
        EXPECT_EQ(CBackupManager::parseBackupFileName(c.name), c.time);
    }
    // A missing date, a day 32, 1000 milliseconds and the month-first form must all give an
    // invalid time, not a nearby valid one.
    for (const char* undated :
         {"backup.woodworking.local.db3", "backup32.01.2026 00-00-00-0.woodworking.local.db3",
          "backup16.12.2026 07-05-03-1000.woodworking.local.db3",
          "backup 12.16.2026 (070503).woodworking.local.db3"})
        EXPECT_FALSE(CBackupManager::parseBackupFileName(undated).isValid()) << undated;
    // Earlier installations wrote the month first and the time in parentheses.
    EXPECT_EQ(
        CBackupManager::parseOldInstallationBackupName("backup 12.16.2026 (070503).woodworking.local.db3"),
        QDateTime(QDate(2026, 12, 16), QTime(7, 5, 3)));
    EXPECT_FALSE(
        CBackupManager::parseOldInstallationBackupName("backup16.12.2026 07-05-03-45.woodworking.local.db3")
            .isValid());
}

TEST_F(BackupFixture, SixteenBackupsLeaveTheNewestFifteen)
{
    EXPECT_EQ(manager().countBackups(), 0);
    // The clock gives kStart + 0 to kStart + 15 seconds, one step for each backup. The sixteenth
    // backup pushes out the first, stamped 07:05:03.
    for (int i = 0; i < 16; ++i)
    {
        ASSERT_TRUE(writeDatabase(database(), "12345-" + QString::number(i)));
        ASSERT_TRUE(manager().createBackup());
    }

    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 15);
    QStringList expected;
    // Builds the names from 07:05:18 down to 07:05:04, the order in which the list must show them.
    for (int i = 15; i >= 1; --i)
        expected << CBackupManager::backupFileName(kStart.addSecs(i));
    QStringList n, labels;
    manager().listBackups(n, labels);
    EXPECT_EQ(n, expected);
    const QString newest = QDir(folder()).filePath(n.first());
    // The label leaves out the milliseconds that the file name carries, and gives the size in
    // bytes.
    EXPECT_EQ(labels.first(), "Backup created on: 16.12.2026 07:05:18, backup size: " +
                                  QString::number(QFileInfo(newest).size()));
    EXPECT_EQ(databaseContent(newest), "12345-15");
}

TEST_F(BackupFixture, OrderComesFromTheNamesAndUndatedNamesGoFirst)
{
    // Fourteen backups leave one slot, so the undated file added below brings the list to fifteen
    // without going over the limit.
    for (int i = 0; i < 14; ++i)
    {
        ASSERT_TRUE(writeDatabase(database(), "12345-" + QString::number(i)));
        ASSERT_TRUE(manager().createBackup());
    }
    QDir backups(folder());
    // The newest file renamed to an older date moves down, whatever its file time.
    const QString older = CBackupManager::backupFileName(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    ASSERT_TRUE(backups.rename(names().first(), older));
    ASSERT_TRUE(writeFile(backups.filePath("backup-copy.woodworking.local.db3"), "abc"));
    // Has the prefix but not the database suffix, so it is neither listed nor counted, and pruning
    // leaves it alone.
    ASSERT_TRUE(writeFile(backups.filePath("backup.txt"), "not a backup"));

    QStringList n, labels;
    manager().listBackups(n, labels);
    ASSERT_EQ(n.size(), 15);
    // Thirteen backups from 2026 fill rows 0 to 12, the one renamed to 2020 is row 13 and the
    // undated one comes last.
    EXPECT_EQ(n.at(13), older);
    EXPECT_EQ(n.last(), "backup-copy.woodworking.local.db3");
    EXPECT_EQ(labels.last(), "Backup created on: , backup size: 3");

    // The database still holds "12345-13", but the backup with that content now counts as old and
    // the newest one holds "12345-12", so this copy is not skipped. It is the sixteenth, and the
    // last row has to go.
    ASSERT_TRUE(manager().createBackup());
    EXPECT_EQ(manager().countBackups(), 15);
    EXPECT_FALSE(backups.exists("backup-copy.woodworking.local.db3"));
    EXPECT_TRUE(backups.exists("backup.txt"));
}

TEST_F(BackupFixture, NoDatabaseNoBackupAndOneMillisecondApartNoClash)
{
    EXPECT_FALSE(manager().makeBackupCopy());
    EXPECT_FALSE(manager().createBackup());
    EXPECT_EQ(manager().countBackups(), 0);

    ASSERT_TRUE(writeDatabase(database(), "12345"));
    // Both copies are made at the same clock time, so the second needs a different name to stay
    // beside the first. makeBackupCopy() is used because createBackup() would skip the second copy
    // as identical.
    CBackupManager sameTime(database(), folder(), [] { return kStart; });
    EXPECT_TRUE(sameTime.makeBackupCopy());
    EXPECT_TRUE(sameTime.makeBackupCopy());
    EXPECT_EQ(sameTime.countBackups(), 2);
}

// A backup holds the committed database, also while another connection is writing to it and when a
// crash left the journal of an unfinished write beside it; the database itself stays as it is.
TEST_F(BackupFixture, BackupsHoldOnlyCommittedData)
{
    ASSERT_TRUE(writeDatabase(database(), "committed"));
    // 3000 rows of 120 hex characters spread the data over many pages, so a plain file copy taken
    // during a write could mix old and new pages.
    ASSERT_TRUE(storagetest::makeDatabase(
        database(),
        {"CREATE TABLE filler(v TEXT)",
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) INSERT INTO "
         "filler SELECT hex(randomblob(60)) FROM n"}));
    // Changes every page of the file.
    const QStringList unfinished = {"UPDATE content SET v = 'half-written'",
                                    "UPDATE filler SET v = 'x' || v"};
    {
        // The transaction is open while the backup is made. The block ends the writer before the
        // database file is replaced further down.
        testsupport::HeldWriteTransaction writer(database(), unfinished);
        ASSERT_TRUE(writer.isHolding());
        ASSERT_TRUE(manager().createBackup());
    }
    ASSERT_EQ(names().size(), 1);
    EXPECT_EQ(databaseContent(QDir(folder()).filePath(names().first())), "committed");

    const QString crashed = dir.filePath("crashed.db3");
    ASSERT_TRUE(testsupport::copyWithHotJournal(database(), unfinished, crashed));
    ASSERT_TRUE(QFile::remove(database()));
    ASSERT_TRUE(QFile::rename(crashed, database()));
    // SQLite looks for a journal under the database's own name plus "-journal". Without this move
    // the half-written pages would be read as committed data.
    ASSERT_TRUE(QFile::rename(crashed + "-journal", database() + "-journal"));
    // Raw bytes are compared, since opening the database normally could roll the journal back and
    // change the file.
    const QByteArray before = testsupport::readFile(database());
    // The committed content equals that of the first backup, so createBackup() would add nothing
    // and the count would stay at one.
    ASSERT_TRUE(manager().makeBackupCopy());
    ASSERT_EQ(names().size(), 2);
    EXPECT_EQ(databaseContent(QDir(folder()).filePath(names().first())), "committed");
    EXPECT_EQ(testsupport::readFile(database()), before);
}

TEST_F(BackupFixture, RestoreResults)
{
    makeFifteen();
    const QString chosen = names().at(3);
    EXPECT_EQ(manager().restoreBackup("no such backup"), CBackupManager::RestoreCopyFailed);
    // Seen from the backup folder, this path leads to the database itself, which exists, so the
    // failure does not come from a missing file.
    EXPECT_EQ(manager().restoreBackup("../woodworking.local.db3"), CBackupManager::RestoreCopyFailed);
    {
        // The connection is open only inside this block. The same restore must fail while it is
        // open and succeed afterwards.
        storagetest::ScopedConnection open("restore_open", database());
        EXPECT_EQ(manager().restoreBackup(chosen), CBackupManager::RestoreDatabaseInUse);
    }
    EXPECT_EQ(databaseContent(database()), "current");
    EXPECT_EQ(manager().restoreBackup(chosen), CBackupManager::RestoreDone);
    EXPECT_EQ(databaseContent(database()), "db-12");
    // Only the database may remain in its folder: a restore leaves no temporary or set-aside file
    // beside it, whether it failed or succeeded.
    EXPECT_EQ(QDir(dir.filePath("Tarnwick 3D")).entryList(QDir::Files).size(), 1);
}

TEST_F(BackupFixture, EmptyRestoreListIsShownAgainUntilCancel)
{
    FakeStorageDialogs dialogs;
    // Accepting with row -1 means that nothing was selected. Both such answers bring the list back
    // and the third closes it, which makes three boxes.
    dialogs.answers = {FakeStorageDialogs::accept(-1), FakeStorageDialogs::accept(-1),
                       FakeStorageDialogs::reject()};
    // The fake is declared before the scoped object that takes its address, so it is destroyed
    // after it. The message log and its presenter follow the same order.
    storage::ScopedStorageDialogs scoped(&dialogs);
    storagetest::MessageLog log;
    platform::ScopedMessagePresenter presenter(storagetest::scripted(log));

    EXPECT_FALSE(manager().showRestoreBackupDialog());
    ASSERT_EQ(dialogs.shown.size(), 3u);
    const storage::ListChoiceRequest& box = dialogs.shown.front();
    EXPECT_EQ(box.title, "Restore Backup");
    EXPECT_EQ(box.text, "Available backups are listed below. Newest backups are on the top of the list.");
    EXPECT_EQ(box.informativeText, "Press \"Restore Backup\" to load selected database.");
    EXPECT_EQ(box.acceptButton, "Restore Backup");
    EXPECT_EQ(box.rejectButton, "Cancel");
    EXPECT_EQ(box.fontPixelSize, 14);
    EXPECT_EQ(box.listHeight, 320);
    EXPECT_TRUE(log.boxes.isEmpty());
}

TEST_F(BackupFixture, RestoreWithABackupFirstKeepsSixteenOnSuccessAndFifteenOnFailure)
{
    for (const bool databaseOpen : {false, true})
    {
        SCOPED_TRACE(databaseOpen ? "failed restore" : "successful restore");
        // Clears what the first pass left. The clock is not set back, so the second pass gets
        // later names in the same order.
        QDir(folder()).removeRecursively();
        makeFifteen();
        QStringList n, labels;
        manager().listBackups(n, labels);

        FakeStorageDialogs dialogs;
        // "No" to the first question leads back to the list; the second choice is restored.
        dialogs.answers = {FakeStorageDialogs::accept(0), FakeStorageDialogs::accept(2)};
        storage::ScopedStorageDialogs scoped(&dialogs);
        storagetest::MessageLog log;
        // In order: no to replacing with row 0, yes to replacing with row 2, yes to making a
        // backup first.
        log.answers = {platform::No, platform::Yes, platform::Yes};
        platform::ScopedMessagePresenter presenter(storagetest::scripted(log));
        std::unique_ptr<storagetest::ScopedConnection> open;
        // Stays open to the end of the pass. It blocks the replacement but not the backup made
        // before it.
        if (databaseOpen)
            open = std::make_unique<storagetest::ScopedConnection>("restore_dialog_open", database());

        EXPECT_EQ(manager().showRestoreBackupDialog(), !databaseOpen);
        EXPECT_EQ(dialogs.shown.size(), 2u);
        const QString ask =
            "Restore Backup|Replace current database with the selected backup.\n%1\nAre you sure?";
        QStringList expected{ask.arg(labels.at(0)), ask.arg(labels.at(2)),
                             "Restore Backup|Would you like to make a backup of the current database before "
                             "continuing with restore?"};
        expected << (databaseOpen
                         ? "Restore Backup|Error while copying backup.\nCurrent database is opened and "
                           "cannot be overwritten."
                         : "Restore Backup|Backup successfully loaded.");
        EXPECT_EQ(log.boxes, expected);
        EXPECT_EQ(databaseContent(database()), databaseOpen ? "current" : "db-13");
        // Fifteen and the copy taken first make sixteen after a success. After a failure the count
        // is fifteen with that copy still on top, so an older backup has gone.
        EXPECT_EQ(manager().countBackups(), databaseOpen ? 15 : 16);
        // The backup taken first holds the database as it was.
        EXPECT_EQ(databaseContent(QDir(folder()).filePath(names().first())), "current");
    }
}

// A backup the user asked for that cannot be made keeps the current database where it is.
TEST_F(BackupFixture, RestoreStopsWhenTheRequestedBackupFails)
{
    makeFifteen();
    // Plain text is no SQLite database, so the copy fails, while the chosen backup could still be
    // restored.
    ASSERT_TRUE(writeFile(database(), "unreadable, so it cannot be backed up"));
    FakeStorageDialogs dialogs;
    dialogs.answers = {FakeStorageDialogs::accept(0)};
    storage::ScopedStorageDialogs scoped(&dialogs);
    storagetest::MessageLog log;
    log.answers = {platform::Yes, platform::Yes};
    platform::ScopedMessagePresenter presenter(storagetest::scripted(log));

    EXPECT_FALSE(manager().showRestoreBackupDialog());
    // The question about replacing, the question about a backup first, and the error. No further
    // box may follow.
    ASSERT_EQ(log.boxes.size(), 3);
    EXPECT_EQ(log.boxes.last(),
              "Restore Backup|Error while making a backup of the current database.\nCurrent "
              "database was not replaced.");
    EXPECT_EQ(testsupport::readFile(database()), "unreadable, so it cannot be backed up");
    EXPECT_EQ(manager().countBackups(), 15);
}

// A backup that is no database, is cut short or holds none of the program's tables is refused before
// anything is replaced.
TEST_F(BackupFixture, DamagedBackupsAreRefusedAndTheDatabaseStaysByteForByte)
{
    makeFifteen();
    const QStringList listed = names();
    const QDir backups(folder());
    ASSERT_TRUE(writeFile(backups.filePath(listed.at(0)), "a text file, not a database"));
    const QByteArray whole = testsupport::readFile(backups.filePath(listed.at(1)));
    // Half of more than 8192 bytes still covers SQLite's default page of 4096, so the file header
    // survives and the check has to notice the missing rest.
    ASSERT_GT(whole.size(), 8192);
    ASSERT_TRUE(writeFile(backups.filePath(listed.at(1)), whole.left(whole.size() / 2)));
    // The file is removed first because makeDatabase() runs its statements on an existing
    // database; the program's tables would otherwise remain beside the new one.
    ASSERT_TRUE(QFile::remove(backups.filePath(listed.at(2))));
    ASSERT_TRUE(storagetest::makeDatabase(backups.filePath(listed.at(2)), {"CREATE TABLE other(v TEXT)"}));
    const QByteArray before = testsupport::readFile(database());

    for (int row = 0; row < 3; ++row)
    {
        SCOPED_TRACE(listed.at(row).toStdString());
        FakeStorageDialogs dialogs;
        dialogs.answers = {FakeStorageDialogs::accept(row)};
        storage::ScopedStorageDialogs scoped(&dialogs);
        storagetest::MessageLog log;
        platform::ScopedMessagePresenter presenter(storagetest::scripted(log));

        QStringList n, labels;
        manager().listBackups(n, labels);
        EXPECT_FALSE(manager().showRestoreBackupDialog());
        // The list marks every backup that fails the check, and only those.
        ASSERT_EQ(dialogs.shown.size(), 1u);
        const QStringList items = dialogs.shown.front().items;
        // Rows 0 to 2 are the damaged ones. The labels from listBackups() carry no mark; the
        // dialog adds it.
        for (int i = 0; i < items.size(); ++i)
            EXPECT_EQ(items.at(i), labels.at(i) + (i < 3 ? " - damaged, cannot be restored" : "")) << i;
        // Refused before any question: nothing is asked, copied or replaced.
        ASSERT_EQ(log.boxes.size(), 1);
        EXPECT_TRUE(log.boxes.last().startsWith("Restore Backup|The backup is damaged and is not used.\n" +
                                                labels.at(row) + "\n"))
            << log.boxes.last().toStdString();
        // The start and end of the message are fixed. The reason between them is left open, apart
        // from having to contain the file name.
        EXPECT_TRUE(log.boxes.last().endsWith("\nCurrent database was not replaced.")) << log.boxes.last().toStdString();
        EXPECT_TRUE(log.boxes.last().contains(listed.at(row))) << log.boxes.last().toStdString();
        EXPECT_EQ(testsupport::readFile(database()), before);
    }
    // The direct call refuses the file as well, so the check does not depend on the dialog.
    EXPECT_EQ(manager().restoreBackup(listed.at(0)), CBackupManager::RestoreBackupDamaged);
    EXPECT_EQ(manager().countBackups(), 15);
    EXPECT_EQ(QDir(dir.filePath("Tarnwick 3D")).entryList(QDir::Files).size(), 1);
}

// Nine quick restarts without a change add no copies: a start backup the newest backup already
// holds is skipped, also when only the schema stamp was written again.
TEST_F(BackupFixture, AStartBackupIdenticalToTheNewestIsSkipped)
{
    ASSERT_TRUE(writeDatabase(database(), "first"));
    ASSERT_TRUE(storagetest::makeDatabase(database(), {"PRAGMA user_version = 3304"}));
    ASSERT_TRUE(manager().createBackup());
    for (int i = 0; i < 8; ++i)
    {
        // Writing the same stamp again can alter the file header but no content, so comparing raw
        // bytes would not do to find identical backups.
        ASSERT_TRUE(storagetest::makeDatabase(database(), {"PRAGMA user_version = 3304"}));
        // A skipped backup still counts as success: the call returns true and the number of files
        // stays at one.
        ASSERT_TRUE(manager().createBackup());
    }
    EXPECT_EQ(names().size(), 1);
    ASSERT_TRUE(storagetest::makeDatabase(database(), {"UPDATE content SET v = 'second'"}));
    ASSERT_TRUE(manager().createBackup());
    ASSERT_EQ(names().size(), 2);
    EXPECT_EQ(databaseContent(QDir(folder()).filePath(names().first())), "second");
    // A backup asked for before a restore is always made.
    ASSERT_TRUE(manager().makeBackupCopy());
    EXPECT_EQ(names().size(), 3);
    // The hidden filter is included so that a working copy left behind by a skipped or finished
    // backup cannot go unnoticed.
    EXPECT_TRUE(QDir(folder()).entryList({"unfinished-*"}, QDir::Files | QDir::Hidden).isEmpty());
}

// What a copy killed half-way leaves is removed before the next backup and never takes a slot.
TEST_F(BackupFixture, LeftoversOfInterruptedCopiesAreRemovedAndNeverCounted)
{
    makeFifteen();
    const QStringList good = names();
    const QDir backups(folder());
    // Stamped a day later than kStart, so it would head the list if its name were taken for that
    // of a backup.
    const QString unfinished = "unfinished-" + CBackupManager::backupFileName(kStart.addDays(1));
    ASSERT_TRUE(writeFile(backups.filePath(unfinished), "half a copy"));
    ASSERT_TRUE(writeFile(backups.filePath(unfinished + "-journal"), "its journal"));
    // An empty file under a regular backup name: the list shows it until the next backup removes
    // it.
    const QString torn = CBackupManager::backupFileName(kStart.addDays(2));
    ASSERT_TRUE(writeFile(backups.filePath(torn), QByteArray()));
    ASSERT_TRUE(writeFile(backups.filePath(torn + "-journal"), "journal"));
    ASSERT_TRUE(writeFile(backups.filePath(good.last() + "-journal"), "journal of the oldest"));
    // Fifteen good backups and the torn one. The unfinished copy and the journals are not listed.
    EXPECT_EQ(names().size(), 16);

    // The leftovers must go before pruning. The new copy then makes sixteen and one good backup is
    // dropped; if the torn file still held a slot, two would be.
    ASSERT_TRUE(manager().createBackup());
    const QStringList after = names();
    ASSERT_EQ(after.size(), 15);
    EXPECT_EQ(databaseContent(backups.filePath(after.first())), "current");
    // Only the oldest good backup was pruned, with its journal.
    EXPECT_EQ(after.mid(1), good.mid(0, 14));
    // Counts all files, hidden ones too, so a journal left without its backup would show up here.
    EXPECT_EQ(backups.entryList(QDir::Files | QDir::Hidden).size(), 15)
        << backups.entryList(QDir::Files | QDir::Hidden).join(", ").toStdString();
}
