// The outline edit command on a board of a real model: records replayed in order and taken back in
// reverse, points and edges back under their keys, the board named by identifier, refused replays.
#include "ScriptedCommand.h"
#include "TestProject.h"

#include "../model/TestDatabase.h"

#include "commands/CChangeShapeCommand.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CHole.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace
{
// One outline point by value, so a saved outline stays as it was while the board changes. Equality
// is exact, with no tolerance.
struct PointState
{
    double x, y, t1x, t1y, t2x, t2y;
    bool h1, h2;
    bool operator==(const PointState& o) const
    {
        return x == o.x && y == o.y && t1x == o.t1x && t1y == o.t1y && t2x == o.t2x && t2y == o.t2y &&
               h1 == o.h1 && h2 == o.h2;
    }
};

// Lets a failed comparison print readable points, for example (30,250 t1 1:25,250 t2 1:35,250),
// where 1 means the tangent is present.
std::ostream& operator<<(std::ostream& out, const PointState& p)
{
    return out << "(" << p.x << "," << p.y << " t1 " << p.h1 << ":" << p.t1x << "," << p.t1y << " t2 " << p.h2
               << ":" << p.t2x << "," << p.t2y << ")";
}

// The outline in outline order; each edge must end where the next one starts.
std::vector<PointState> outlineOf(const CBoard& board)
{
    std::vector<PointState> result;
    const int count = board.CEdgeMixinCollection::getCount();
    // A closed outline has as many points as edges. EXPECT is used because the ASSERT macros can't
    // be used in a function that returns a value.
    EXPECT_EQ(board.CControlPointMixinCollection::getCount(), count);
    for (int i = 0; i < count; ++i)
    {
        const CEdge* edge = board.CEdgeMixinCollection::getEdgeInOrder(i);
        // The remainder closes the ring: with four edges, edge 3 is followed by (3 + 1) % 4 = 0.
        const CEdge* next = board.CEdgeMixinCollection::getEdgeInOrder((i + 1) % count);
        // Compares pointers, so neighbouring edges must share one point object; two points at the
        // same place are not enough.
        EXPECT_EQ(edge->getEndPoint(), next->getStartPoint()) << "edge " << i << " is not linked";
        const CControlPoint* p = edge->getStartPoint();
        result.push_back({p->getX(), p->getY(), p->getTangent1X(), p->getTangent1Y(), p->getTangent2X(),
                          p->getTangent2Y(), p->hasTangent1(), p->hasTangent2()});
    }
    return result;
}

ContourPointData stateOf(const CControlPoint* point)
{
    ContourPointData data;
    // The model holds doubles and the record floats. Whole numbers such as 19 and 250 survive the
    // conversion exactly, but 0.1 would not, and outlines are compared with ==.
    data.point = Ogre::Vector2(float(point->getX()), float(point->getY()));
    data.tangent1 = Ogre::Vector2(float(point->getTangent1X()), float(point->getTangent1Y()));
    data.tangent2 = Ogre::Vector2(float(point->getTangent2X()), float(point->getTangent2Y()));
    // Bit 1 stands for tangent 1 and bit 2 for tangent 2, so a point with only the second gives 2
    // and one with both gives 3.
    data.flags = (point->hasTangent1() ? 1 : 0) | (point->hasTangent2() ? 2 : 0);
    return data;
}

// Puts the tangents 5 to the left and right of the point at the same y. They are filled in even
// when flags is 0, so the flags alone say whether they count.
ContourPointData curvePoint(float x, float y, int flags)
{
    ContourPointData data;
    data.point = Ogre::Vector2(x, y);
    data.tangent1 = Ogre::Vector2(x - 5, y);
    data.tangent2 = Ogre::Vector2(x + 5, y);
    data.flags = flags;
    return data;
}

BoardActionData record(int action, int index)
{
    BoardActionData data;
    data.action = action;
    data.pointIndex = index;
    return data;
}

class ShapeCommandTest : public ::testing::Test
{
  protected:
    // Installs one assembly with two boards under keys 0 and 1. Board 0 is made current last, once
    // it exists, because run gives the command no board.
    void SetUp() override
    {
        controller->newModel();
        project = installTestProject(1, 2);
        assembly = project->CAssemblyMixinCollection::getById(0);
        board = assembly->CBoardMixinCollection::getById(0);
        other = assembly->CBoardMixinCollection::getById(1);
        makeCurrent(0);
    }
    void TearDown() override { controller->newModel(); }

    void makeCurrent(int boardKey)
    {
        controller->getModel()->setLevel(EditingLevel::BoardInAssembly);
        controller->getModel()->setCurrentItem(
            ItemIdentifier::makeTwoLevels(0, boardKey, ItemKind::BoardInAssembly));
    }
    // Looks the point up by its outline position on each call. After an insertion or deletion the
    // same index can give another point, so tests that follow one point keep its pointer or key.
    CControlPoint* point(int index) { return board->getEdgeStartPoint(index); }
    // The stored board matters only to a RestoreOutline record. False means the command was
    // refused.
    bool run(const std::vector<BoardActionData>& records, CBoard* stored = nullptr)
    {
        return controller->executeCommand(createChangeShapeCommand(records, stored), nullptr);
    }

    CController* controller = AnnouncementRecorder::controller();
    CProject* project = nullptr;
    CAssembly* assembly = nullptr;
    CBoard* board = nullptr;
    CBoard* other = nullptr;
};
} // namespace

