// The dimension drawing and line commands on a real model and database: keys kept through undo and
// redo, rows that change only when the project is saved, the view's drawing exchange.
#include "ScriptedCommand.h"
#include "TestProject.h"

#include "../model/TestDatabase.h"
#include "commands/CDeleteDimDrawingCommand.h"
#include "commands/CDeleteDimLineCommand.h"
#include "commands/CInsertDimDrawingCommand.h"
#include "commands/CInsertDimLineCommand.h"
#include "commands/CInsertDimModeCommand.h"
#include "commands/CUpdateDimDrawingCommand.h"
#include "commands/CUpdateDimLineCommand.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionLine.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace
{
class DimensionCommandsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.isReady());
        controller->setModelFactory([this] { return new CModel(&database); });
        controller->newModel();
        project = installTestProject(1, 1);
        project->makeIdentifier(&projectId);
    }
    void TearDown() override
    {
        controller->setExecutionBlocked(false);
        controller->setModelFactory(nullptr);
        controller->newModel();
    }

    int rows(const char* table)
    {
        QSqlQuery query = database.newQuery();
        query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
        return query.next() ? query.value(0).toInt() : -1;
    }

    // A named drawing of the project with lines at the given offsets, through the commands.
    int insertDrawing(const std::string& name, std::vector<double> offsets)
    {
        auto* insert = new CInsertDimDrawingCommand;
        insert->getDrawing()->setName(name);
        EXPECT_TRUE(controller->executeCommand(insert, nullptr));
        const int key = project->CDimensionDrawingMixinCollection::getCollection().getNextFreeKey() - 1;
        for (double offset : offsets)
        {
            auto* line = new CDimensionLine;
            line->setOffset(offset);
            auto* insertLine = new CInsertDimLineCommand;
            insertLine->setDrawingKey(key);
            insertLine->setLine(line);
            EXPECT_TRUE(controller->executeCommand(insertLine, nullptr));
        }
        return key;
    }

    CDimensionDrawing* drawing(int key) { return project->CDimensionDrawingMixinCollection::getById(key); }

    TestDatabase database;
    CController* controller = AnnouncementRecorder::controller();
    CProject* project = nullptr;
    ItemIdentifier projectId;
};
} // namespace

// The delete commands used to delete the rows at once, before Save and even when the command was then
// rejected; the rows now go with the next save, like those of every other entity.
TEST_F(DimensionCommandsTest, DeletingASavedDrawingChangesNoRowBeforeSaveAndUndoKeepsItsKeyAndRow)
{
    const int key = insertDrawing("Front", {10.0, 20.0});
    ASSERT_TRUE(controller->saveModel());
    const int databaseId = drawing(key)->getDatabaseId();
    ASSERT_GT(databaseId, 0);
    ASSERT_EQ(rows("dimension_drawing"), 1);
    ASSERT_EQ(rows("dimension_line"), 2);

    AnnouncementRecorder recorder;
    ASSERT_TRUE(controller->executeCommand(new CDeleteDimDrawingCommand(projectId, key), nullptr));
    EXPECT_EQ(drawing(key), nullptr);
    EXPECT_EQ(rows("dimension_drawing"), 1) << "nothing is deleted before Save";
    EXPECT_EQ(rows("dimension_line"), 2);
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(recorder.entries[0].source, 31);
    auto* record = dynamic_cast<DimLineActionDetails*>(recorder.entries[0].details);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->drawingKey, key);
    EXPECT_EQ(record->source, 31);

    controller->Undo();
    ASSERT_NE(drawing(key), nullptr) << "back under its own key";
    EXPECT_EQ(drawing(key)->getDatabaseId(), databaseId);
    EXPECT_EQ(drawing(key)->CDimensionLineMixinCollection::getCount(), 2);
    EXPECT_FALSE(project->CDimensionDrawingMixinCollection::isRemoved(key));
    EXPECT_EQ(recorder.entries.back().effectiveAction, ActionDetails::Inserted);
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(rows("dimension_drawing"), 1);
    EXPECT_EQ(rows("dimension_line"), 2);

    controller->Redo();
    EXPECT_EQ(rows("dimension_drawing"), 1);
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(rows("dimension_drawing"), 0);
    EXPECT_EQ(rows("dimension_line"), 0) << "the drawing's lines go with it";

    // Undone after the rows went: the drawing comes back under its key as new rows.
    controller->Undo();
    ASSERT_NE(drawing(key), nullptr);
    EXPECT_EQ(drawing(key)->getDatabaseId(), 0);
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(rows("dimension_drawing"), 1);
    EXPECT_EQ(rows("dimension_line"), 2);
}

TEST_F(DimensionCommandsTest, RejectedDeletionsLeaveModelAndRowsAlone)
{
    const int key = insertDrawing("Side", {5.0});
    ASSERT_TRUE(controller->saveModel());
    const int lineKey = drawing(key)->CDimensionLineMixinCollection::getCollection().items().begin()->first;

    controller->setExecutionBlocked(true);
    EXPECT_FALSE(controller->executeCommand(new CDeleteDimLineCommand(projectId, key, lineKey), nullptr));
    EXPECT_FALSE(controller->executeCommand(new CDeleteDimDrawingCommand(projectId, key), nullptr));
    controller->setExecutionBlocked(false);

    ASSERT_NE(drawing(key), nullptr);
    EXPECT_NE(drawing(key)->CDimensionLineMixinCollection::getById(lineKey), nullptr);
    EXPECT_EQ(project->CDimensionDrawingMixinCollection::getCollection().getRemovedCount(), 0);
    EXPECT_EQ(drawing(key)->CDimensionLineMixinCollection::getCollection().getRemovedCount(), 0);
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(rows("dimension_drawing"), 1);
    EXPECT_EQ(rows("dimension_line"), 1);
}

