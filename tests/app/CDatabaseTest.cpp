// Connections on database files: schema stamp and epochs, open and close in Qt's registry, and
// files that must be refused without being written.
#include "appcore/CDatabase.h"
#include "appcore/CCommandDB.h"
#include "appcore/DatabaseFunctions.h"
#include "common/TestSupport.h"
#include "platform/UserMessages.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Makes an SQLite file at path through its own connection; the tables are given as SQL.
void makeDatabase(const QString& path, const QStringList& statements)
{
    {
        // The connection and the query live in a block of their own because Qt wants no object
        // using a connection when removeDatabase() is called.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "FIXTURE");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString& statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase("FIXTURE");
}

// A small database of the program's own kind, never stamped.
void makeProgramDatabase(const QString& path)
{
    // No statement sets user_version, so it stays at SQLite's 0, which the stamp test expects to
    // read first.
    makeDatabase(path,
                 {"CREATE TABLE material (material_id INTEGER PRIMARY KEY, material_material_name TEXT)",
                  "CREATE TABLE project (project_id INTEGER PRIMARY KEY, project_project_name TEXT)",
                  "INSERT INTO material (material_material_name) VALUES ('Oak')"});
}

// While it lives, message boxes are recorded in seen and answered with Ok instead of being shown.
// The order of the members matters: scope is destroyed first, so the presenter never writes to a
// vector that is gone. The lambda holds this, so an object must stay where it was made.
struct Boxes
{
    std::vector<platform::MessageRequest> seen;
    platform::ScopedMessagePresenter scope{[this](const platform::MessageRequest& request)
                                           {
                                               seen.push_back(request);
                                               return platform::Ok;
                                           }};
};

struct DatabaseFixture : ::testing::Test
{
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(name); }
    // Takes ownership of the connection object. All of them register under the name LOCAL_TEMP, so
    // a test should have only one open at a time.
    std::unique_ptr<CDatabase> temp(const QString& file)
    {
        return std::unique_ptr<CDatabase>(CCommandDB::getLocalTemp(file));
    }
};
} // namespace

TEST(SchemaEpochTest, VersionsCompareByTheirEpoch)
{
    // The pairs sit on the edges of the epochs: up to 643, 644 to 763, 764 to 813, 814 to 950, and
    // from 951 on. So 763 and 644 match while 764 and 763 do not, and -1, the answer of a failed
    // query, counts with the oldest epoch.
    const struct
    {
        int a, b;
        bool same;
    } cases[] = {{643, 0, true},   {644, 643, false}, {951, 3304, true}, {950, 951, false}, {-1, 0, true},
                 {763, 644, true}, {764, 763, false}, {813, 764, true},  {814, 813, false}, {814, 950, true}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(isSameSchemaEpoch(c.a, c.b), c.same) << c.a << " " << c.b;
        // The comparison must not depend on the order of its arguments.
        EXPECT_EQ(isSameSchemaEpoch(c.b, c.a), c.same) << c.b << " " << c.a;
    }
}