TEST_F(ShapeCommandTest, ThreeRecordsReplayInOrderAndUndoRestoresTheOutlineExactly)
{
    // Edge 1 starts curved, so the inserted point must straighten both halves.
    point(1)->setHasTangent2(true);
    point(1)->setTangent2X(3.0);
    point(2)->setHasTangent1(true);
    point(2)->setTangent1Y(7.0);
    const std::vector<PointState> before = outlineOf(*board);

    // Position 2 lies on edge 1, between points 1 and 2. The new point takes index 2 and the old
    // point 2 moves on to 3.
    BoardActionData insert = record(BoardActionData::InsertPoint, 2);
    insert.pointData.point = Ogre::Vector2(19.0f, 250.0f);
    // These indices count in the outline before the insertion. They hold the tangents that the
    // split removes and that undo must give back.
    insert.neighboursBefore = {{1, stateOf(point(1))}, {2, stateOf(point(2))}};
    // Index 2 is the point just inserted: each record refers to the outline as the records before
    // it have left it.
    BoardActionData move = record(BoardActionData::MovePoint, 2);
    move.pointData.point = Ogre::Vector2(19.0f, 250.0f);
    move.newPointData = curvePoint(30.0f, 250.0f, 3);
    // Index 99 is far outside the outline, yet the run succeeds: a Refused record is passed over
    // but stays in the list, which still counts four actions at the end.
    BoardActionData refused = record(BoardActionData::Refused, 99);
    BoardActionData curve = record(BoardActionData::EdgeToCurve, 0);
    curve.neighboursBefore = {{0, stateOf(point(0))}};
    // An edge is curved by tangent 2 of its start and tangent 1 of its end, hence flags 2 for
    // point 0 and 1 for point 1. Only point 0 has a before state here, but undo must still give
    // back the whole outline.
    curve.neighboursAfter = {{0, curvePoint(0.0f, 0.0f, 2)}, {1, curvePoint(19.0f, 0.0f, 1)}};

    AnnouncementRecorder recorder;
    ASSERT_TRUE(run({insert, move, refused, curve}));
    std::vector<PointState> after = outlineOf(*board);
    // Stops here on a wrong size, because the checks below index up to element 3.
    ASSERT_EQ(after.size(), 5u);
    EXPECT_FALSE(after[1].h2) << "the point before the split edge loses tangent 2";
    EXPECT_FALSE(after[3].h1) << "the point after the split edge loses tangent 1";
    EXPECT_EQ(after[2], (PointState{30, 250, 25, 250, 35, 250, true, true}));
    EXPECT_TRUE(after[0].h2);
    EXPECT_TRUE(after[1].h1);
    // Keys belong to the objects and not to their positions. They are noted before the undo, so
    // that the redo can be seen to bring them back rather than hand out new ones.
    const int insertedKey = board->CEdgeMixinCollection::getKeyAt(2);
    const int insertedPointKey = point(2)->getCollectionKey();

    controller->Undo();
    EXPECT_EQ(outlineOf(*board), before);

    controller->Redo();
    EXPECT_EQ(outlineOf(*board), after);
    EXPECT_EQ(board->CEdgeMixinCollection::getKeyAt(2), insertedKey) << "redo reuses the keys";
    EXPECT_EQ(point(2)->getCollectionKey(), insertedPointKey);

    // One record object for every announcement: first alreadyShown, then the undo direction.
    ASSERT_EQ(recorder.sources(), (std::vector<int>{24, 24, 24}));
    auto* details = dynamic_cast<BoardActionDataDoUndo*>(recorder.entries[0].details);
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(recorder.entries[1].details, details);
    // Read after the redo, so the fields show what the last announcement left in the shared
    // record.
    EXPECT_TRUE(details->alreadyShown);
    EXPECT_FALSE(details->isUndo);
    EXPECT_EQ(details->actions.size(), 4u);
}

