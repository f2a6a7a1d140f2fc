// The import check of a database file: result codes, conversion, and what it leaves untouched.
#include "storage/ImportFileCheck.h"
#include "StorageTestSupport.h"
#include "common/TestSupport.h"
#include "common/WriteInProgress.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using storagetest::makeDatabase;
using storagetest::queryRows;
using testsupport::readFile;

namespace
{
// Builds small SQLite files from SQL, runs importProject on them and compares the result code, the
// prepared copy and the bytes on disk. The last argument of importProject chooses the mode: false
// checks a project file through a separate copy, true checks a whole database and converts the
// file where it lies. A successful project check leaves its copy for preparedImportCopy, which
// finds it by the file's path until the file changes or releasePreparedImport is called. The local
// database is stamped 3304, and the stamps of the import files are chosen around that number.
const QStringList kSchema = {
    "CREATE TABLE customer_info(customer_info_id INTEGER PRIMARY KEY, customer_info_name TEXT)",
    "CREATE TABLE project(project_id INTEGER PRIMARY KEY, customer_info_id INTEGER, project_project_name "
    "TEXT)",
    "CREATE TABLE board(board_id INTEGER PRIMARY KEY, board_board_name TEXT, board_width REAL DEFAULT 0)"};

QStringList withRows(QStringList statements, int version)
{
    statements << "INSERT INTO customer_info VALUES(1, 'Customer')"
               << "INSERT INTO project VALUES(1, 1, 'Kitchen')"
               << "INSERT INTO board VALUES(1, 'Side', 560)"
               << QString("PRAGMA user_version = %1").arg(version);
    return statements;
}

struct ImportFixture : ::testing::Test
{
    QTemporaryDir dir;
    QString localPath() const { return dir.filePath("woodworking.local.db3"); }
    QString filePath() const { return dir.filePath("import.db3"); }
    // Declared after dir because its initializer asks dir for the path, and destroyed before it,
    // so the database object is gone when the folder is removed.
    storagetest::FileDatabase local{"LOCAL_TEST", dir.filePath("woodworking.local.db3")};

    void SetUp() override { ASSERT_TRUE(makeDatabase(localPath(), withRows(kSchema, 3304))); }
};
} // namespace

// The user's file is never changed: its checked copy loses the customers and is kept for the copy.
TEST_F(ImportFixture, ExportedFileOfThisEpochIsReadyAndItsCopyLosesItsCustomers)
{
    // Stamp 951 is far below 3304 but still passes, while 700 is refused as another epoch in the
    // table of refused files.
    ASSERT_TRUE(makeDatabase(filePath(), withRows(kSchema, 951)));
    const QByteArray localBefore = readFile(localPath());
    const QByteArray before = readFile(filePath());

    EXPECT_EQ(importProject(&local, filePath(), false), ImportReady);
    const QString copy = storage::preparedImportCopy(filePath());
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_EQ(queryRows(copy, "SELECT count(*) FROM customer_info"), "0");
    EXPECT_EQ(queryRows(copy, "SELECT project_project_name FROM project"), "Kitchen");
    EXPECT_EQ(readFile(filePath()), before);
    EXPECT_EQ(readFile(localPath()), localBefore);

    // A file changed after its check has no copy ready; a new check replaces the copy.
    ASSERT_TRUE(makeDatabase(filePath(), {"UPDATE project SET project_project_name = 'Changed'"}));
    EXPECT_TRUE(storage::preparedImportCopy(filePath()).isEmpty());
    EXPECT_EQ(importProject(&local, filePath(), false), ImportReady);
    EXPECT_EQ(queryRows(storage::preparedImportCopy(filePath()), "SELECT project_project_name FROM project"),
              "Changed");
    storage::releasePreparedImport();
    // The file has not changed since its second check, so the empty path here comes from the
    // release alone.
    EXPECT_TRUE(storage::preparedImportCopy(filePath()).isEmpty());
}

