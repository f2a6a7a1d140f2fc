// The purchase list prepared from the open project: the optimisation's sheets in the table, parts that
// fit no sheet reported, and a table that cannot be written kept as it was.
#include "QueryRows.h"
#include "ReportDatabaseFixture.h"

#include "CutFixtures.h"
#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "commands/IController.h"
#include "cutting/run/CuttingLayoutResult.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "reporting/data/PurchaseListData.h"
#include "reporting/data/ReadOnlyQuery.h"

#include <QFile>

using namespace reporting;

namespace
{
class PurchaseListDataTest : public ReportDatabaseFixture
{
  protected:
    void SetUp() override
    {
        ReportDatabaseFixture::SetUp();
        auto* model = dynamic_cast<CModel*>(getController()->getModel());
        ASSERT_NE(model, nullptr);
        cutfixtures::addKitchenMaterials(*model);
        auto* project = new CProject;
        project->setUnits(0); // the kitchen's metric sheets
        project->setBladeWidth(4);
        project->setTrimWidth(10);
        auto* assembly = new CAssembly;
        assembly->setName("Carcass");
        // Birch sheets are 2440 x 1220: two of these squares on a sheet, so three take two sheets.
        for (const char* name : {"Top", "Bottom", "Shelf"})
            assembly->CBoardMixinCollection::add(cutfixtures::makeBoard(name, 10, 1000, 1000, 18));
        assembly->CBoardMixinCollection::add(cutfixtures::makeBoard("Back", 11, 600, 500, 8));
        assembly->CBoardMixinCollection::add(cutfixtures::makeBoard("Worktop", 10, 3000, 600, 18));
        project->CAssemblyMixinCollection::add(assembly);
        model->setProject(project);
    }

    std::vector<QStringList> table(const QString& columns)
    {
        QSqlQuery query = runReadOnlyQuery(currentDatabase(), "SELECT " + columns + " FROM purchase_list");
        return rowTexts(query);
    }
};
} // namespace

TEST_F(PurchaseListDataTest, TheOptimisedSheetsFillTheTable)
{
    ASSERT_TRUE(preparePurchaseListData(*getController()->getModel()));
    const std::vector<QStringList> expected = {{"10", "Birch"}, {"10", "Birch"}, {"11", "MDF"}};
    EXPECT_EQ(table("sheet_id, sheet_name"), expected);
    // The worktop is longer than any birch sheet.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].kind, platform::MessageKind::Warning);
    EXPECT_TRUE(boxes()[0].text.contains("1 part(s) fit on no sheet")) << boxes()[0].text.toStdString();
    EXPECT_TRUE(boxes()[0].text.contains("Worktop (Carcass)"));

    // A second run leaves only its own rows; without a project the table is empty.
    ASSERT_TRUE(preparePurchaseListData(*getController()->getModel()));
    EXPECT_EQ(table("sheet_id").size(), 3u);
    getController()->newModel();
    ASSERT_TRUE(preparePurchaseListData(*getController()->getModel()));
    EXPECT_TRUE(table("sheet_id").empty());
}

TEST_F(PurchaseListDataTest, ATableThatCannotBeWrittenIsKeptAndReported)
{
    ASSERT_TRUE(preparePurchaseListData(*getController()->getModel()));
    const auto before = table("*");
    // A view of the same name cannot be dropped as a table: the rewrite fails at once.
    IDatabase* db = currentDatabase();
    ASSERT_TRUE(db->open());
    {
        QSqlQuery query = db->newQuery();
        ASSERT_TRUE(query.exec("ALTER TABLE purchase_list RENAME TO purchase_list_rows"));
        ASSERT_TRUE(query.exec("CREATE VIEW purchase_list AS SELECT * FROM purchase_list_rows"));
    }
    db->close();
    const size_t boxesBefore = boxes().size();
    EXPECT_FALSE(preparePurchaseListData(*getController()->getModel()));
    ASSERT_EQ(boxes().size(), boxesBefore + 1);
    EXPECT_EQ(boxes().back().kind, platform::MessageKind::Critical);
    EXPECT_TRUE(boxes().back().text.startsWith("The purchase list could not be written: "));
    EXPECT_TRUE(boxes().back().text.endsWith("The previous purchase list is kept."));
    EXPECT_EQ(table("*"), before);
}

TEST(PurchaseListSheets, OneSheetPerResultEntryInOrder)
{
    CuttingLayoutResult result;
    result.appendSheet({}, {2440, 1220}, 1000, 10);
    result.appendSheet({}, {3000, 200}, 20, 13);
    const std::vector<PurchaseListSheet> sheets = purchaseListSheets(result);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[1].materialId, 13);
    EXPECT_EQ(sheets[1].length, 3000);
    EXPECT_EQ(sheets[1].width, 200);
    EXPECT_EQ(sheets[1].usedArea, 20);
}
