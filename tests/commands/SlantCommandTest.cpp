// The slant command on a board of a real model: what execute writes into the slanting data and the
// outline, and an undo that gives the board back exactly, with and without earlier slanting data.
#include "ScriptedCommand.h"
#include "TestProject.h"

#include "../model/TestDatabase.h"
#include "commands/CSlantCommand.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CNonslantedControlPoint.h"
#include "model/CSlantingData.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <sstream>

namespace
{
void describePoint(std::ostringstream& out, const CControlPoint* p)
{
    out << "[" << p->getDatabaseId() << "#" << p->getCollectionKey() << " " << p->getX() << "," << p->getY()
        << " " << p->hasTangent1() << ":" << p->getTangent1X() << "," << p->getTangent1Y() << " "
        << p->hasTangent2() << ":" << p->getTangent2X() << "," << p->getTangent2Y() << "]";
}

// Every value of the board's outline and slanting data, ids and keys included.
std::string describe(CBoard& board)
{
    std::ostringstream out;
    out << "slanting id " << board.getSlantingDataId() << " outline";
    for (int i = 0; i < board.CEdgeMixinCollection::getCount(); ++i)
        describePoint(out, board.getEdgeStartPoint(i));
    const CSlantingData* s = board.getSlantingData();
    if (!s)
        return out.str() + " no slanting data";
    out << " slanting " << s->getDatabaseId() << " mode " << s->getModeFlags() << " values "
        << s->getParameterA() << "," << s->getParameterB() << " sizes " << s->getReferenceDimension0() << ","
        << s->getReferenceDimension1() << "," << s->getReferenceDimension2() << " box";
    for (int i = 0; i < 3; ++i)
        out << " " << s->getBoxMinimum()[i] << "/" << s->getBoxMaximum()[i];
    for (const auto& entry : s->CNonslantedControlPointMixinCollection::getCollection().items())
    {
        auto* point = dynamic_cast<const CNonslantedControlPoint*>(entry.second);
        out << " {" << entry.first << " " << point->getDatabaseId() << " index " << point->getIndex();
        describePoint(out, point->getControlPoint());
        out << "}";
    }
    return out.str();
}

ContourPointData point(float x, float y, int flags = 0)
{
    ContourPointData data;
    data.point = Ogre::Vector2(x, y);
    data.tangent1 = Ogre::Vector2(x - 1, y - 1);
    data.tangent2 = Ogre::Vector2(x + 1, y + 1);
    data.flags = flags;
    return data;
}

SlantingActionData slantOfFourPoints(float rise)
{
    SlantingActionData data;
    data.sizeAfter = Ogre::Vector3(500.0f, 700.0f, 19.0f);
    data.positionBefore = Ogre::Vector3(1.0f, 2.0f, 3.0f);
    data.unslantedPoints = {point(0, 0), point(10, 0), point(10, 20, 1), point(0, 20, 2)};
    data.slantedPoints = {point(0, 0), point(10 + rise, 0), point(10 + rise, 20, 3), point(0, 20)};
    data.slant = {1, true, true, false, rise, 2.5f, 9.0f};
    data.previousSlant = {0, false, false, false, 0.0f, 0.0f, 0.0f};
    data.slantBox = Ogre::AxisAlignedBox(0, 0, 0, 10 + rise, 20, 19);
    return data;
}

class SlantCommandTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.isReady());
        controller->setModelFactory([this] { return new CModel(&database); });
        controller->newModel();
        installTestProject(1, 1);
        board = controller->getModel()
                    ->getProject()
                    ->CAssemblyMixinCollection::getById(0)
                    ->CBoardMixinCollection::getById(0);
        board->setThicknessDirection(kindValue(ThicknessAxis::Flat));
        controller->getModel()->setLevel(EditingLevel::BoardInAssembly);
        controller->getModel()->setCurrentItem(
            ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly));
    }
    void TearDown() override
    {
        controller->setModelFactory(nullptr);
        controller->newModel();
    }
    int rows(const char* table)
    {
        QSqlQuery query = database.newQuery();
        query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
        return query.next() ? query.value(0).toInt() : -1;
    }

    TestDatabase database;
    CController* controller = AnnouncementRecorder::controller();
    CBoard* board = nullptr;
};
} // namespace

