// The purchase_list table written from optimised sheets, and the purchase-list report over it.
#include "QueryRows.h"
#include "ReportDatabaseFixture.h"

#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "commands/IController.h"
#include "model/IModel.h"
#include "reporting/data/PurchaseListTable.h"
#include "reporting/data/ReadOnlyQuery.h"
#include "reporting/data/purchase_list_report.h"

#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

using namespace reporting;

namespace
{
// SQLite calls this authorizer while it compiles a statement, once for each action the statement
// needs. The action code alone decides: any insert, whichever table it names, is denied and the
// statement fails to prepare, while every other action passes.
int refuseInserts(void*, int action, const char*, const char*, const char*, const char*)
{
    return action == SQLITE_INSERT ? SQLITE_DENY : SQLITE_OK;
}

// The two materials differ in type, currency and unit codes as well as in size and price, so a
// value taken from the wrong material or column shows up in the expected rows.
class PurchaseListTest : public ReportDatabaseFixture
{
  protected:
    void SetUp() override
    {
        // The base class has to run first: it puts the database file in place that addMaterial
        // writes to.
        ReportDatabaseFixture::SetUp();
        // Thickness 18, width 1220, length 2440; 45.5 a sheet, in euros.
        birch = addMaterial("Birch", 1, 18, 1220, 2440, 45.5, 3, 2);
        // Type 2 reads as "Boards ", currency 0 as "US$" and unit 1 as "Boards" in the report.
        oak = addMaterial("Oak", 2, 25, 200, 3000, 12, 0, 1);
        // Loaded only after both inserts, because the writer is handed the model and the model
        // reads its materials from the database here.
        loadMaterials();
    }

    bool write(const std::vector<PurchaseListSheet>& sheets, QString* error = nullptr)
    {
        return writePurchaseListTables(currentDatabase(), *getController()->getModel(), sheets, error);
    }

    std::vector<QStringList> table()
    {
        // The columns come in the table's own order, and the tests compare them by position, so
        // reordering the table's columns means changing the expected rows too.
        QSqlQuery query = runReadOnlyQuery(currentDatabase(), "SELECT * FROM purchase_list");
        return rowTexts(query);
    }

    // Ids given by the database in SetUp. They are compared as texts in the first column, never as
    // fixed numbers.
    int birch = 0;
    int oak = 0;
};
} // namespace

TEST_F(PurchaseListTest, OneRowPerSheetWithTheMaterialsValues)
{
    // The last value of a sheet is its used area. For the first, 1488400 of 2440 * 1220 = 2976800
    // gives 50 percent used and 50 left over; the second uses a quarter, giving 25 and 75; the
    // unused oak board gives 0 and 100.
    ASSERT_TRUE(write({{birch, 2440, 1220, 2440 * 1220 / 2.0},
                       {birch, 2440, 1220, 2440 * 1220 / 4.0},
                       {oak, 3000, 200, 0}}));
    const auto rows = table();
    const std::vector<QStringList> expected = {
        {QString::number(birch), "Timber Co", "Birch", "Sheet Goods", "1220", "2440", "18", "50", "50",
         "2440", "1220", "0"},
        {QString::number(birch), "Timber Co", "Birch", "Sheet Goods", "1220", "2440", "18", "25", "75",
         "2440", "1220", "0"},
        {QString::number(oak), "Timber Co", "Oak", "Boards", "200", "3000", "25", "0", "100", "3000", "200",
         "0"},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(PurchaseListTest, UnknownMaterialsAndEmptySheetsStillGiveARow)
{
    // No material has id 9999, so its material values are NULL, yet the percentages still follow
    // from the sheet: 2500 of 100 * 50 is 50. The birch sheet has no area to divide by and must
    // read as wholly unused.
    ASSERT_TRUE(write({{9999, 100, 50, 2500}, {birch, 0, 0, 0}}));
    const auto rows = table();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], QStringList({"9999", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "50",
                                    "50", "100", "50", "<null>"}));
    // Positions 7 and 8 hold the used and the left-over percentage.
    EXPECT_EQ(rows[1].mid(7, 2), QStringList({"0", "100"}));
}

TEST_F(PurchaseListTest, EachWriteReplacesThePreviousSheets)
{
    // Oak is in both lists, so a writer that appended would leave three rows after the second call
    // instead of one.
    ASSERT_TRUE(write({{birch, 2440, 1220, 1000}, {oak, 3000, 200, 10}}));
    ASSERT_TRUE(write({{oak, 3000, 200, 10}}));
    EXPECT_EQ(table().size(), 1u);
    // An empty list is a valid write too: it clears the rows of the previous one.
    ASSERT_TRUE(write({}));
    EXPECT_EQ(table().size(), 0u);
}

TEST_F(PurchaseListTest, AFailedWriteKeepsThePreviousTableAndSaysWhy)
{
    ASSERT_TRUE(write({{birch, 2440, 1220, 1000}, {oak, 3000, 200, 10}}));
    const auto before = table();
    // Held open, the connection is used as it is: refusing the inserts makes the write fail after the
    // table has been dropped and created again.
    IDatabase* db = currentDatabase();
    // An authorizer belongs to one SQLite connection, so the write has to run on the very
    // connection it is set on.
    ASSERT_TRUE(db->open());
    sqlite3* handle = nullptr;
    {
        // Qt hands out the native handle inside a QVariant. constData() points at the stored
        // sqlite3 pointer, not at the connection, hence the cast to a pointer to a pointer and the
        // dereference. The copied pointer is good only while the connection stays open.
        const QVariant value = db->newQuery().driver()->handle();
        handle = *static_cast<sqlite3* const*>(value.constData());
    }
    sqlite3_set_authorizer(handle, &refuseInserts, nullptr);
    QString error;
    EXPECT_FALSE(write({{oak, 3000, 200, 10}}, &error));
    // "not authorized" is SQLite's own wording for a denied action, so this shows that the
    // database's reason reaches the caller.
    EXPECT_TRUE(error.contains("not authorized")) << error.toStdString();
    // A null callback removes the authorizer, so the connection accepts inserts again.
    sqlite3_set_authorizer(handle, nullptr, nullptr);
    // Compared twice: here through the connection that failed, and once more after it is closed,
    // when only what was committed to the file can be read.
    EXPECT_EQ(table(), before);
    db->close();
    EXPECT_EQ(table(), before);
}

