// Object commands through save and reload: what undo and redo leave in the database after a save in
// between, and that nothing is lost or stored twice.
#include "ObjectFixture.h"
#include "ScriptedCommand.h"

#include "../model/TestDatabase.h"
#include "commands/CCloneAndMirrorObjectCommand.h"
#include "commands/CCloneObjectCommand.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CMergeAssembliesCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CUpdateGraphicalOptionsCommand.h"
#include "model/CContouring.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CSurface.h"

#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

using namespace objectfixture;

namespace
{
class ObjectCommandsDatabaseTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.isReady());
        controller->setModelFactory([this] { return new CModel(&database); });
        controller->newModel();
        f = install();
        ASSERT_TRUE(controller->saveModel());
        projectId = f.project->getDatabaseId();
    }
    void TearDown() override
    {
        controller->setModelFactory(nullptr);
        controller->newModel();
    }

    bool run(ICommand* command) { return controller->executeCommand(command, nullptr); }
    // Saves, loads the project again into a new model and returns its first assembly (or null).
    CAssembly* saveAndReload(int assemblyKey = 0)
    {
        EXPECT_TRUE(controller->saveModel());
        controller->loadModel(0, projectId);
        CProject* project = controller->getModel()->getProject();
        return project ? project->CAssemblyMixinCollection::getById(assemblyKey) : nullptr;
    }
    int rows(const char* table)
    {
        QSqlQuery query = database.newQuery();
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))) || !query.next())
            return -1;
        return query.value(0).toInt();
    }
    template <class Mixin> static int countNamed(const Mixin& children, const std::string& name)
    {
        int count = 0;
        for (const auto& entry : children.getCollection().items())
            count += nameOf(entry.second) == name ? 1 : 0;
        return count;
    }

    TestDatabase database;
    CController* controller = AnnouncementRecorder::controller();
    Fixture f;
    int projectId = 0;
};
} // namespace

TEST_F(ObjectCommandsDatabaseTest, CloneSavedUndoneAndRedoneIsStoredOnce)
{
    const int boardRows = rows("board");
    ASSERT_TRUE(run(createCloneObjectCommand(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly),
                                             nullptr, QString(), 0, 0)));
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(rows("board"), boardRows + 1);
    controller->Undo();
    controller->Redo();
    CAssembly* cabinet = saveAndReload();
    ASSERT_NE(cabinet, nullptr);
    EXPECT_EQ(countNamed(static_cast<CBoardMixinCollection&>(*cabinet), "Side(clone1)"), 1);
    EXPECT_EQ(cabinet->CBoardMixinCollection::getCount(), 4);
    EXPECT_EQ(rows("board"), boardRows + 1);
}

TEST_F(ObjectCommandsDatabaseTest, MirroredCopySavedUndoneAndRedoneIsStoredOnce)
{
    const int doorRows = rows("door");
    const int boardRows = rows("board");
    ASSERT_TRUE(run(
        createCloneAndMirrorObjectCommand(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly))));
    ASSERT_TRUE(controller->saveModel());
    controller->Undo();
    controller->Redo();
    CAssembly* cabinet = saveAndReload();
    ASSERT_NE(cabinet, nullptr);
    EXPECT_EQ(cabinet->CDoorMixinCollection::getCount(), 2);
    EXPECT_EQ(countNamed(static_cast<CDoorMixinCollection&>(*cabinet), "Door0_1"), 1);
    EXPECT_EQ(rows("door"), doorRows + 1);
    EXPECT_EQ(rows("board"), boardRows + 2) << "the copy's Panel and Grip, once";
}