TEST_F(ShapeCommandTest, DeletingPointZeroOfFiveAndUndoingBringsPointAndEdgeBackUnderTheirKeys)
{
    // With four points, index 4 is the end of the outline, so the new point splits the closing
    // edge between point 3 and point 0.
    BoardActionData insert = record(BoardActionData::InsertPoint, 4);
    insert.pointData.point = Ogre::Vector2(0.0f, 250.0f);
    ASSERT_TRUE(run({insert}));
    point(0)->setHasTangent2(true);
    point(0)->setTangent2X(4.0);
    auto* hole = new CHole;
    hole->setName("Drill");
    // The hole hangs on edge 0, which the deletion takes out. A newly made edge in its place would
    // come back without it.
    board->CEdgeMixinCollection::getEdgeInOrder(0)->CHoleMixinCollection::add(hole, -1);
    const std::vector<PointState> before = outlineOf(*board);
    ASSERT_EQ(before.size(), 5u);
    const int edgeKey = board->CEdgeMixinCollection::getKeyAt(0);
    const int pointKey = point(0)->getCollectionKey();
    // Kept as a pointer, because this point moves from index 1 to index 0 when the first one goes.
    CControlPoint* oldFirst = point(1);

    BoardActionData deletion = record(BoardActionData::DeletePoint, 0);
    deletion.pointData = stateOf(point(0));
    // Both maps mean the same last point. It is index 4 among five points and index 3 among four,
    // because removing point 0 moves the others down by one.
    deletion.neighboursBefore = {{4, stateOf(point(4))}};
    deletion.neighboursAfter = {{3, curvePoint(0.0f, 250.0f, 0)}};
    ASSERT_TRUE(run({deletion}));
    ASSERT_EQ(board->CEdgeMixinCollection::getCount(), 4);
    EXPECT_EQ(point(0), oldFirst);
    // The last edge ended at the deleted point, so it has to be linked to the new first point to
    // keep the ring closed.
    EXPECT_EQ(board->CEdgeMixinCollection::getEdgeInOrder(3)->getEndPoint(), oldFirst)
        << "the last edge now ends at the old point 1";

    controller->Undo();
    EXPECT_EQ(outlineOf(*board), before);
    EXPECT_EQ(board->CEdgeMixinCollection::getKeyAt(0), edgeKey);
    EXPECT_EQ(point(0)->getCollectionKey(), pointKey);
    EXPECT_EQ(board->CEdgeMixinCollection::getEdgeInOrder(0)->CHoleMixinCollection::getCount(), 1)
        << "the edge comes back with its hole";
}

// The command used to work on whatever board was current when it ran.
TEST_F(ShapeCommandTest, UndoReachesTheEditedBoardAndRefusesAnOutlineThatNoLongerMatches)
{
    const std::vector<PointState> before = outlineOf(*board);
    const std::vector<PointState> otherBefore = outlineOf(*other);
    BoardActionData move = record(BoardActionData::MovePoint, 1);
    move.pointData = stateOf(point(1));
    move.newPointData = curvePoint(40.0f, 1.0f, 0);
    ASSERT_TRUE(run({move}));
    // Makes the other board current, so an undo that followed the current item would change the
    // wrong outline.
    makeCurrent(1);
    controller->Undo();
    EXPECT_EQ(outlineOf(*board), before);
    EXPECT_EQ(outlineOf(*other), otherBefore);

    // A point added behind the command's back: the redo stops there, changes nothing, announces nothing.
    controller->Redo();
    controller->Undo();
    // A point and an edge are added together, so the two counts still agree with each other but no
    // longer with the outline the command knows.
    board->CControlPointMixinCollection::add(new CControlPoint);
    board->CEdgeMixinCollection::append(new CEdge);
    AnnouncementRecorder recorder;
    controller->Redo();
    EXPECT_EQ(point(1)->getX(), before[1].x);
    EXPECT_TRUE(recorder.entries.empty());
    // The refused redo stays in the history and could be tried again once the outline fits.
    EXPECT_TRUE(controller->canRedo());

    // A record that does not fit the outline is refused before anything changes.
    BoardActionData far = record(BoardActionData::DeletePoint, 9);
    // The move alone would be accepted. The point must stay where it was because the whole list is
    // checked before the first record is applied.
    EXPECT_FALSE(run({move, far}));
    EXPECT_EQ(point(1)->getX(), before[1].x);

    // The board is gone: undo does nothing.
    makeCurrent(0);
    ASSERT_TRUE(run({move}));
    // Taking the board out of the collection doesn't free it, so the test takes it over and can
    // still read it after the undo.
    assembly->CBoardMixinCollection::remove(0);
    std::unique_ptr<CBoard> removed(board);
    controller->Undo();
    // The moved x is still there: the undo looks for the board by identifier, doesn't find it and
    // leaves the detached object alone.
    EXPECT_EQ(board->getEdgeStartPoint(1)->getX(), 40.0);
}

