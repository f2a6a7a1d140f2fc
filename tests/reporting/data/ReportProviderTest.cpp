// The table provider's statement, and report statements run read-only with their rows readable after
// the connection has been given back.
#include "QueryRows.h"
#include "ReportDatabaseFixture.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "commands/IController.h"
#include "reporting/data/CReportTableProvider.h"
#include "reporting/data/ReadOnlyQuery.h"
#include "reporting/data/ReportColumns.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQueryModel>

using namespace reporting;

using ReportProviderTest = ReportDatabaseFixture;

TEST_F(ReportProviderTest, StatementOfTheOpenProject)
{
    // No project 7 is stored; only the text of the statement is compared, so the id is enough.
    openProject(7);
    const CReportTableProvider provider(ReportProviderKind::PartsList, getController()->getModel());
    const QString expected =
        "SELECT " + reportColumnText(4, false) + " as \"Part Name\", " + reportColumnText(11, false) +
        " as \"Part Width\" FROM " + CReportTableProvider::buildPartsListSource() +
        " WHERE [\"parts_list\"].project_id = 7 order by " + reportColumnText(4, false) + " ASC";
    // The sort repeats the column's expression instead of using its caption.
    EXPECT_EQ(provider.buildStatement({4, 11}, {{4, true}}, QString()), expected);
    // The brackets around the filter matter: without them an OR in the filter would let in rows of
    // other projects.
    EXPECT_TRUE(provider.buildStatement({4}, {}, "x = 1")
                    .contains(" WHERE (x = 1) and ([\"parts_list\"].project_id = 7)"));
    // Neither id has a column, and with nothing to select there is no statement.
    EXPECT_TRUE(provider.buildStatement({28, 100}, {}, QString()).isEmpty());

    const CReportTableProvider purchases(ReportProviderKind::PurchaseList);
    // The unknown sort id 500 is skipped. Selecting distinct sheet ids gives one row per material
    // however many sheets were written, and no project condition is added.
    EXPECT_EQ(
        purchases.buildStatement({102}, {{102, false}, {500, true}}, QString()),
        "SELECT material_material_name as \"Material name\" FROM (select distinct sheet_id from "
        "purchase_list) inner join material on material_id=sheet_id order by material_material_name DESC");
}

TEST_F(ReportProviderTest, WritesAttachAndPragmasAreRefused)
{
    // Gives the delete and the update a row to act on. The bytes are taken after this insert, so
    // they already include it.
    const int project = addProject("Kitchen");
    const QByteArray before = databaseBytes();
    const QString attached = getUserDataFolder() + "/attached.db3";
    for (const QString& sql :
         {QString("DELETE FROM project"), QString("UPDATE project SET project_project_name = 'x'"),
          QString("INSERT INTO project (project_project_name) VALUES ('y')"), QString("DROP TABLE project"),
          QString("CREATE TABLE t (a)"), QString("ATTACH DATABASE '%1' AS other").arg(attached),
          QString("PRAGMA user_version = 5"), QString("PRAGMA journal_mode = WAL"),
          QString("BEGIN IMMEDIATE"), QString("SELECT load_extension('x')")})
    {
        QSqlQuery query = runReadOnlyQuery(currentDatabase(), sql);
        EXPECT_FALSE(query.isActive()) << sql.toStdString();
        EXPECT_TRUE(query.lastError().isValid()) << sql.toStdString();
    }
    EXPECT_EQ(databaseBytes(), before);
    EXPECT_FALSE(QFile::exists(attached));
    // The guard goes with the statement: the connection writes again afterwards.
    EXPECT_GT(addProject("Garage"), project);
}

TEST_F(ReportProviderTest, RowsStayReadableAfterTheConnectionIsClosed)
{
    addProject("Kitchen");
    addProject("Garage");
    QSqlQuery query =
        runReadOnlyQuery(currentDatabase(), "SELECT project_project_name AS name FROM project ORDER BY 1");
    // The query is still active although its connection is closed, so its rows no longer depend on
    // the database.
    EXPECT_FALSE(currentDatabase()->isOpen());
    ASSERT_TRUE(query.isActive());
    // Qt's SQLite driver does not report a result size; the detached rows do, because they are
    // already complete.
    EXPECT_EQ(query.size(), 2);
    EXPECT_EQ(columnNames(query), QStringList({"name"}));
    EXPECT_EQ(rowTexts(query), (std::vector<QStringList>{{"Garage"}, {"Kitchen"}}));
    // rowTexts has moved past the last row, so this also shows that the query can go back and is
    // not limited to forward reading.
    EXPECT_TRUE(query.first());
    EXPECT_EQ(query.value(0).toString(), "Garage");
    EXPECT_TRUE(query.last());
    EXPECT_EQ(query.value("name").toString(), "Kitchen");
}

TEST_F(ReportProviderTest, ItemModelsShowTheDetachedRows)
{
    addProject("Kitchen");
    addProject("Garage");
    QSqlQueryModel model;
    // QSqlQueryModel reads rows by position, which the detached result has to support after the
    // connection is closed.
    model.setQuery(
        runReadOnlyQuery(currentDatabase(), "SELECT project_project_name AS name FROM project ORDER BY 1"));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "name");
    // The second row is read before the first, so the order of access must not matter.
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), "Kitchen");
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "Garage");
}

TEST_F(ReportProviderTest, AnOpenConnectionIsLeftOpen)
{
    IDatabase* db = currentDatabase();
    ASSERT_TRUE(db->open());
    // The connection is closed again only if the call itself had to open it; a caller that holds
    // it open can go on using it.
    EXPECT_TRUE(runReadOnlyQuery(db, "SELECT 1").isActive());
    EXPECT_TRUE(db->isOpen());
    db->close();
}

TEST_F(ReportProviderTest, WithoutADatabaseNothingRuns)
{
    // Closed first, so that the file is no longer in use when it is removed.
    currentDatabase()->close();
    ASSERT_TRUE(QFile::remove(getDatabaseFilePath()));
    const CReportTableProvider provider(ReportProviderKind::PartsList);
    QSqlQuery query = provider.executeSelect({4}, {}, QString());
    EXPECT_FALSE(query.isActive());
    // SQLite by default creates a missing file when it opens a database. The failed select must
    // not leave an empty database behind, nor show a message box.
    EXPECT_FALSE(QFile::exists(getDatabaseFilePath()));
    EXPECT_TRUE(boxes().empty());
}