// The backup's rows were deleted by the save after the delete: the next save must write them anew.
TEST_F(ObjectCommandsDatabaseTest, DeletedBoardRestoredAfterASaveIsWrittenBackWithItsChildren)
{
    // Attributes below the board: a profile on its first edge and a hole in a surface.
    CBoard* side = f.cabinet->CBoardMixinCollection::getById(0);
    auto* profile = new CContouring;
    profile->setContourType(kindValue(eContouringType::Cove));
    side->CEdgeMixinCollection::getEdgeInOrder(0)->setContouring(profile);
    auto* hole = new CHole;
    hole->setName("Dowel");
    hole->setDiameter(8.0);
    side->CSurfaceMixinCollection::getAt(0, nullptr)->CHoleMixinCollection::add(hole, -1);
    ASSERT_TRUE(controller->saveModel());
    ASSERT_GT(side->getDatabaseId(), 0);
    const int edgeRows = rows("edge");
    const int holeRows = rows("hole");
    const int contouringRows = rows("contouring");
    ASSERT_TRUE(
        run(createDeleteObjectCommand(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly))));
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(rows("edge"), edgeRows - 4);
    EXPECT_EQ(rows("hole"), holeRows - 1);
    EXPECT_EQ(rows("contouring"), contouringRows - 1);
    controller->Undo();
    CAssembly* cabinet = saveAndReload();
    ASSERT_NE(cabinet, nullptr);
    CBoard* restored = cabinet->CBoardMixinCollection::getById(0);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->getName(), "Side");
    EXPECT_EQ(restored->CEdgeMixinCollection::getCount(), 4);
    EXPECT_EQ(restored->CSurfaceMixinCollection::getCollection().getCount(), 2);
    EXPECT_EQ(restored->CControlPointMixinCollection::getCount(), 4);
    const CContouring* restoredProfile = restored->CEdgeMixinCollection::getEdgeInOrder(0)->getContouring();
    ASSERT_NE(restoredProfile, nullptr);
    EXPECT_EQ(restoredProfile->contouringType(), eContouringType::Cove);
    CHole* restoredHole =
        restored->CSurfaceMixinCollection::getAt(0, nullptr)->CHoleMixinCollection::getAt(0, nullptr);
    ASSERT_NE(restoredHole, nullptr);
    EXPECT_EQ(restoredHole->getName(), "Dowel");
    EXPECT_EQ(rows("edge"), edgeRows);
    EXPECT_EQ(rows("hole"), holeRows);
    EXPECT_EQ(rows("contouring"), contouringRows);
}

TEST_F(ObjectCommandsDatabaseTest, DeletedDoorRestoredAfterASaveComesBackWithItsWholeTree)
{
    ASSERT_TRUE(
        run(createDeleteObjectCommand(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly))));
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(rows("door"), 0);
    controller->Undo();
    CAssembly* cabinet = saveAndReload();
    ASSERT_NE(cabinet, nullptr);
    CDoor* door = cabinet->CDoorMixinCollection::getById(0);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->CBoardMixinCollection::getById(0)->getName(), "Panel");
    CHardware* handle = door->CHardwareMixinCollection::getById(0);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->CBoardMixinCollection::getById(0)->getName(), "Grip");
}

TEST_F(ObjectCommandsDatabaseTest, DeleteUndoneBeforeTheSaveKeepsTheRecords)
{
    CBoard* side = f.cabinet->CBoardMixinCollection::getById(0);
    const int storedId = side->getDatabaseId();
    const int boardRows = rows("board");
    ASSERT_TRUE(
        run(createDeleteObjectCommand(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly))));
    controller->Undo();
    EXPECT_FALSE(f.cabinet->CBoardMixinCollection::isRemoved(0));
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(f.cabinet->CBoardMixinCollection::getById(0)->getDatabaseId(), storedId);
    EXPECT_EQ(rows("board"), boardRows);
}

// Redo puts the restored backup into the removed map; a save there must not free what the command
// puts back on the next undo.
TEST_F(ObjectCommandsDatabaseTest, DeleteRedoneAndSavedCanStillBeUndone)
{
    const int boardRows = rows("board");
    ASSERT_TRUE(
        run(createDeleteObjectCommand(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DrawerInAssembly))));
    controller->Undo();
    controller->Redo();
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(rows("drawer"), 0);
    EXPECT_EQ(rows("board"), boardRows - 2) << "Front and Rail deleted";
    controller->Undo();
    CAssembly* cabinet = saveAndReload();
    ASSERT_NE(cabinet, nullptr);
    CDrawer* drawer = cabinet->CDrawerMixinCollection::getById(0);
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->CHardwareMixinCollection::getById(0)->CBoardMixinCollection::getCount(), 1);
    EXPECT_EQ(rows("board"), boardRows);
}

