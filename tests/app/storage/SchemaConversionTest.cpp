// Conversion SQL between a file's schema and the local one: the statements, and the file they make.
#include "storage/SchemaConversion.h"
#include "StorageTestSupport.h"
#include "common/TestSupport.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace storage;
using storagetest::makeDatabase;
using storagetest::queryRows;

namespace
{
struct ConversionCase
{
    const char* what;
    QStringList localSchema;
    QStringList fileSchema; // with its rows
    QStringList expected;
    const char* dataQuery; // run on the converted file
    const char* expectedRows;
    bool sameAfterwards; // false where the conversion drops NOT NULL on purpose
};

struct SchemaFixture : ::testing::Test
{
    QTemporaryDir dir;
    QString local() const { return dir.filePath("local.db3"); }
    QString file() const { return dir.filePath("file.db3"); }

    bool compare(QStringList* statements)
    {
        storagetest::ScopedConnection l("schema_local", local());
        storagetest::ScopedConnection f("schema_file", file());
        return compareSchemas(l.database(), f.database(), statements);
    }

    bool execute(const QStringList& statements) { return makeDatabase(file(), statements); }
};

const QString kProject = "CREATE TABLE project(project_id INTEGER PRIMARY KEY, project_project_name TEXT)";
} // namespace

TEST_F(SchemaFixture, IdenticalSchemasAndTheTablesThatTakeNoPartGiveNoStatements)
{
    ASSERT_TRUE(makeDatabase(local(), {kProject, "CREATE TABLE purchase_list(sheet_id INT)"}));
    // An older file with AUTOINCREMENT carries SQLite's own sqlite_sequence; it cannot be dropped.
    ASSERT_TRUE(makeDatabase(file(), {"CREATE TABLE project(project_id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                      "project_project_name TEXT)",
                                      "INSERT INTO project(project_project_name) VALUES('P')",
                                      "CREATE TABLE optimized_layouts(x)"}));
    QStringList statements;
    EXPECT_TRUE(compare(&statements));
    EXPECT_TRUE(statements.isEmpty()) << statements.join("\n").toStdString();
    EXPECT_TRUE(compare(nullptr));
}