TEST_F(ImportFixture, WholeDatabaseCheckNeedsNoProjectAndKeepsAnUnchangedFileAsItIs)
{
    QStringList schema = kSchema;
    // There is no project row here; the same content checked as a project file would give
    // ImportProjectEmpty. The customer row stays because this mode does not strip customers.
    schema << "PRAGMA user_version = 3304"
           << "INSERT INTO customer_info VALUES(4, 'Kept')";
    ASSERT_TRUE(makeDatabase(filePath(), schema));
    const QByteArray before = readFile(filePath());

    EXPECT_EQ(importProject(&local, filePath(), true), ImportReady);
    EXPECT_EQ(readFile(filePath()), before);
}

// A whole database left by a crash in the middle of a write becomes the file without that write,
// and the journal that belonged to the old bytes goes.
TEST_F(ImportFixture, WholeDatabaseWithTheJournalOfAnUnfinishedWriteIsTakenOverWithoutIt)
{
    const QString original = dir.filePath("original.db3");
    QStringList schema = withRows(kSchema, 3304);
    // Adds boards 2 to 3000 with names of 126 characters ('Board ' and 120 hex digits), so the
    // file spans many pages and the unfinished update of the boards touches them. Numbering starts
    // at 2 because withRows has already used id 1.
    schema
        << "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) INSERT INTO board "
           "SELECT i, 'Board ' || hex(randomblob(60)), 0 FROM n";
    ASSERT_TRUE(makeDatabase(original, schema));
    ASSERT_TRUE(testsupport::copyWithHotJournal(
        original,
        {"UPDATE project SET project_project_name = 'Half-saved'", "UPDATE board SET board_board_name = 'x'"},
        filePath()));

    EXPECT_EQ(importProject(&local, filePath(), true), ImportReady);
    EXPECT_FALSE(QFileInfo::exists(filePath() + "-journal"));
    EXPECT_EQ(queryRows(filePath(), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(queryRows(filePath(), "SELECT project_project_name FROM project"), "Kitchen");
    // The unfinished write renamed each board, so one page missed by the rollback would show up
    // here as a count above 0.
    EXPECT_EQ(queryRows(filePath(), "SELECT count(*) FROM board WHERE board_board_name = 'x'"), "0");
}

TEST_F(ImportFixture, OlderUnstampedFileIsConvertedInItsCopyKeepingItsData)
{
    ASSERT_TRUE(makeDatabase(
        filePath(),
        {"CREATE TABLE customer_info(customer_info_id INTEGER PRIMARY KEY, customer_info_name TEXT)",
         "CREATE TABLE project(project_id INTEGER PRIMARY KEY, customer_info_id INTEGER, "
         "project_project_name TEXT, project_legacy TEXT)",
         "CREATE TABLE board(board_id INTEGER PRIMARY KEY, board_board_name TEXT)",
         "CREATE TABLE legacy_settings(a)", "INSERT INTO project VALUES(1, 0, 'Old kitchen', 'x')",
         "INSERT INTO board VALUES(5, 'Shelf')"}));
    const QByteArray localBefore = readFile(localPath());
    const QByteArray before = readFile(filePath());

    EXPECT_EQ(importProject(&local, filePath(), false), ImportReady);
    const QString copy = storage::preparedImportCopy(filePath());
    // Three values and not four: project_legacy is not in the local schema and is dropped. Board 5
    // below gets 0 from the default of the board_width column it lacked.
    EXPECT_EQ(queryRows(copy, "SELECT * FROM project"), "1|0|Old kitchen");
    EXPECT_EQ(queryRows(copy, "SELECT board_id, board_board_name, board_width FROM board"), "5|Shelf|0");
    EXPECT_EQ(queryRows(copy, "SELECT count(*) FROM sqlite_master WHERE name = 'legacy_settings'"), "0");
    EXPECT_EQ(readFile(filePath()), before);
    EXPECT_EQ(readFile(localPath()), localBefore);

    // An old installation's whole database is converted where it lies, to be taken over.
    EXPECT_EQ(importProject(&local, filePath(), true), ImportReady);
    // This mode rewrites the user's file itself, so the byte comparison with the earlier content
    // has to come before it.
    EXPECT_EQ(queryRows(filePath(), "SELECT * FROM project"), "1|0|Old kitchen");
    storage::releasePreparedImport();
}

// Every refused file leaves the local database and the file itself byte for byte as they were.
TEST_F(ImportFixture, RefusedFilesLeaveBothDatabasesUnchanged)
{
    ASSERT_TRUE(makeDatabase(dir.filePath("big.db3"), withRows(kSchema, 3304)));
    // Puts at least 60000 bytes of names in the file (300 rows of 200 characters), so that half of
    // it still has an intact header but lacks pages the database needs.
    for (int i = 0; i < 300; ++i)
        makeDatabase(dir.filePath("big.db3"), {QString("INSERT INTO board(board_board_name) VALUES('%1')")
                                                   .arg(QString(200, QChar('a' + i % 26)))});
    const QByteArray big = readFile(dir.filePath("big.db3"));

    const auto noProject = [](QStringList extra)
    {
        QStringList s = kSchema;
        s << "PRAGMA user_version = 3304" << extra;
        return s;
    };
    // An entry with statements is built from them; otherwise its bytes are written, which for the
    // empty file means zero bytes. The index named board works because SQLite keeps tables and
    // indexes in one namespace: the conversion cannot create the missing table board. The same gap
    // in a project file is reported as ImportIncomplete instead of being filled.
    const struct
    {
        const char* what;
        QByteArray bytes;       // the file as bytes, or
        QStringList statements; // the file made from SQL
        bool wholeDatabase;
        int expected;
    } cases[] = {
        {"plain text",
         QByteArray("Kitchen project, not a database\n").repeated(100),
         {},
         false,
         ImportConversionFailed},
        {"empty file", QByteArray(""), {}, true, ImportConversionFailed},
        {"truncated database", big.left(big.size() / 2), {}, true, ImportConversionFailed},
        {"header only", big.left(100), {}, false, ImportConversionFailed},
        {"another epoch", {}, withRows(kSchema, 700), false, ImportOtherEpoch},
        {"the earliest epoch", {}, withRows(kSchema, 1), false, ImportOtherEpoch},
        {"no project rows", {}, noProject({}), false, ImportProjectEmpty},
        {"hostile names and no project rows",
         {},
         noProject({"CREATE TABLE \"board\"\"; DROP TABLE board; --\"(\"a'); DROP TABLE project;--\")",
                    "INSERT INTO customer_info VALUES(1, 'c')"}),
         false,
         ImportProjectEmpty},
        {"a conversion statement fails (an index in the way of a missing table)",
         {},
         {kSchema[0], kSchema[1], "CREATE INDEX board ON project(project_project_name)",
          "INSERT INTO project VALUES(1, 1, 'Kitchen')", "PRAGMA user_version = 3304"},
         true,
         ImportConversionFailed},
        {"a project file without a table of the schema",
         {},
         {kSchema[0], kSchema[1], "INSERT INTO project VALUES(1, 1, 'Kitchen')", "PRAGMA user_version = 3304"},
         false,
         ImportIncomplete},
        {"a newer program's file", {}, withRows(kSchema, 3305), false, ImportNewerVersion},
        {"a newer program's whole database", {}, withRows(kSchema, 4000), true, ImportNewerVersion},
    };
    const QByteArray localBefore = readFile(localPath());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // makeDatabase runs its statements on a file that already exists, so leftovers of the
        // previous entry would make CREATE TABLE fail.
        QFile::remove(filePath());
        if (c.statements.isEmpty())
            ASSERT_TRUE(testsupport::writeFile(filePath(), c.bytes));
        else
            ASSERT_TRUE(makeDatabase(filePath(), c.statements));
        const QByteArray before = readFile(filePath());

        EXPECT_EQ(importProject(&local, filePath(), c.wholeDatabase), c.expected);
        EXPECT_EQ(readFile(filePath()), before);
        EXPECT_EQ(readFile(localPath()), localBefore);
        // The three are the local database, big.db3 and the import file.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3); // no journal or copy left behind
    }
}

TEST_F(ImportFixture, MissingFileOrAFolderIsNotFound)
{
    EXPECT_EQ(importProject(&local, dir.filePath("nothing.db3"), false), ImportFileNotFound);
    EXPECT_EQ(importProject(&local, dir.path(), false), ImportFileNotFound);
}
