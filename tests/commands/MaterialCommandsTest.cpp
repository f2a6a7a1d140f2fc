// Change-materials mode: entering, changing and leaving the plan, with the commit into the database.
#include "ObjectFixture.h"

#include "../model/TestDatabase.h"
#include "commands/CController.h"
#include "commands/CInsertMaterialsModeCommand.h"
#include "commands/ChangeMaterialsCommand.h"
#include "model/CMaterial.h"
#include "model/MaterialPreview.h"
#include "platform/UserMessages.h"

#include <QSqlQuery>

#include <QVariant>
#include <cmath>

#include <gtest/gtest.h>

using namespace objectfixture;

namespace
{
class MaterialCommandsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.isReady());
        controller->setModelFactory([this] { return new CModel(&database); });
        controller->newModel();
        f = install();
        side = board(0);
        shelf = board(1);
        side->setMaterialId(7);
        shelf->setMaterialId(8);
    }
    void TearDown() override
    {
        controller->setModelFactory(nullptr);
        controller->newModel();
    }
    IBoard* board(int index)
    {
        int key = -1;
        return f.cabinet->CBoardMixinCollection::getCollection().getAt(index, key);
    }
    // One plan entry for the boards, with a new material of that name.
    MaterialReplacementList plan(const std::string& name, std::vector<IBoard*> boards)
    {
        auto material = std::make_shared<CMaterial>();
        material->setName(name);
        material->setDatabaseId(7);
        MaterialReplacement key;
        key.serial = MaterialReplacement::nextSerial();
        key.groupName = "Cabinet";
        key.newMaterial = material;
        MaterialReplacementList list;
        list.emplace(key, std::move(boards));
        return list;
    }
    std::vector<std::string> plannedNames()
    {
        std::vector<std::string> names;
        for (const auto& entry : f.project->getMaterialReplacements())
            names.push_back(entry.first.newMaterial->getName());
        return names;
    }
    int materials(const QString& name)
    {
        QSqlQuery query = database.newQuery();
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM material WHERE material_material_name = ?"));
        query.addBindValue(name);
        return query.exec() && query.next() ? query.value(0).toInt() : -1;
    }
    bool run(ICommand* command) { return controller->executeCommand(command, nullptr); }

    TestDatabase database;
    CController* controller = dynamic_cast<CController*>(getController());
    Fixture f;
    IBoard* side = nullptr;
    IBoard* shelf = nullptr;
};

TEST_F(MaterialCommandsTest, EnteringChangingAndUndoingExchangeThePlan)
{
    ASSERT_TRUE(run(new CInsertMaterialsModeCommand(plan("Oak", {side}))));
    EXPECT_TRUE(f.project->isInsertMaterialsMode());
    EXPECT_EQ(plannedNames(), std::vector<std::string>{"Oak"});
    EXPECT_EQ(side->getMaterialId(), 7);

    // The same group again replaces its entry; another group is added.
    MaterialReplacementList second = plan("Walnut", {side});
    MaterialReplacementList third = plan("Birch", {shelf});
    second.insert(third.begin(), third.end());
    ASSERT_TRUE(run(new ChangeMaterialsCommand(second)));
    EXPECT_EQ(plannedNames(), (std::vector<std::string>{"Walnut", "Birch"}));
    controller->Undo();
    // The side's earlier entry comes back; the shelf had none, so its new entry stays.
    EXPECT_EQ(plannedNames(), (std::vector<std::string>{"Oak", "Birch"}));
    controller->Redo();
    EXPECT_EQ(plannedNames(), (std::vector<std::string>{"Walnut", "Birch"}));
    controller->Undo();
    controller->Undo();
    EXPECT_FALSE(f.project->isInsertMaterialsMode());
}

TEST_F(MaterialCommandsTest, LeavingWithCommitStoresOnceAndUndoPointsTheBoardsBack)
{
    ASSERT_TRUE(run(new CInsertMaterialsModeCommand(plan("Oak", {side, shelf}))));
    ASSERT_TRUE(run(new CInsertMaterialsModeCommand(false, true)));
    EXPECT_FALSE(f.project->isInsertMaterialsMode());
    EXPECT_EQ(materials(QStringLiteral("Oak")), 1);
    const int stored = side->getMaterialId();
    EXPECT_NE(stored, 7);
    EXPECT_EQ(shelf->getMaterialId(), stored);
    controller->Undo();
    EXPECT_TRUE(f.project->isInsertMaterialsMode());
    EXPECT_EQ(side->getMaterialId(), 7);
    EXPECT_EQ(shelf->getMaterialId(), 8);
    controller->Redo();
    EXPECT_EQ(materials(QStringLiteral("Oak")), 1);
    EXPECT_EQ(side->getMaterialId(), stored);
    EXPECT_FALSE(f.project->isInsertMaterialsMode());
}

TEST_F(MaterialCommandsTest, LeavingWithoutCommitStoresNothing)
{
    ASSERT_TRUE(run(new CInsertMaterialsModeCommand(plan("Oak", {side}))));
    ASSERT_TRUE(run(new CInsertMaterialsModeCommand(false, false)));
    EXPECT_FALSE(f.project->isInsertMaterialsMode());
    EXPECT_EQ(materials(QStringLiteral("Oak")), 0);
    EXPECT_EQ(side->getMaterialId(), 7);
}

TEST_F(MaterialCommandsTest, AFailedStoreStopsTheChangeAndSaysSo)
{
    std::vector<platform::MessageRequest> boxes;
    platform::ScopedMessagePresenter presenter(
        [&boxes](const platform::MessageRequest& request)
        {
            boxes.push_back(request);
            return platform::Ok;
        });
    MaterialReplacementList list = plan("Oak", {side});
    MaterialReplacementList refused = plan("Refused", {shelf});
    list.insert(refused.begin(), refused.end());
    ASSERT_TRUE(run(new CInsertMaterialsModeCommand(list)));
    {
        QSqlQuery query = database.newQuery();
        ASSERT_TRUE(query.exec(
            QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON material WHEN "
                           "NEW.material_material_name = 'Refused' BEGIN SELECT RAISE(ABORT, 'no'); END")));
    }
    CInsertMaterialsModeCommand leave(false, true);
    EXPECT_EQ(leave.execute(controller->getModel()), nullptr);
    EXPECT_TRUE(leave.hasFailed());
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(f.project->isInsertMaterialsMode());
    EXPECT_EQ(materials(QStringLiteral("Oak")), 0);
    EXPECT_EQ(side->getMaterialId(), 7);
    EXPECT_EQ(f.project->getMaterialReplacements().begin()->first.newMaterial->getDatabaseId(), 7);
}
} // namespace

TEST(MaterialPreview, TextureRotationFollowsThicknessAndGrain)
{
    const double quarter = 2.0 * std::atan(1.0);
    struct Case
    {
        ThicknessAxis thickness;
        BoardGrain grain;
        double rotation;
    };
    using T = ThicknessAxis;
    using G = BoardGrain;
    const Case cases[] = {{T::Flat, G::AlongHeight, 0.0},          {T::Flat, G::NoGrain, quarter},
                          {T::Flat, G::AlongWidth, quarter},       {T::Horizontal, G::AlongDepth, 0.0},
                          {T::Horizontal, G::AlongWidth, quarter}, {T::Horizontal, G::NoGrain, quarter},
                          {T::Vertical, G::AlongDepth, 0.0},       {T::Vertical, G::AlongHeight, quarter}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(materialpreview::textureRotation(c.thickness, c.grain), c.rotation)
            << kindValue(c.thickness) << " " << kindValue(c.grain);
}