TEST_F(ObjectCommandsDatabaseTest, InsertSavedAndUndoneIsDeletedByTheNextSave)
{
    const int boardRows = rows("board");
    ASSERT_TRUE(run(createInsertObjectCommands<ItemKind::BoardInAssembly>("Shelf", nullptr)));
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(rows("board"), boardRows + 1);
    controller->Undo();
    EXPECT_TRUE(f.cabinet->CBoardMixinCollection::isRemoved(3));
    CAssembly* cabinet = saveAndReload();
    ASSERT_NE(cabinet, nullptr);
    EXPECT_EQ(countNamed(static_cast<CBoardMixinCollection&>(*cabinet), "Shelf"), 0);
    EXPECT_EQ(rows("board"), boardRows);
}

TEST_F(ObjectCommandsDatabaseTest, MergedAssemblyIsStoredAsNewRecordsAndUndoBringsBothBack)
{
    f.spare->addChild(make<CBoard>("Side", {10, 0, 0}, {19, 700, 500}), -1);
    ASSERT_TRUE(controller->saveModel());
    const int boardRows = rows("board");
    ASSERT_TRUE(run(createMergeAssembliesCommand(ItemIdentifier::makeOneLevel(0, ItemKind::Assembly),
                                                 ItemIdentifier::makeOneLevel(1, ItemKind::Assembly))));
    CAssembly* merged = saveAndReload(0);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(rows("assembly"), 1);
    EXPECT_EQ(rows("board"), boardRows);
    EXPECT_EQ(countNamed(static_cast<CBoardMixinCollection&>(*merged), "Side_1"), 1);

    // The history went with the reload; undo in a session that did not save in between.
    controller->newModel();
    f = install();
    ASSERT_TRUE(controller->saveModel());
    projectId = f.project->getDatabaseId();
    ASSERT_TRUE(run(createMergeAssembliesCommand(ItemIdentifier::makeOneLevel(0, ItemKind::Assembly),
                                                 ItemIdentifier::makeOneLevel(1, ItemKind::Assembly))));
    ASSERT_TRUE(controller->saveModel());
    controller->Undo();
    CAssembly* cabinet = saveAndReload(0);
    ASSERT_NE(cabinet, nullptr);
    EXPECT_EQ(cabinet->getName(), "Cabinet");
    EXPECT_EQ(cabinet->CDoorMixinCollection::getCount(), 1);
    EXPECT_EQ(controller->getModel()->getProject()->CAssemblyMixinCollection::getCount(), 2);
}

// The model holds its graphical option once a project is loaded.
TEST_F(ObjectCommandsDatabaseTest, ExplosionDistanceIsSetAndTakenBackInTheModelAndTheViews)
{
    controller->loadModel(0, projectId);
    FloatSetting* option = controller->getModel()->getGraphicalOptions();
    ASSERT_NE(option, nullptr);
    ASSERT_EQ(*option, 5.0f);
    std::vector<float> views;
    CUpdateGraphicalOptionsCommand::installExplosionDistanceSink([&views](float value)
                                                                 { views.push_back(value); });
    AnnouncementRecorder recorder;
    ASSERT_TRUE(controller->executeCommand(createUpdateGraphicalOptionsCommand(FloatSetting(8.0f)), nullptr));
    EXPECT_EQ(*option, 8.0f);
    controller->Undo();
    EXPECT_EQ(*option, 5.0f);
    controller->Redo();
    EXPECT_EQ(*option, 8.0f);
    CUpdateGraphicalOptionsCommand::installExplosionDistanceSink(nullptr);
    EXPECT_EQ(views, (std::vector<float>{8.0f, 5.0f, 8.0f}));
    ASSERT_EQ(recorder.entries.size(), 3u);
    EXPECT_EQ(recorder.sources(), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(recorder.entries[0].details, nullptr);
}
