// The hole commands on a board of a real model: unique names of clones, keys kept through undo and
// redo, an update that leaves the hole its identity, and a deletion that takes its dimension lines.
#include "ScriptedCommand.h"
#include "TestProject.h"

#include "../model/TestDatabase.h"
#include "commands/CCloneHole.h"
#include "commands/CInsertHole.h"
#include "commands/CUpdateHole.h"
#include "commands/HoleCommands.h"
#include "commands/UniqueHoleName.h"
#include "helpers/CHoleInEdgeHelper.h"
#include "model/CContouring.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionLine.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CSurface.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace
{
class HoleCommandsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.isReady());
        controller->setModelFactory([this] { return new CModel(&database); });
        controller->newModel();
        project = installTestProject(1, 1);
        board = project->CAssemblyMixinCollection::getById(0)->CBoardMixinCollection::getById(0);
        edge = board->CEdgeMixinCollection::getEdgeInOrder(1);
        surface = board->CSurfaceMixinCollection::getAt(0, nullptr);
        edge->makeIdentifier(&edgeId);
    }
    void TearDown() override
    {
        controller->setModelFactory(nullptr);
        controller->newModel();
    }

    CHole* addHole(CHoleMixinCollection& face, const std::string& name)
    {
        auto* hole = new CHole;
        hole->setName(name);
        face.add(hole, -1);
        return hole;
    }
    AttributeIdentifier idOf(const CHole* hole)
    {
        AttributeIdentifier identifier;
        hole->makeIdentifier(&identifier);
        return identifier;
    }
    int rows(const char* table)
    {
        QSqlQuery query = database.newQuery();
        query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
        return query.next() ? query.value(0).toInt() : -1;
    }

    TestDatabase database;
    CController* controller = AnnouncementRecorder::controller();
    CProject* project = nullptr;
    CBoard* board = nullptr;
    CEdge* edge = nullptr;
    CSurface* surface = nullptr;
    FaceIdentifier edgeId;
};
} // namespace

TEST(UniqueHoleNameTest, NamesCompareWithoutBlanksTabsOrCase)
{
    EXPECT_TRUE(holeNamesEqual("Hole 1", "hole1"));
    EXPECT_TRUE(holeNamesEqual("HOLE\t1", "hole 1"));
    EXPECT_FALSE(holeNamesEqual("Hole 1", "Hole 2"));
}

TEST_F(HoleCommandsTest, UniqueNamesCountOnFromTheNameOrItsNumber)
{
    struct Case
    {
        std::vector<std::string> surfaceHoles;
        std::vector<std::string> edgeHoles;
        std::string wanted;
        std::string expected;
    };
    // "Hole7" used to become "Hol 8": the character before the digits was dropped with them.
    const std::vector<Case> cases = {
        {{"Drill"}, {"Drill_Cloned"}, "Drill_Cloned", "Drill_Cloned 2"},
        {{"Hole 7_Cloned"}, {}, "Hole 7_Cloned", "Hole 7_Cloned 2"},
        {{"Hole 7"}, {"Hole 8"}, "Hole 7", "Hole 9"},
        {{}, {"Hole7"}, "Hole7", "Hole 8"},
        {{"12"}, {}, "12", "13"},
        {{"12"}, {"13"}, "12", "14"},
        {{"hole1"}, {}, "Hole 1", "Hole 2"},
        {{}, {"HOLE\t1"}, "Hole 1", "Hole 2"},
        {{"Drill"}, {}, "Other", "Other"},
        // Names beyond ASCII fold as Qt folds them, against ASCII names too (the Kelvin sign is a k).
        {{"BOHRUNG \u00dc"}, {}, "Bohrung\u00fc", "Bohrung\u00fc 2"},
        {{"\u212a1"}, {}, "K 1", "K 2"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.wanted + " -> " + c.expected);
        surface->CHoleMixinCollection::getCollection().clear();
        edge->CHoleMixinCollection::getCollection().clear();
        for (const std::string& name : c.surfaceHoles)
            addHole(*surface, name);
        for (const std::string& name : c.edgeHoles)
            addHole(*edge, name);
        CHoleInEdgeHelper helper;
        EXPECT_EQ(makeUniqueHoleNameOnEdge(c.wanted, *board, &helper), c.expected);
    }
}

