// Statements run on SQLite's handle store and read exactly what QtSql does; failures are reported and
// a read left part way holds no lock.
#include "DataAccessFixture.h"

#include "dataaccess/CStatementCache.h"
#include "dataaccess/CStatementRun.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <climits>
#include <functional>

namespace
{
// One value to store. The name labels a failure, and bind hands the value to a run, so the same
// case can be replayed through both ways of running statements.
struct BindCase
{
    const char* name;
    std::function<void(CStatementRun&)> bind;
};

// The order matters: the test that compares the two ways also checks rows 6, 7, 8, 13 and 17 by
// position, counted from 0: null, empty text, SQL punctuation, null string variant and null bytes.
// Add a case at the end, or adjust those numbers. The list is built once and lives until the
// program ends, so the reference stays valid.
const std::vector<BindCase>& bindCases()
{
    static const std::vector<BindCase> cases = {
        {"zero", [](CStatementRun& s) { s.bindInt(0); }},
        {"negative", [](CStatementRun& s) { s.bindInt(-7); }},
        {"largest int", [](CStatementRun& s) { s.bindInt(INT_MAX); }},
        {"tenth", [](CStatementRun& s) { s.bindReal(0.1); }},
        {"huge real", [](CStatementRun& s) { s.bindReal(-1e300); }},
        {"whole real", [](CStatementRun& s) { s.bindReal(2.7); }},
        {"null", [](CStatementRun& s) { s.bindNull(); }},
        {"empty text", [](CStatementRun& s) { s.bindText(""); }},
        {"SQL punctuation", [](CStatementRun& s) { s.bindText("Kitchen 'A'; DROP TABLE board; --"); }},
        {"number text", [](CStatementRun& s) { s.bindText("12.5"); }},
        {"UTF-8 text",
         [](CStatementRun& s)
         {
             // The literal is split because a hex escape takes in all the hex digits that follow
             // it, and the c of "che" is one.
             s.bindText("K\xc3\xbc"
                        "che \xe2\x9c\x93 \xf0\x9f\x98\x80");
         }},
        {"malformed UTF-8", [](CStatementRun& s) { s.bindText("bad \xff\xfe end"); }},
        {"embedded NUL", [](CStatementRun& s) { s.bindText(std::string("nul\0inside", 10)); }},
        {"null string variant", [](CStatementRun& s) { s.bindValue(QVariant(QString())); }},
        {"empty string variant", [](CStatementRun& s) { s.bindValue(QVariant(QStringLiteral(""))); }},
        {"typed null variant", [](CStatementRun& s) { s.bindValue(QVariant(QMetaType::fromType<int>())); }},
        {"bytes", [](CStatementRun& s) { s.bindValue(QByteArray("\x00\x01\xff", 3)); }},
        {"null bytes", [](CStatementRun& s) { s.bindValue(QByteArray()); }},
        {"bool", [](CStatementRun& s) { s.bindValue(true); }},
        {"long long", [](CStatementRun& s) { s.bindValue((Q_INT64_C(1) << 40) + 5); }},
        {"date", [](CStatementRun& s) { s.bindValue(QDate(2024, 2, 29)); }},
        {"date time",
         [](CStatementRun& s) { s.bindValue(QDateTime(QDate(2024, 2, 29), QTime(13, 5, 7, 250))); }},
        {"invalid date time", [](CStatementRun& s) { s.bindValue(QDateTime()); }},
        {"real variant", [](CStatementRun& s) { s.bindValue(1.0 / 3.0); }},
    };
    return cases;
}

// What one way of running statements stored for each case and read back from it.
struct Outcome
{
    QStringList stored; // typeof, quote() and the bytes of each row, as SQLite itself shows them
    QStringList read;   // the run's reads of each row
};

// The text first: reading a column as UTF-16 (value()) converts SQLite's copy of it.
QString describe(const CStatementRun& row, int column)
{
    const QByteArray text = QByteArray::fromStdString(row.toText(column));
    const QVariant value = row.value(column);
    // 17 significant digits tell any two different doubles apart, and the hex form keeps malformed
    // bytes and an embedded NUL visible. The type name is included because value() must return the
    // same type both ways, not just the same text.
    return QStringLiteral("null=%1 int=%2 real=%3 text=%4 value=%5:%6")
        .arg(row.isNull(column))
        .arg(row.toInt(column))
        .arg(row.toReal(column), 0, 'g', 17)
        .arg(QString::fromLatin1(text.toHex()))
        .arg(QString::fromLatin1(value.typeName()), value.toString().toHtmlEscaped());
}
} // namespace