TEST_F(SchemaFixture, ConversionCases)
{
    const ConversionCase cases[] = {
        {"missing table: created with its key, then one column at a time; NOT NULL dropped, defaults as SQL",
         {kProject,
          "CREATE TABLE wall(wall_id INTEGER PRIMARY KEY, project_id INTEGER NOT NULL DEFAULT 0, "
          "wall_wall_name TEXT DEFAULT 'Wall', wall_notes TEXT DEFAULT NULL, wall_x REAL DEFAULT (1.5*2))"},
         {kProject},
         {"CREATE TABLE \"wall\" (\"wall_id\" INTEGER  PRIMARY KEY )",
          "ALTER TABLE \"wall\" ADD \"project_id\" INTEGER   DEFAULT (0)",
          "ALTER TABLE \"wall\" ADD \"wall_wall_name\" TEXT   DEFAULT ('Wall')",
          "ALTER TABLE \"wall\" ADD \"wall_notes\" TEXT   DEFAULT (NULL)",
          "ALTER TABLE \"wall\" ADD \"wall_x\" REAL   DEFAULT (1.5*2)"},
         "INSERT INTO wall(wall_id) VALUES(7) RETURNING *",
         "7|0|Wall|NULL|3",
         false},
        {"surplus column: rebuilt through its backup table, shared values kept",
         {kProject},
         {"CREATE TABLE project(project_id INTEGER PRIMARY KEY, project_project_name TEXT, old_col INTEGER)",
          "INSERT INTO project VALUES(1, 'P', 5)"},
         {"DROP TABLE IF EXISTS \"project_backup\"",
          "CREATE TEMPORARY TABLE \"project_backup\"(\"project_id\" INTEGER  PRIMARY KEY ,"
          "\"project_project_name\" TEXT   )",
          "INSERT INTO \"project_backup\" SELECT \"project_id\",\"project_project_name\" FROM \"project\"",
          "DROP TABLE \"project\"",
          "CREATE TABLE \"project\"(\"project_id\" INTEGER  PRIMARY KEY ,\"project_project_name\" TEXT   )",
          "INSERT INTO \"project\" SELECT \"project_id\",\"project_project_name\" FROM \"project_backup\"",
          "DROP TABLE \"project_backup\""},
         "SELECT * FROM project",
         "1|P",
         true},
        {"another default: the column counts as missing on both sides and comes back with the local default",
         {"CREATE TABLE board(board_id INTEGER PRIMARY KEY, board_board_name TEXT DEFAULT 'it''s', "
          "board_width REAL)"},
         {"CREATE TABLE board(board_id INTEGER PRIMARY KEY, board_board_name TEXT DEFAULT 'Panel', "
          "board_width REAL)",
          "INSERT INTO board VALUES(1, 'B1', 600)"},
         {"DROP TABLE IF EXISTS \"board_backup\"",
          "CREATE TEMPORARY TABLE \"board_backup\"(\"board_id\" INTEGER  PRIMARY KEY ,\"board_width\" REAL   "
          ")",
          "INSERT INTO \"board_backup\" SELECT \"board_id\",\"board_width\" FROM \"board\"",
          "DROP TABLE \"board\"",
          "CREATE TABLE \"board\"(\"board_id\" INTEGER  PRIMARY KEY ,\"board_width\" REAL   )",
          "INSERT INTO \"board\" SELECT \"board_id\",\"board_width\" FROM \"board_backup\"",
          "DROP TABLE \"board_backup\"",
          "ALTER TABLE \"board\" ADD \"board_board_name\" TEXT   DEFAULT ('it''s')"},
         "SELECT board_id, board_board_name, board_width FROM board",
         "1|it's|600",
         true},
        // Regression: a table sharing no column was dropped and then altered, which cannot run.
        {"no shared column: dropped and made anew",
         {"CREATE TABLE wall(wall_id INTEGER PRIMARY KEY, wall_wall_name TEXT)"},
         {"CREATE TABLE wall(id INTEGER PRIMARY KEY, name TEXT)", "INSERT INTO wall VALUES(1, 'W')"},
         {"DROP TABLE \"wall\"", "CREATE TABLE \"wall\" (\"wall_id\" INTEGER  PRIMARY KEY )",
          "ALTER TABLE \"wall\" ADD \"wall_wall_name\" TEXT   "},
         "SELECT count(*) FROM wall",
         "0",
         true},
        {"missing primary key: rebuilt with the shared columns and the key",
         {"CREATE TABLE door(door_id INTEGER PRIMARY KEY, door_door_name TEXT)"},
         {"CREATE TABLE door(door_door_name TEXT)", "INSERT INTO door VALUES('D')"},
         {"DROP TABLE IF EXISTS \"door_backup\"",
          "CREATE TEMPORARY TABLE \"door_backup\"(\"door_door_name\" TEXT   )",
          "INSERT INTO \"door_backup\" SELECT \"door_door_name\" FROM \"door\"", "DROP TABLE \"door\"",
          "CREATE TABLE \"door\"(\"door_door_name\" TEXT   ,\"door_id\" INTEGER  PRIMARY KEY )",
          "INSERT INTO \"door\" (\"door_door_name\") SELECT \"door_door_name\" FROM \"door_backup\"",
          "DROP TABLE \"door_backup\""},
         "SELECT door_id, door_door_name FROM door",
         "1|D",
         true},
        {"surplus tables with hostile names are dropped as the names they are",
         {kProject},
         {kProject, "INSERT INTO project VALUES(1, 'P')", "CREATE TABLE \"x\"\"; DROP TABLE project; --\"(a)",
          "CREATE TABLE \"t2');DROP TABLE project;--\"(a)"},
         {"DROP TABLE \"x\"\"; DROP TABLE project; --\"", "DROP TABLE \"t2');DROP TABLE project;--\""},
         "SELECT * FROM project",
         "1|P",
         true},
        {"quotes inside table and column names",
         {"CREATE TABLE \"we\"\"ird\"(id INTEGER PRIMARY KEY, \"co\"\"l\" TEXT)"},
         {"CREATE TABLE \"we\"\"ird\"(id INTEGER PRIMARY KEY)", "INSERT INTO \"we\"\"ird\" VALUES(3)"},
         {"ALTER TABLE \"we\"\"ird\" ADD \"co\"\"l\" TEXT   "},
         "SELECT * FROM \"we\"\"ird\"",
         "3|NULL",
         true},
    };
    for (const ConversionCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        QFile::remove(local());
        QFile::remove(file());
        ASSERT_TRUE(makeDatabase(local(), c.localSchema));
        ASSERT_TRUE(makeDatabase(file(), c.fileSchema));

        EXPECT_FALSE(compare(nullptr));
        QStringList statements;
        EXPECT_FALSE(compare(&statements));
        EXPECT_EQ(statements, c.expected) << statements.join("\n").toStdString();

        ASSERT_TRUE(execute(statements));
        EXPECT_EQ(queryRows(file(), c.dataQuery), c.expectedRows);
        EXPECT_EQ(compare(nullptr), c.sameAfterwards);
    }
}

TEST_F(SchemaFixture, UnreadableCatalogueEmptiesTheStatements)
{
    ASSERT_TRUE(makeDatabase(local(), {kProject}));
    ASSERT_TRUE(
        testsupport::writeFile(file(), QByteArray("not a database at all, just some text").repeated(200)));
    QStringList statements{"left over"};
    EXPECT_FALSE(compare(&statements));
    EXPECT_TRUE(statements.isEmpty());
}