TEST_F(DatabaseFixture, StampWritesTheBuildNumberAndLeavesTheConnectionClosed)
{
    makeProgramDatabase(path("local.db3"));
    auto db = temp(path("local.db3"));
    Boxes boxes;
    EXPECT_EQ(db->getDriverName(), "QSQLITE");
    EXPECT_EQ(db->connectionName(), "LOCAL_TEMP");

    // With true the function opens the connection itself and closes it afterwards; the checks on
    // the registry below hold it to that.
    EXPECT_EQ(getSchemaVersion(db.get(), true), 0);
    EXPECT_TRUE(setSchemaVersion(db.get(), true));
    EXPECT_FALSE(db->isOpen());
    EXPECT_FALSE(QSqlDatabase::contains("LOCAL_TEMP"));
    EXPECT_EQ(getSchemaVersion(db.get(), true), 3304);
    EXPECT_FALSE(QSqlDatabase::contains("LOCAL_TEMP"));
    // Without open-first the caller's open connection is used and left open.
    ASSERT_TRUE(db->open());
    EXPECT_EQ(getSchemaVersion(db.get(), false), 3304);
    EXPECT_TRUE(db->isOpen());
    db->close();
    // Nothing registered: the query fails and says so with -1.
    EXPECT_EQ(getSchemaVersion(db.get(), false), -1);
    // Even the failed query just above is reported by its return value alone, without a box.
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(DatabaseFixture, OpenTwiceReplacesTheConnectionAndWorkGoesThroughIt)
{
    makeProgramDatabase(path("local.db3"));
    auto db = temp(path("local.db3"));
    ASSERT_TRUE(db->open());
    ASSERT_TRUE(db->open());
    // The second open must take over the registered name, not add to it or fail because it is
    // taken.
    EXPECT_EQ(QSqlDatabase::connectionNames().count("LOCAL_TEMP"), 1);
    EXPECT_TRUE(db->isOpen());

    ASSERT_TRUE(db->transaction());
    {
        // newQuery() must run on the connection that holds the transaction. On any other, the
        // insert would be committed by itself, the rollback would miss it and the count below
        // would be 2.
        QSqlQuery insert = db->newQuery();
        ASSERT_TRUE(insert.exec("INSERT INTO material (material_material_name) VALUES ('Walnut')"));
    }
    ASSERT_TRUE(db->rollback());
    {
        // The block ends the query before the vacuum, since SQLite refuses VACUUM while a
        // statement is still active and this SELECT has not been stepped to its end.
        QSqlQuery count = db->newQuery();
        ASSERT_TRUE(count.exec("SELECT COUNT(*) FROM material") && count.next());
        EXPECT_EQ(count.value(0).toInt(), 1);
    }
    EXPECT_TRUE(vacuumDatabase(db.get()));
    db->close();
    EXPECT_FALSE(db->isOpen());
    EXPECT_FALSE(QSqlDatabase::contains("LOCAL_TEMP"));
    db->close(); // closing what is not registered does nothing
    EXPECT_FALSE(vacuumDatabase(db.get()));
}

TEST_F(DatabaseFixture, UnusableFilesAreRefusedWithABoxAndLeftUntouched)
{
    // A database big enough that its first page (the schema) reads fine when later pages are gone.
    QStringList rows = {"CREATE TABLE board (board_id INTEGER PRIMARY KEY, board_board_name TEXT)"};
    // 40 names of 900 characters are 36000 bytes, more than the 8 pages of 4096 bytes (32768)
    // asked for below.
    for (int i = 0; i < 40; ++i)
        rows << QString("INSERT INTO board (board_board_name) VALUES ('%1')")
                    .arg(QString(900, QChar('a' + i % 26)));
    makeDatabase(path("full.db3"), rows);
    const QByteArray full = testsupport::readFile(path("full.db3"));
    // The cuts below assume pages of 4096 bytes; this stops the test if the file is not made of
    // whole ones.
    ASSERT_EQ(full.size() % 4096, 0);
    ASSERT_GE(full.size(), 8 * 4096);
    // A sound SQLite file with a version stamp, which must be refused for its tables and not for
    // damage.
    makeDatabase(path("foreign.db3"),
                 {"CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url TEXT)", "PRAGMA user_version = 7"});

    // The integer division rounds the cut down to a page: a file of 12 pages, 49152 bytes, is cut
    // to 24576, exactly 6 pages. The next case keeps 1000 bytes more and so ends inside the
    // seventh.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"not SQLite", QByteArray("Tarnwick 3D project notes\n").repeated(200)},
        {"truncated at a page boundary", full.left(full.size() / 2 / 4096 * 4096)},
        {"truncated inside a page", full.left(full.size() / 2 + 1000)},
        {"another program's database", testsupport::readFile(path("foreign.db3"))},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QString file = path("bad.db3");
        ASSERT_TRUE(testsupport::writeFile(file, c.bytes));
        auto db = temp(file);
        Boxes boxes;

        // A refused open must leave nothing registered, so the calls below start from a closed
        // connection each time.
        EXPECT_FALSE(db->open());
        EXPECT_FALSE(db->isOpen());
        EXPECT_EQ(getSchemaVersion(db.get(), true), -1);
        EXPECT_FALSE(setSchemaVersion(db.get(), true));
        EXPECT_FALSE(setSchemaVersion(db.get(), false));

        // One box for each of the three calls that try to open the file. The last
        // setSchemaVersion(), told not to open, finds no connection and just returns false.
        ASSERT_EQ(boxes.seen.size(), 3u);
        for (const auto& box : boxes.seen)
        {
            EXPECT_EQ(box.kind, platform::MessageKind::Critical);
            EXPECT_EQ(box.parent, nullptr);
            EXPECT_EQ(box.title, "Database Error");
            // The wording depends on what is wrong with the file, so only its presence is checked.
            EXPECT_FALSE(box.text.trimmed().isEmpty());
            EXPECT_EQ(box.buttons, unsigned(platform::Ok));
        }
        EXPECT_FALSE(QSqlDatabase::contains("LOCAL_TEMP"));
        // A stamp or a repair would change these bytes, and a write cut short could leave a
        // journal beside the file.
        EXPECT_EQ(testsupport::readFile(file), c.bytes);
        EXPECT_FALSE(QFile::exists(file + "-journal"));
    }
}

TEST_F(DatabaseFixture, ADriverThatIsMissingIsReportedWithItsText)
{
    // Qt has no driver of this name, so the open fails before any server is contacted.
    CDatabase db("QNOSUCHDRIVER", "GLOBAL_TEST", "localhost", "woodworking", "tw", "");
    Boxes boxes;
    EXPECT_FALSE(db.open());
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].title, "Database Error");
    EXPECT_TRUE(boxes.seen[0].text.contains("Driver not loaded")) << boxes.seen[0].text.toStdString();
    // Qt registers a connection even when its driver is missing, so the failed open has to take
    // the name out again.
    EXPECT_FALSE(QSqlDatabase::contains("GLOBAL_TEST"));
}