class StatementRunTest : public DataAccessFixture
{
  protected:
    // The setting is static and outlives the test. Putting it back here also covers a test that an
    // assertion ended early.
    void TearDown() override
    {
        CStatementRun::setDirectSqlite(true);
        DataAccessFixture::TearDown();
    }

    // Stores the cases in a new scratch table and reads them back, through SQLite's handle or
    // through QtSql as direct says. The steps are the same for both, so a difference between two
    // outcomes comes from the way of running.
    Outcome runCases(bool direct)
    {
        CStatementRun::setDirectSqlite(direct);
        // Comes after the switch and before the table is dropped, so that no statement kept from
        // the other way, or from the former scratch table, is used again.
        CStatementCache::releaseAll();
        Outcome outcome;
        QSqlQuery plain = m_db->newQuery();
        EXPECT_TRUE(plain.exec(QStringLiteral("DROP TABLE IF EXISTS scratch")));
        // No declared type: the column keeps exactly the type a value was bound with.
        EXPECT_TRUE(plain.exec(QStringLiteral("CREATE TABLE scratch (id INTEGER PRIMARY KEY, v)")));
        // The ids rise with each insert, so ORDER BY id returns the rows in the order of the
        // cases.
        for (const BindCase& bindCase : bindCases())
        {
            CStatementRun insert(m_db.get(), QStringLiteral("INSERT INTO scratch (v) VALUES (?)"));
            bindCase.bind(insert);
            EXPECT_TRUE(insert.exec()) << bindCase.name;
            EXPECT_GT(insert.lastInsertId(), 0);
        }
        // Malformed UTF-8 that another program wrote.
        EXPECT_TRUE(
            plain.exec(QStringLiteral("INSERT INTO scratch (v) VALUES (CAST(X'62616420FFFE' AS TEXT))")));
        // Read with a plain QSqlQuery in both ways, so a reading error in CStatementRun cannot
        // hide what was stored.
        EXPECT_TRUE(
            plain.exec(QStringLiteral("SELECT typeof(v), quote(v), hex(v) FROM scratch ORDER BY id")));
        // The three parts are joined by blanks. For NULL and for an empty text hex() gives
        // nothing, so the line ends with a blank, as in "null NULL ".
        while (plain.next())
            outcome.stored << QStringList{plain.value(0).toString(), plain.value(1).toString(),
                                          plain.value(2).toString()}
                                  .join(QLatin1Char(' '));

        CStatementRun select(m_db.get(), QStringLiteral("SELECT v FROM scratch ORDER BY id"));
        EXPECT_TRUE(select.exec());
        while (select.next())
            outcome.read << describe(select, 0);
        // next() returns false at the end of the rows and also on an error; this tells the two
        // apart.
        EXPECT_FALSE(select.hasFailed());
        return outcome;
    }
};