TEST_F(DimensionCommandsTest, DeletingALineAndUndoingKeepsItsKey)
{
    const int key = insertDrawing("Top", {1.0, 2.0});
    ASSERT_TRUE(controller->saveModel());
    int lineKey = -1;
    drawing(key)->CDimensionLineMixinCollection::getAt(1, lineKey);
    const int lineId = drawing(key)->CDimensionLineMixinCollection::getById(lineKey)->getDatabaseId();

    // The level's owner is filled in by the short constructor.
    auto* deletion = new CDeleteDimLineCommand(key, lineKey);
    EXPECT_EQ(deletion->getOwnerIdentifier(), projectId);
    EXPECT_EQ(deletion->getLine(), drawing(key)->CDimensionLineMixinCollection::getById(lineKey));
    ASSERT_TRUE(controller->executeCommand(deletion, nullptr));
    EXPECT_EQ(drawing(key)->CDimensionLineMixinCollection::getById(lineKey), nullptr);
    EXPECT_EQ(rows("dimension_line"), 2);

    controller->Undo();
    CDimensionLine* back = drawing(key)->CDimensionLineMixinCollection::getById(lineKey);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getDatabaseId(), lineId);
    EXPECT_DOUBLE_EQ(back->getOffset(), 2.0);

    controller->Redo();
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(rows("dimension_line"), 1);
}

TEST_F(DimensionCommandsTest, InsertsKeepTheirKeysThroughUndoAndRedo)
{
    const int first = insertDrawing("A", {});
    project->CDimensionDrawingMixinCollection::setCurrentId(first);
    const int key = insertDrawing("B", {3.0});
    EXPECT_EQ(project->CDimensionDrawingMixinCollection::getCurrentKey(), -1) << "no drawing is current";

    controller->Undo(); // the line
    EXPECT_EQ(drawing(key)->CDimensionLineMixinCollection::getCount(), 0);
    controller->Undo(); // the drawing
    EXPECT_EQ(drawing(key), nullptr);
    // Another element becomes the editing level's; redo still reaches the project.
    controller->getModel()->setLevel(EditingLevel::Assembly);
    controller->Redo();
    controller->Redo();
    ASSERT_NE(drawing(key), nullptr);
    EXPECT_EQ(drawing(key)->getName(), "B");
    ASSERT_EQ(drawing(key)->CDimensionLineMixinCollection::getCount(), 1);
    int lineKey = -1;
    drawing(key)->CDimensionLineMixinCollection::getAt(0, lineKey);
    EXPECT_EQ(lineKey, 0);
}

TEST_F(DimensionCommandsTest, RenameLineUpdateAndViewModeExchangeTheirValues)
{
    const int key = insertDrawing("Old", {4.0});
    CDimensionLine* line = drawing(key)->CDimensionLineMixinCollection::getById(0);
    project->CDimensionDrawingMixinCollection::setIdAt(2, 7);
    project->CDimensionDrawingMixinCollection::setFlagAt(2, 1);

    auto* rename = new CUpdateDimDrawingCommand;
    rename->setDrawingKey(key);
    rename->setName("New");
    auto* update = new CUpdateDimLineCommand;
    update->setDrawingKey(key);
    update->setLineKey(0);
    update->setOffset(9.0);
    update->setPlacement(2);
    auto* mode = new CInsertDimModeCommand;
    mode->setView(2);
    mode->setActiveDrawingKey(key);
    mode->setViewFlag(false);

    AnnouncementRecorder recorder;
    ASSERT_TRUE(controller->executeCommand(rename, nullptr));
    ASSERT_TRUE(controller->executeCommand(update, nullptr));
    ASSERT_TRUE(controller->executeCommand(mode, nullptr));
    EXPECT_EQ(drawing(key)->getName(), "New");
    EXPECT_DOUBLE_EQ(line->getOffset(), 9.0);
    EXPECT_EQ(line->getOrientation(), 2);
    EXPECT_EQ(project->CDimensionDrawingMixinCollection::getIdAt(2), key);
    EXPECT_EQ(project->CDimensionDrawingMixinCollection::getFlagAt(2), 0);
    EXPECT_EQ(drawing(key)->getViewNumber(), 2);
    EXPECT_EQ(recorder.sources(), (std::vector<int>{31, 32, 30}));

    controller->Undo();
    controller->Undo();
    controller->Undo();
    EXPECT_EQ(drawing(key)->getName(), "Old");
    EXPECT_DOUBLE_EQ(line->getOffset(), 4.0);
    EXPECT_EQ(line->getOrientation(), 0);
    EXPECT_EQ(project->CDimensionDrawingMixinCollection::getIdAt(2), 7);
    EXPECT_EQ(project->CDimensionDrawingMixinCollection::getFlagAt(2), 1);
    for (const auto& entry : recorder.entries)
        EXPECT_FALSE(entry.undone) << "these records are never marked undone";
}
