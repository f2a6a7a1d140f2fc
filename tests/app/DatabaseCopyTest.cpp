// Database copies through SQLite's online backup: always the committed state, whatever another
// connection is doing and whatever an interrupted write left beside the file.
#include "appcore/DatabaseCopy.h"
#include "common/TestSupport.h"
#include "common/WriteInProgress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::readFile;

namespace
{
// Another connection's unfinished write: it changes every row, so every page of the file.
const QString kChange = QStringLiteral("UPDATE item SET name = 'Walnut ' || name");

// Runs one query on the file through a connection of its own: the first column of every row, joined
// by ";", "error" when it fails.
QString query(const QString& path, const QString& sql)
{
    QString result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("COPY_TEST"));
        db.setDatabaseName(path);
        QSqlQuery q(db);
        if (!db.open() || !q.exec(sql))
            result = QStringLiteral("error");
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString();
        if (result.isEmpty())
            result = rows.join(QLatin1Char(';'));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("COPY_TEST"));
    return result;
}

struct DatabaseCopyFixture : ::testing::Test
{
    QTemporaryDir dir;
    QString source() const { return dir.filePath("woodworking.local.db3"); }
    QString target() const { return dir.filePath("copy/backup.db3"); }

    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(dir.filePath("copy")));
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("COPY_SETUP"));
            db.setDatabaseName(source());
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            for (const char* sql : {"CREATE TABLE item (item_id INTEGER PRIMARY KEY, name TEXT)",
                                    "INSERT INTO item (name) VALUES ('Oak'), ('Birch')",
                                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i "
                                    "< 3000) INSERT INTO item "
                                    "(name) SELECT 'board ' || hex(randomblob(60)) FROM n",
                                    "PRAGMA user_version = 3304"})
                ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("COPY_SETUP"));
    }

    // The copy is a sound database with exactly the committed rows and the schema stamp.
    void expectCommittedCopy(const QString& copy)
    {
        EXPECT_EQ(query(copy, "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(query(copy, "SELECT name FROM item WHERE item_id <= 2 ORDER BY item_id"), "Oak;Birch");
        EXPECT_EQ(query(copy, "SELECT count(*) FROM item WHERE name LIKE 'board %'"), "3000");
        EXPECT_EQ(query(copy, "PRAGMA user_version"), "3304");
    }
};
} // namespace

TEST_F(DatabaseCopyFixture, CopiesTheCommittedStateWhileAnotherConnectionHoldsAWrite)
{
    const QByteArray before = readFile(source());
    {
        testsupport::HeldWriteTransaction writer(source(), {kChange});
        ASSERT_TRUE(writer.isHolding());
        ASSERT_TRUE(copyDatabaseFile(source(), target()));
        expectCommittedCopy(target());
    }
    EXPECT_EQ(readFile(source()), before);
    EXPECT_FALSE(QFileInfo::exists(source() + "-journal"));
}

TEST_F(DatabaseCopyFixture, UsesTheOpenConnectionButNeverItsUncommittedWrites)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("COPY_OPEN"));
    db.setDatabaseName(source());
    ASSERT_TRUE(db.open());
    EXPECT_EQ(openConnectionOnFile(source()).connectionName(), "COPY_OPEN");
    EXPECT_FALSE(openConnectionOnFile(target()).isValid());

    // An existing file at the target is replaced.
    ASSERT_TRUE(testsupport::writeFile(target(), "an older copy"));
    ASSERT_TRUE(copyOpenDatabase(db, target()));
    expectCommittedCopy(target());

    ASSERT_TRUE(db.transaction());
    QSqlQuery change(db);
    ASSERT_TRUE(change.exec("INSERT INTO item (name) VALUES ('uncommitted')"));
    ASSERT_TRUE(copyDatabaseFile(source(), target()));
    expectCommittedCopy(target());
    db.rollback();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("COPY_OPEN"));
}

// A crash half-way through a large write leaves changed pages in the file and the old ones in its
// journal: a byte copy would keep the half-done write; the copy rolls it back and leaves the file be.
TEST_F(DatabaseCopyFixture, RollsBackAnInterruptedWriteInTheCopyOnly)
{
    const QString crashed = dir.filePath("crashed.db3");
    ASSERT_TRUE(testsupport::copyWithHotJournal(source(), {kChange}, crashed));
    const QByteArray file = readFile(crashed);
    const QByteArray journal = readFile(crashed + "-journal");

    ASSERT_TRUE(copyDatabaseFile(crashed, target()));
    expectCommittedCopy(target());
    EXPECT_EQ(readFile(crashed), file);
    EXPECT_EQ(readFile(crashed + "-journal"), journal);
}

// Another program may keep its file in write-ahead-log mode; the copy reads it all the same, also
// with committed changes still in the log, and leaves the file alone.
TEST_F(DatabaseCopyFixture, CopiesAFileInWriteAheadLogMode)
{
    const QString wal = dir.filePath("wal.db3");
    ASSERT_TRUE(QFile::copy(source(), wal));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("COPY_WAL"));
        db.setDatabaseName(wal);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("PRAGMA journal_mode = WAL"));
        ASSERT_TRUE(q.exec("PRAGMA wal_autocheckpoint = 0"));
        ASSERT_TRUE(q.exec("INSERT INTO item (name) VALUES ('in the log')"));
        // Still open: the new row lives only in the log while the copy is made.
        ASSERT_TRUE(copyDatabaseFile(wal, target()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("COPY_WAL"));
    EXPECT_EQ(query(target(), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(query(target(), "SELECT count(*) FROM item WHERE name = 'in the log'"), "1");
    ASSERT_TRUE(copyDatabaseFile(wal, dir.filePath("copy/second.db3")));
    EXPECT_EQ(query(dir.filePath("copy/second.db3"), "SELECT count(*) FROM item"), "3003");
}

TEST_F(DatabaseCopyFixture, FailuresLeaveNoCopy)
{
    ASSERT_TRUE(
        testsupport::writeFile(dir.filePath("text.db3"), QByteArray("not a database\n").repeated(400)));
    const struct
    {
        const char* what;
        QString source;
        QString target;
    } cases[] = {
        {"no such file", dir.filePath("missing.db3"), target()},
        {"not a database", dir.filePath("text.db3"), target()},
        {"the file onto itself", source(), source()},
        {"a folder that does not exist", source(), dir.filePath("nowhere/backup.db3")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(copyDatabaseFile(c.source, c.target));
        if (c.target != source())
        {
            EXPECT_FALSE(QFileInfo::exists(c.target));
        }
        EXPECT_FALSE(QFileInfo::exists(c.target + "-journal"));
    }
    expectCommittedCopy(source());
}