TEST_F(HoleCommandsTest, CloneTakesAUniqueNameAndItsKeyAgainOnRedo)
{
    CHole* drill = addHole(*edge, "Drill");
    drill->setRound(true);
    drill->setDiameter(8.0);
    const double position[3] = {1.0, 10.0, 0.0};
    drill->setPosition(position);
    addHole(*surface, "Drill_Cloned");

    // The spreadsheet's clone: beside the source, by 0.5 + the diameter.
    CCloneHole* clone = createCloneHoleCommandOffset(idOf(drill));
    EXPECT_DOUBLE_EQ(clone->getPosition()[1], 18.5);
    AnnouncementRecorder recorder;
    ASSERT_TRUE(controller->executeCommand(clone, nullptr));
    const int key = clone->getCloneId().path.back();
    CHole* copy = edge->CHoleMixinCollection::getById(key);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "Drill_Cloned 2");
    EXPECT_DOUBLE_EQ(copy->getPosition()[1], 18.5);
    EXPECT_EQ(recorder.entries.back().source, 26);
    EXPECT_EQ(recorder.entries.back().action, ActionDetails::Cloned);

    controller->Undo();
    EXPECT_EQ(edge->CHoleMixinCollection::getById(key), nullptr);
    EXPECT_EQ(recorder.entries.back().effectiveAction, ActionDetails::Removed);
    controller->Redo();
    ASSERT_NE(edge->CHoleMixinCollection::getById(key), nullptr);
    EXPECT_EQ(edge->CHoleMixinCollection::getById(key)->getName(), "Drill_Cloned 2");
}

TEST_F(HoleCommandsTest, InsertUndoRedoPutsAFreshHoleUnderTheSameKey)
{
    auto* hole = new CHole;
    hole->setName("Pin");
    CInsertHole* insert = createInsertHoleCommand(edgeId, hole);
    ASSERT_TRUE(controller->executeCommand(insert, nullptr));
    const int key = insert->getKey();
    ASSERT_NE(edge->CHoleMixinCollection::getById(key), nullptr);
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(rows("hole"), 1);

    controller->Undo();
    EXPECT_EQ(edge->CHoleMixinCollection::getById(key), nullptr);
    EXPECT_EQ(rows("hole"), 1) << "the row goes at the next save";
    controller->Redo();
    CHole* again = edge->CHoleMixinCollection::getById(key);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getDatabaseId(), 0);
    EXPECT_EQ(again->getName(), "Pin");
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(rows("hole"), 1);
}

// The update used to copy the database id, key and parent of the new-values hole into the model's.
TEST_F(HoleCommandsTest, UpdateAlternatesValuesAndProfileWhileTheHoleKeepsItsIdentity)
{
    CHole* hole = addHole(*edge, "Before");
    hole->setDiameter(5.0);
    auto* profile = new CContouring;
    profile->setParameters({1.0, 2.0, 3.0});
    hole->setContouring(profile);
    ASSERT_TRUE(controller->saveModel());
    const int databaseId = hole->getDatabaseId();
    const int key = hole->getCollectionKey();
    ASSERT_GT(databaseId, 0);

    for (bool keepsId : {false, true})
    {
        SCOPED_TRACE(keepsId ? "new values as a clone that keeps the id" : "new values as a new hole");
        auto* values = keepsId ? dynamic_cast<CHole*>(hole->clone(true, true)) : new CHole;
        values->setName("After");
        values->setDiameter(9.0);
        auto* newProfile = new CContouring;
        newProfile->setParameters({7.0, 0.0, 0.0});
        values->setContouring(newProfile);
        ASSERT_TRUE(controller->executeCommand(createUpdateHoleCommand(idOf(hole), values), nullptr));
        EXPECT_EQ(edge->CHoleMixinCollection::getById(key), hole);
        EXPECT_EQ(hole->getParent(), edge);
        EXPECT_EQ(hole->getDatabaseId(), databaseId);
        EXPECT_EQ(hole->getName(), "After");
        EXPECT_DOUBLE_EQ(hole->getDiameter(), 9.0);
        ASSERT_NE(hole->getContouring(), nullptr);
        EXPECT_EQ(hole->getContouring()->getParameters()[0], 7.0);

        controller->Undo();
        EXPECT_EQ(hole->getDatabaseId(), databaseId);
        EXPECT_EQ(hole->getCollectionKey(), key);
        EXPECT_EQ(hole->getName(), "Before");
        EXPECT_DOUBLE_EQ(hole->getDiameter(), 5.0);
        EXPECT_EQ(hole->getContouring()->getParameters()[0], 1.0);
        controller->Redo();
        ASSERT_TRUE(controller->saveModel());
        EXPECT_EQ(rows("hole"), 1);
        EXPECT_EQ(hole->getDatabaseId(), databaseId);
        controller->Undo();
    }
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(rows("hole"), 1);
    EXPECT_EQ(rows("contouring"), 1) << "replaced profiles leave no rows behind";
}