TEST_F(StatementRunTest, TheHandleAndQtSqlStoreAndReadTheSameValues)
{
    const Outcome qt = runCases(false);
    const Outcome direct = runCases(true);
    // One more than the cases, for the row written with CAST. It has no entry in bindCases(), so
    // the loop gives it a name of its own.
    ASSERT_EQ(qt.stored.size(), static_cast<int>(bindCases().size()) + 1);
    // Asserted before the loop, which uses the positions of one outcome to index the other.
    ASSERT_EQ(direct.stored.size(), qt.stored.size());
    ASSERT_EQ(direct.read.size(), qt.read.size());
    for (int i = 0; i < qt.stored.size(); ++i)
    {
        const std::size_t c = static_cast<std::size_t>(i);
        const char* name = c < bindCases().size() ? bindCases()[c].name : "written by another program";
        EXPECT_EQ(direct.stored[i].toStdString(), qt.stored[i].toStdString()) << name;
        EXPECT_EQ(direct.read[i].toStdString(), qt.read[i].toStdString()) << name;
    }
    // What the data relies on: absent values are NULL, empty texts are not.
    EXPECT_EQ(direct.stored[6], "null NULL ");
    EXPECT_EQ(direct.stored[7], "text '' ");
    // quote() doubles the quotes inside the text. The punctuation came back as data, so it was
    // bound and not run as SQL; the hex bytes follow, hence startsWith.
    EXPECT_TRUE(direct.stored[8].startsWith("text 'Kitchen ''A''; DROP TABLE board; --'"));
    // A null QString, and at 17 a null QByteArray, are stored as NULL just as bindNull() does.
    EXPECT_EQ(direct.stored[13], "null NULL ");
    EXPECT_EQ(direct.stored[17], "null NULL ");
}

TEST_F(StatementRunTest, RowCountsAndInsertIdsFollowTheStatement)
{
    IDatabase* db = m_db.get();
    QSqlQuery plain = m_db->newQuery();
    ASSERT_TRUE(plain.exec(QStringLiteral("CREATE TABLE scratch (id INTEGER PRIMARY KEY, v INTEGER)")));
    for (int value : {1, 2, 2})
    {
        CStatementRun insert(db, QStringLiteral("INSERT INTO scratch (v) VALUES (?)"));
        insert.bindInt(value);
        ASSERT_TRUE(insert.exec());
        // In a new table the ids run 1, 2, 3, so the latest id equals the number of rows.
        EXPECT_EQ(insert.lastInsertId(), m_db->count(QStringLiteral("SELECT * FROM scratch")));
    }
    CStatementRun update(db, QStringLiteral("UPDATE scratch SET v = ? WHERE v = ?"));
    // Values go to the question marks in the order they are bound: 5 is the new value, 2 the one
    // searched for. Two of the three rows hold 2.
    update.bindInt(5);
    update.bindInt(2);
    ASSERT_TRUE(update.exec());
    EXPECT_EQ(update.rowsAffected(), 2);

    CStatementRun none(db, QStringLiteral("SELECT v FROM scratch WHERE v = ?"));
    none.bindInt(9);
    ASSERT_TRUE(none.exec());
    // An empty result is not a failure: next() returns false, also when it is asked again, and
    // hasFailed() stays false.
    EXPECT_FALSE(none.next());
    EXPECT_FALSE(none.next());
    EXPECT_FALSE(none.hasFailed());
}