// Undo used to leave the new slanting data, non-slanted points and sizes on a board that had no slant.
TEST_F(SlantCommandTest, FirstSlantWritesTheSlantAndUndoGivesTheBoardBackFieldForField)
{
    const std::string before = describe(*board);
    AnnouncementRecorder recorder;
    ASSERT_TRUE(controller->executeCommand(createSlantCommand(slantOfFourPoints(4.0f)), nullptr));

    const CSlantingData* s = board->getSlantingData();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getSlantedEdgeCode(), 1);
    EXPECT_TRUE(s->getFlag3()) << "arc";
    EXPECT_FALSE(s->getFlag1()) << "trim edges is stored negated";
    EXPECT_FALSE(s->getFlag2());
    EXPECT_DOUBLE_EQ(s->getParameterA(), 4.0);
    EXPECT_DOUBLE_EQ(s->getParameterB(), 2.5);
    // Thickness direction 2: sizes (z, x, y) of the size after.
    EXPECT_DOUBLE_EQ(s->getReferenceDimension0(), 19.0);
    EXPECT_DOUBLE_EQ(s->getReferenceDimension1(), 500.0);
    EXPECT_DOUBLE_EQ(s->getReferenceDimension2(), 700.0);
    EXPECT_EQ(s->getBox().getMaximum(), Ogre::Vector3(14, 20, 19));
    ASSERT_EQ(s->CNonslantedControlPointMixinCollection::getCount(), 4);
    const CNonslantedControlPoint* third = s->CNonslantedControlPointMixinCollection::getAt(2, nullptr);
    EXPECT_EQ(third->getIndex(), 2);
    EXPECT_TRUE(third->getControlPoint()->hasTangent1());
    EXPECT_DOUBLE_EQ(third->getControlPoint()->getTangent1X(), 9.0);
    EXPECT_DOUBLE_EQ(board->getEdgeStartPoint(2)->getX(), 14.0);
    EXPECT_DOUBLE_EQ(board->getEdgeStartPoint(2)->getTangent2X(), 15.0);
    EXPECT_FALSE(board->getEdgeStartPoint(2)->hasTangent2()) << "the board's flags are not changed";
    ASSERT_EQ(recorder.entries.size(), 1u);
    auto* details = dynamic_cast<SlantingActionDataDoUndo*>(recorder.entries[0].details);
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->alreadyShown);

    controller->Undo();
    EXPECT_EQ(describe(*board), before);
    EXPECT_TRUE(details->isUndo);
    controller->Redo();
    EXPECT_NE(board->getSlantingData(), nullptr);
    controller->Undo();
    EXPECT_EQ(describe(*board), before);
}

TEST_F(SlantCommandTest, ReslantingASavedSlantChangesNoRowBeforeSaveAndUndoRestoresItsPointsAndRows)
{
    ASSERT_TRUE(controller->executeCommand(createSlantCommand(slantOfFourPoints(4.0f)), nullptr));
    ASSERT_TRUE(controller->saveModel());
    const std::string before = describe(*board);
    ASSERT_EQ(rows("nonslanted_control_point"), 4);

    SlantingActionData again = slantOfFourPoints(6.0f);
    again.unslantedPoints.pop_back();
    again.slant.trimEdges = false;
    again.previousSlant = slantOfFourPoints(4.0f).slant;
    ASSERT_TRUE(controller->executeCommand(createSlantCommand(again), nullptr));
    EXPECT_TRUE(board->getSlantingData()->getFlag1());
    EXPECT_EQ(board->getSlantingData()->CNonslantedControlPointMixinCollection::getCount(), 3);
    EXPECT_EQ(rows("nonslanted_control_point"), 4) << "nothing is deleted before Save";

    controller->Undo();
    EXPECT_EQ(describe(*board), before);
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(rows("nonslanted_control_point"), 4);
    EXPECT_EQ(rows("slanting_data"), 1);

    // Undoing the first slant after a save: the slanting data's rows go with the next save.
    controller->Undo();
    EXPECT_EQ(board->getSlantingData(), nullptr);
    EXPECT_EQ(board->getSlantingDataId(), 0);
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(rows("slanting_data"), 0);
    EXPECT_EQ(rows("nonslanted_control_point"), 0);
}

// The command used to act on whatever board was current when it ran.
TEST_F(SlantCommandTest, UndoReachesTheSlantedBoardAndRefusesAnOutlineOfAnotherPointCount)
{
    const std::string before = describe(*board);
    ASSERT_TRUE(controller->executeCommand(createSlantCommand(slantOfFourPoints(4.0f)), nullptr));
    controller->getModel()->setCurrentItem(ItemIdentifier());
    controller->Undo();
    EXPECT_EQ(describe(*board), before);

    controller->Redo();
    auto* extra = new CControlPoint;
    board->CControlPointMixinCollection::add(extra);
    auto* edge = new CEdge;
    edge->setStartPoint(extra);
    board->CEdgeMixinCollection::append(edge);
    const std::string slanted = describe(*board);
    controller->Undo();
    EXPECT_EQ(describe(*board), slanted) << "refused: nothing changed";

    // More slanted points than the outline has: refused.
    SlantingActionData tooMany = slantOfFourPoints(4.0f);
    tooMany.slantedPoints.resize(9);
    controller->getModel()->setCurrentItem(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly));
    EXPECT_FALSE(controller->executeCommand(createSlantCommand(tooMany), nullptr));
    EXPECT_EQ(describe(*board), slanted);
}
