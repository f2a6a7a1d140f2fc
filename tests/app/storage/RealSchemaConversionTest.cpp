// An older file of the program's own schema converts into exactly the local schema, keeping its rows.
#include "StorageDialogsFake.h"
#include "StorageTestSupport.h"
#include "appcore/CDatabase.h"
#include "common/TestSupport.h"
#include "dataaccess/SchemaScript.h"
#include "storage/ImportFileCheck.h"
#include "storage/OldInstallationBackups.h"
#include "storage/SchemaConversion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using storagetest::makeDatabase;
using storagetest::queryRows;

// Both databases come from the same statement list. The second is edited to look older, then
// imported, and the result is checked for schema, rows and unchanged source bytes.
TEST(RealSchemaConversion, OlderFileBecomesTheLocalSchemaWithItsRows)
{
    QTemporaryDir dir;
    const QString localPath = dir.filePath("woodworking.local.db3");
    const QString filePath = dir.filePath("older.db3");
    QStringList local = schema::schemaStatements();
    // Guards against an empty or truncated script, with which the later schema comparison would
    // prove little.
    ASSERT_GT(local.size(), 20);
    ASSERT_TRUE(makeDatabase(localPath, local << "PRAGMA user_version = 3304"));

    // The older layout: no walls yet, no preview picture, another units default, a column and a
    // table since given up.
    QStringList older;
    for (QString statement : schema::schemaStatements())
    {
        // Skips each statement that mentions the lowercase text anywhere, not just the one
        // creating the table, so nothing left refers to a missing wall table.
        if (statement.contains("wall"))
            continue;
        // QString::replace does nothing when the text is not found, so a reworded schema would
        // quietly leave the layout current. The two assertions after the loop catch that for the
        // project columns, and the insert naming board_legacy needs the third edit.
        statement.replace("project_units INTEGER DEFAULT 1", "project_units INTEGER DEFAULT 0");
        statement.replace(",\nproject_preview_image BLOB", "");
        statement.replace("CREATE TABLE board (", "CREATE TABLE board (\nboard_legacy TEXT,");
        older << statement;
    }
    ASSERT_FALSE(older.join(";").contains("project_preview_image"));
    ASSERT_TRUE(older.join(";").contains("project_units INTEGER DEFAULT 0"));
    // In SQL the doubled quote makes the table name old"settings, so the conversion also meets a
    // name that needs escaping. The units value 0 differs from the local default 1, which makes it
    // visible later which of the two survived.
    older << "CREATE TABLE \"old\"\"settings\"(a)"
          << "INSERT INTO project(project_id, project_project_name, project_units) VALUES(1, 'Kitchen', 0)"
          << "INSERT INTO board(board_id, board_legacy, board_board_name, board_width) VALUES(3, 'x', "
             "'Side', 560)";
    ASSERT_TRUE(makeDatabase(filePath, older));
    const QByteArray localBefore = testsupport::readFile(localPath);

    const QByteArray fileBefore = testsupport::readFile(filePath);
    storagetest::FileDatabase localDb("LOCAL_REAL", localPath);
    EXPECT_EQ(importProject(&localDb, filePath, false), ImportReady);
    // The user's file stays as it was; the converted copy waits for the project copy.
    EXPECT_EQ(testsupport::readFile(filePath), fileBefore);
    const QString converted = storage::preparedImportCopy(filePath);
    // Stops here because the checks below open this path.
    ASSERT_FALSE(converted.isEmpty());

    {
        storagetest::ScopedConnection l("real_local", localPath);
        storagetest::ScopedConnection f("real_file", converted);
        EXPECT_TRUE(storage::compareSchemas(l.database(), f.database(), nullptr));
    }
    // project_units was re-added with the local default, so the file's own value is gone.
    EXPECT_EQ(
        queryRows(converted, "SELECT project_project_name, project_units, project_project_notes FROM project"),
        "Kitchen|1|");
    EXPECT_EQ(queryRows(converted, "SELECT board_id, board_board_name, board_width FROM board"), "3|Side|560");
    // RETURNING inserts and reads back in one statement: the table absent from the older file now
    // exists, with an empty name and depth 0 filled in by its defaults.
    EXPECT_EQ(queryRows(converted,
                        "INSERT INTO wall(project_id) VALUES(1) RETURNING wall_wall_name, wall_end_depth"),
              "|0");
    EXPECT_EQ(testsupport::readFile(localPath), localBefore);
    // Comes last, since the queries above still read the prepared copy.
    storage::releasePreparedImport();
}

// With the program's own connection on a copy of the default database, an older backup of it is
// converted and taken over without any box.
TEST(RealSchemaConversion, OfferTakesOverAnOlderBackupOfTheDefaultDatabase)
{
    const QString defaultDatabase = QStringLiteral(TW_DEFAULT_DATABASE_FILE);
    // The build always makes the default database.
    ASSERT_TRUE(QFile::exists(defaultDatabase)) << "no default database at " << defaultDatabase.toStdString();
    QTemporaryDir dir;
    const QString userData = dir.filePath("Tarnwick 3D");
    const QString database = userData + "/woodworking.local.db3";
    const QString old = userData + "/backup 03.04.2013 (101500).woodworking.local.db3";
    ASSERT_TRUE(QDir().mkpath(userData));
    ASSERT_TRUE(QFile::copy(defaultDatabase, database));
    ASSERT_TRUE(QFile::copy(defaultDatabase, old));
    // QFile::copy carries over the source's permissions, so copies of a read-only default database
    // could not be altered below.
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner);
    // Here the statements run on an existing copy, ageing it by one column, one table and the
    // version number.
    ASSERT_TRUE(
        makeDatabase(old, {"ALTER TABLE project DROP COLUMN project_project_notes", "DROP TABLE wall",
                           "INSERT INTO project(project_id, project_project_name) VALUES(1, 'From 2013')",
                           "PRAGMA user_version = 0"}));

    storagetest::FakeStorageDialogs dialogs;
    dialogs.answers = {storagetest::FakeStorageDialogs::accept(0)};
    // Declared after the fake it points to, so it is destroyed first; the presenter and its log
    // follow the same order.
    storage::ScopedStorageDialogs scopedDialogs(&dialogs);
    storagetest::MessageLog log;
    platform::ScopedMessagePresenter presenter(storagetest::scripted(log));
    CDatabase local("QSQLITE", "LOCAL_REAL_OFFER", database);

    // The clock is passed in as a function, fixed at 16 December 2026, 9:00, so the outcome does
    // not depend on the day of the run.
    offerOldBackupsAtStartup(&local, userData, database, userData + "/DBBackups",
                             [] { return QDateTime(QDate(2026, 12, 16), QTime(9, 0)); });

    EXPECT_TRUE(log.boxes.isEmpty()) << log.boxes.join("\n").toStdString();
    EXPECT_FALSE(QFile::exists(old));
    // The row comes from the backup, and the dropped notes column can be queried again, empty.
    EXPECT_EQ(queryRows(database, "SELECT project_project_name, project_project_notes FROM project"),
              "From 2013|");
    EXPECT_EQ(QDir(userData + "/DBBackups").entryList(QDir::Files).size(), 2);
    // The default file was only copied from, so it serves as the reference for the schema now in
    // use.
    storagetest::ScopedConnection l("real_offer_default", defaultDatabase);
    storagetest::ScopedConnection f("real_offer_taken", database);
    EXPECT_TRUE(storage::compareSchemas(l.database(), f.database(), nullptr));
}