TEST_F(StatementRunTest, FailuresAreReportedAndTheStatementStaysUsable)
{
    IDatabase* db = m_db.get();
    QSqlQuery plain = m_db->newQuery();
    ASSERT_TRUE(
        plain.exec(QStringLiteral("CREATE TABLE scratch (id INTEGER PRIMARY KEY, v INTEGER NOT NULL)")));
    const QString insertSql = QStringLiteral("INSERT INTO scratch (id, v) VALUES (?, ?)");

    CStatementRun tooFew(db, insertSql);
    // One value for two parameters. SQLite would read the unbound one as NULL, but exec() has to
    // report a failure.
    tooFew.bindInt(1);
    EXPECT_FALSE(tooFew.exec());
    CStatementRun tooMany(db, insertSql);
    for (int i = 0; i < 3; ++i)
        tooMany.bindInt(i + 1);
    // Three values for two parameters. Had this run stored a row with id 1, the insert of id 1
    // below would collide with it.
    EXPECT_FALSE(tooMany.exec());
    CStatementRun broken(db, QStringLiteral("INSERT INTO nowhere VALUES (?)"));
    // The table does not exist, so preparing fails and the run is invalid from the start. Binding
    // and running it must still be possible and end in false.
    EXPECT_FALSE(broken.isValid());
    broken.bindInt(1);
    EXPECT_FALSE(broken.exec());

    CStatementRun first(db, insertSql);
    first.bindInt(1);
    first.bindInt(10);
    ASSERT_TRUE(first.exec());
    for (const bool nullValue : {false, true})
    {
        // A duplicate id, then a NULL in a NOT NULL column.
        CStatementRun refused(db, insertSql);
        // First (1, 11), which collides with the stored id 1; then (2, NULL), whose id is free, so
        // that only the NOT NULL rule can refuse it.
        refused.bindInt(nullValue ? 2 : 1);
        if (nullValue)
            refused.bindNull();
        else
            refused.bindInt(11);
        EXPECT_FALSE(refused.exec());
        EXPECT_TRUE(refused.hasFailed());
    }
    // The same SQL text as the refused runs: their error and their bound values must not carry
    // over to this one. Id 2 is free because the refused insert stored nothing.
    CStatementRun second(db, insertSql);
    second.bindInt(2);
    second.bindInt(20);
    EXPECT_TRUE(second.exec());
    // Just (1, 10) and (2, 20): none of the failed runs left a row.
    EXPECT_EQ(m_db->count(QStringLiteral("SELECT * FROM scratch")), 2);
}

// A statement left on a row keeps a read lock on the file until it is reset, and another program
// could then never write.
TEST_F(StatementRunTest, AReadLeftPartWayHoldsNoLock)
{
    IDatabase* db = m_db.get();
    QSqlQuery plain = m_db->newQuery();
    ASSERT_TRUE(plain.exec(QStringLiteral("CREATE TABLE scratch (id INTEGER PRIMARY KEY, v INTEGER)")));
    ASSERT_TRUE(plain.exec(QStringLiteral("INSERT INTO scratch (v) VALUES (1), (2), (3)")));
    // Ends the helper query, so that a lock found below can come only from the run under test.
    plain.finish();

    const QString other = QStringLiteral("statement_run_other");
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        writer.setDatabaseName(m_folder.filePath(QStringLiteral("test.db3")));
        // Without a waiting time, a lock that is still held makes the write fail at once instead
        // of being waited for.
        writer.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        ASSERT_TRUE(writer.open());
        for (const bool direct : {true, false})
        {
            CStatementRun::setDirectSqlite(direct);
            CStatementCache::releaseAll();
            {
                // Stops at the first of three rows and leaves the block, so the end of the run's
                // life has to reset the statement. Reading to the end would not test this, since
                // the statement would then be finished already.
                CStatementRun read(db, QStringLiteral("SELECT v FROM scratch ORDER BY id"));
                ASSERT_TRUE(read.exec());
                ASSERT_TRUE(read.next());
                EXPECT_EQ(read.toInt(0), 1);
            }
            QSqlQuery write(writer);
            // With a rollback journal, an exclusive transaction cannot begin while another
            // connection is still reading, so this detects a read lock left behind.
            EXPECT_TRUE(write.exec(QStringLiteral("BEGIN EXCLUSIVE")))
                << qPrintable(write.lastError().text());
            // Frees the file again for the second way of running.
            EXPECT_TRUE(write.exec(QStringLiteral("COMMIT")));
        }
        writer.close();
    }
    // Done after the inner block, when writer and its queries are gone: Qt warns when a connection
    // is removed while a QSqlDatabase still refers to it.
    QSqlDatabase::removeDatabase(other);
}