TEST_F(ShapeCommandTest, RestoringTheStoredOutlineAlternatesWithTheShownOne)
{
    const std::vector<PointState> before = outlineOf(*board);
    auto* stored = dynamic_cast<CBoard*>(board->clone(true, false));
    // Makes the stored outline differ from the shown one; two equal outlines would prove nothing.
    stored->getEdgeStartPoint(2)->setX(77.0);
    // Read before the board is handed to the command, after which the test no longer touches it.
    const std::vector<PointState> storedOutline = outlineOf(*stored);

    BoardActionData restore = record(BoardActionData::RestoreOutline, 0);
    ASSERT_TRUE(run({restore}, stored));
    EXPECT_EQ(outlineOf(*board), storedOutline);
    controller->Undo();
    EXPECT_EQ(outlineOf(*board), before);
    controller->Redo();
    EXPECT_EQ(outlineOf(*board), storedOutline);
    // Three exchanges of the outline must still leave the original keys, in order.
    EXPECT_EQ(board->CEdgeMixinCollection::getOutlineKeys(), (std::vector<int>{0, 1, 2, 3}));

    // Without a stored board the record is refused.
    EXPECT_FALSE(run({restore}));
    EXPECT_EQ(outlineOf(*board), storedOutline);
}

TEST_F(ShapeCommandTest, InscribedCircleTakesFourCurvePointsAndUndoGivesTheCornersBack)
{
    const std::vector<PointState> before = outlineOf(*board);
    BoardActionData circle = record(BoardActionData::InscribedCircle, 0);
    for (int i = 0; i < 4; ++i)
    {
        circle.neighboursBefore[i] = stateOf(point(i));
        // The flags are 0, but the check below expects both tangents on each point: this action
        // switches them on itself. Point 3 gets y = 2 * 3 = 6.
        circle.neighboursAfter[i] = curvePoint(float(i), float(2 * i), 0);
    }
    ASSERT_TRUE(run({circle}));
    for (const PointState& p : outlineOf(*board))
        EXPECT_TRUE(p.h1 && p.h2);
    EXPECT_EQ(outlineOf(*board)[3].y, 6.0);
    controller->Undo();
    EXPECT_EQ(outlineOf(*board), before);
}

namespace
{
// Runs the same setup on a model that is backed by a test database.
class ShapeCommandDatabaseTest : public ShapeCommandTest
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.isReady());
        // Must be set before the base SetUp, whose newModel call is what creates the model.
        controller->setModelFactory([this] { return new CModel(&database); });
        ShapeCommandTest::SetUp();
    }
    void TearDown() override
    {
        // Cleared before the base TearDown, so that its newModel call doesn't build one more model
        // on a database that goes away with this fixture.
        controller->setModelFactory(nullptr);
        ShapeCommandTest::TearDown();
    }
    int rows(const char* table)
    {
        QSqlQuery query = database.newQuery();
        // A table name can't be a bound SQL parameter, so it is put into the text. A query without
        // a row gives -1, which can't be taken for an empty table.
        query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
        return query.next() ? query.value(0).toInt() : -1;
    }

    TestDatabase database;
};
} // namespace

TEST_F(ShapeCommandDatabaseTest, DeletedStoredPointKeepsItsRowsUntilSaveAndUndoKeepsThem)
{
    // Saved first so that the points and edges have rows and ids above 0; an unsaved one has id 0.
    ASSERT_TRUE(controller->saveModel());
    const int points = rows("control_point");
    const int edges = rows("edge");
    const int pointId = point(0)->getDatabaseId();
    const int edgeId = board->CEdgeMixinCollection::getEdgeInOrder(0)->getDatabaseId();
    ASSERT_GT(pointId, 0);

    BoardActionData deletion = record(BoardActionData::DeletePoint, 0);
    deletion.pointData = stateOf(point(0));
    ASSERT_TRUE(run({deletion}));
    EXPECT_EQ(rows("control_point"), points) << "nothing is deleted before Save";
    controller->Undo();
    EXPECT_EQ(point(0)->getDatabaseId(), pointId) << "the stored point itself comes back";
    EXPECT_EQ(board->CEdgeMixinCollection::getEdgeInOrder(0)->getDatabaseId(), edgeId);
    // Saving after the undo must neither delete the rows of the restored point and edge nor add
    // second ones.
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(rows("control_point"), points);
    EXPECT_EQ(rows("edge"), edges);

    controller->Redo();
    // Only this save, with the deletion in force, removes the two rows.
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(rows("control_point"), points - 1);
    EXPECT_EQ(rows("edge"), edges - 1);
    // Undone after the rows went: back under the same keys as new rows.
    controller->Undo();
    // The old row is gone, so the old id must not be kept. With id 0 the next save inserts a new
    // row, and the count returns to its first value.
    EXPECT_EQ(point(0)->getDatabaseId(), 0);
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(rows("control_point"), points);
    EXPECT_EQ(outlineOf(*board).size(), 4u);
}