TEST_F(PurchaseListTest, ReportCountsSheetsAndCostsPerMaterial)
{
    // Cost goes by the number of sheets, not by the area used: two birch sheets cost 2 * 45.5 = 91
    // although one uses 1000 and the other 500.
    ASSERT_TRUE(write({{birch, 2440, 1220, 1000}, {oak, 3000, 200, 10}, {birch, 2440, 1220, 500}}));
    purchase_list_report report;
    QString error;
    QSqlQuery query = report.createDefaultQuery(error);
    ASSERT_TRUE(query.isActive()) << query.lastError().text().toStdString();
    EXPECT_EQ(columnNames(query),
              QStringList({"Material type", "Material name", "Thickness", "Width", "Length", "Supplier",
                           "Units", "Cost per unit", "Quantity", "Total cost", "Currency"}));
    const std::vector<QStringList> expected = {
        {"Sheet Goods ", "Birch", "18", "1220", "2440", "Timber Co", "Sheets", "45.5", "2", "91",
         QString(QChar(0x20AC))},
        {"Boards ", "Oak", "25", "200", "3000", "Timber Co", "Boards", "12", "1", "12", "US$"},
    };
    auto rows = rowTexts(query);
    // Sorted by material name, as the test does not rely on a row order from the default query.
    std::sort(rows.begin(), rows.end(),
              [](const QStringList& a, const QStringList& b) { return a[1] < b[1]; });
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(report.getTotalColumn(), "Total cost");
    EXPECT_EQ(report.getTotalLabel(), "Total project material cost: ");
    EXPECT_EQ(report.getName(), "Purchase list");
}

TEST_F(PurchaseListTest, ReportSortsAndFilters)
{
    ASSERT_TRUE(write({{birch, 2440, 1220, 1000}, {oak, 3000, 200, 10}, {birch, 2440, 1220, 500}}));
    purchase_list_report report;
    QString error;
    // The filter uses a column that is not selected. It tests the type and not the name: "Boards "
    // matches 'B%', while Birch drops out because its type is "Sheet Goods ".
    QSqlQuery query = report.createQuery({"Material name", "Quantity"}, {{"Quantity", false}},
                                         "\"Quantity\" >= 1 AND \"Material type\" LIKE 'B%'", error);
    EXPECT_EQ(rowTexts(query), (std::vector<QStringList>{{"Oak", "1"}}));
    // The false flag means descending, so Oak comes before Birch.
    query = report.createQuery({"Material name"}, {{"Material name", false}}, QString(), error);
    EXPECT_EQ(rowTexts(query), (std::vector<QStringList>{{"Oak"}, {"Birch"}}));
    EXPECT_TRUE(error.isEmpty());
}

// A cost is never read without its currency: the total cost chosen alone brings the currency along
// behind it, so that the preview can total each currency on its own.
TEST_F(PurchaseListTest, TheTotalCostComesWithItsCurrency)
{
    ASSERT_TRUE(write({{birch, 2440, 1220, 1000}, {oak, 3000, 200, 10}}));
    purchase_list_report report;
    QString error;
    QSqlQuery query =
        report.createQuery({"Material name", "Total cost"}, {{"Material name", true}}, QString(), error);
    EXPECT_EQ(columnNames(query), QStringList({"Material name", "Total cost", "Currency"}));
    EXPECT_EQ(rowTexts(query),
              (std::vector<QStringList>{{"Birch", "45.5", QString(QChar(0x20AC))}, {"Oak", "12", "US$"}}));
    // With the currency already chosen it is not added a second time and keeps the place the
    // caller gave it.
    query = report.createQuery({"Currency", "Total cost"}, {}, QString(), error);
    EXPECT_EQ(columnNames(query), QStringList({"Currency", "Total cost"}));
    // Without the total cost no currency is added.
    query = report.createQuery({"Material name"}, {}, QString(), error);
    EXPECT_EQ(columnNames(query), QStringList({"Material name"}));
}

TEST_F(PurchaseListTest, PartsListCaptionsFailInThePurchaseList)
{
    ASSERT_TRUE(write({{birch, 2440, 1220, 1000}}));
    purchase_list_report report;
    QString error;
    QSqlQuery query = report.createQuery({"Part Name"}, {}, QString(), error);
    // This failure is reported through the query's lastError(); the separate error text stays
    // empty.
    EXPECT_FALSE(query.isActive());
    EXPECT_TRUE(query.lastError().isValid());
    EXPECT_TRUE(error.isEmpty());
}

TEST_F(PurchaseListTest, WithoutTheTableTheReportFailsAndAnEmptyTableHasNoRows)
{
    purchase_list_report report;
    QString error;
    // Nothing has been written yet, so the statement has no purchase_list to read from.
    EXPECT_FALSE(report.createDefaultQuery(error).isActive());
    // Writing no sheets still creates the table. The query is then active without a row, which
    // callers can tell apart from the inactive query of a failure.
    ASSERT_TRUE(write({}));
    QSqlQuery query = report.createDefaultQuery(error);
    EXPECT_TRUE(query.isActive());
    EXPECT_FALSE(query.next());
}