// The lines once went in an undo step of their own: a refused hole deletion lost them.
TEST_F(HoleCommandsTest, DeletingAMeasuredHoleTakesItsLinesInTheHolesOwnStep)
{
    CHole* hole = addHole(*edge, "Drill");
    const AttributeIdentifier holeId = idOf(hole);
    auto* drawing = new CDimensionDrawing;
    drawing->setName("Front");
    const int drawingKey = project->CDimensionDrawingMixinCollection::add(drawing);
    auto addLine = [&](const ItemIdentifier& first, const ItemIdentifier& second)
    {
        auto* line = new CDimensionLine;
        line->setFirstReference(first, 0);
        line->setSecondReference(second, 1);
        return drawing->CDimensionLineMixinCollection::add(line);
    };
    const ItemIdentifier boardId = ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly);
    const int toHole = addLine(boardId, holeId);
    const int holeToHole = addLine(holeId, holeId);
    const int toEdge = addLine(edgeId, boardId);

    const int historyBefore = controller->getHistorySize();
    AnnouncementRecorder recorder;
    deleteHole(holeId);
    EXPECT_EQ(controller->getHistorySize(), historyBefore + 1) << "the lines go in the hole's own step";
    EXPECT_EQ(edge->CHoleMixinCollection::getCount(), 0);
    EXPECT_EQ(drawing->CDimensionLineMixinCollection::getById(toHole), nullptr);
    EXPECT_EQ(drawing->CDimensionLineMixinCollection::getById(holeToHole), nullptr);
    EXPECT_NE(drawing->CDimensionLineMixinCollection::getById(toEdge), nullptr) << "lines of the edge stay";
    ASSERT_FALSE(recorder.entries.empty());
    EXPECT_EQ(recorder.entries.back().source, 26);
    EXPECT_EQ(recorder.entries.back().action, ActionDetails::Removed);

    controller->Undo();
    ASSERT_EQ(edge->CHoleMixinCollection::getCount(), 1);
    EXPECT_EQ(edge->CHoleMixinCollection::getAt(0, nullptr)->getName(), "Drill");
    EXPECT_NE(drawing->CDimensionLineMixinCollection::getById(toHole), nullptr);
    EXPECT_NE(drawing->CDimensionLineMixinCollection::getById(holeToHole), nullptr);
    EXPECT_EQ(drawingKey, 0);

    // A hole nobody measures: one entry only.
    const int historyNow = controller->getHistorySize();
    CHole* loose = addHole(*surface, "Loose");
    deleteHole(idOf(loose));
    EXPECT_EQ(controller->getHistorySize(), historyNow - 1 + 1) << "the redo tail goes, one entry comes";
}

// A deletion the controller refuses (here: execution blocked while a composite announces its undo)
// is undone whole: the hole and every line measuring it are back under their keys, nothing is recorded.
TEST_F(HoleCommandsTest, ARefusedDeletionKeepsTheHoleAndItsLines)
{
    CHole* hole = addHole(*edge, "Drill");
    const int holeKey = hole->getCollectionKey();
    const AttributeIdentifier holeId = idOf(hole);
    auto* drawing = new CDimensionDrawing;
    project->CDimensionDrawingMixinCollection::add(drawing);
    std::vector<int> lineKeys;
    for (const ItemIdentifier& other : {ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly),
                                        static_cast<const ItemIdentifier&>(holeId)})
    {
        auto* line = new CDimensionLine;
        line->setFirstReference(other, 0);
        line->setSecondReference(holeId, 1);
        lineKeys.push_back(drawing->CDimensionLineMixinCollection::add(line));
    }

    const int history = controller->getHistorySize();
    AnnouncementRecorder recorder;
    controller->setExecutionBlocked(true);
    deleteHole(holeId);
    EXPECT_TRUE(controller->isExecutionBlocked()) << "the refusal leaves the block as it was";
    controller->setExecutionBlocked(false);

    EXPECT_EQ(controller->getHistorySize(), history);
    EXPECT_TRUE(recorder.entries.empty());
    ASSERT_EQ(edge->CHoleMixinCollection::getCount(), 1);
    ASSERT_NE(edge->CHoleMixinCollection::getById(holeKey), nullptr);
    EXPECT_EQ(edge->CHoleMixinCollection::getById(holeKey)->getName(), "Drill");
    EXPECT_EQ(drawing->CDimensionLineMixinCollection::getCount(), 2);
    for (const int key : lineKeys)
    {
        const CDimensionLine* line = drawing->CDimensionLineMixinCollection::getById(key);
        ASSERT_NE(line, nullptr) << key;
        int point = 0;
        const std::unique_ptr<ItemIdentifier> second = line->getSecondReference(point);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->path, holeId.path) << "still measures the hole";
    }
}
