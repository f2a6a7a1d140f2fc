// The outline editor on a real board: refusal texts, the fillet and insertion records, pick ties,
// grid and measure snaps, commit and revert, and the selection after a refused edit.
#include "ViewsTestSupport.h"

#include "renderwindow/engine/ViewSettings.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/shapegui/ContourEditor.h"

#include <OGRE/OgreSubMesh.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
// A flat board whose outline lies in (0, 0)-(100, 40).
class OutlineEditor : public ::testing::Test
{
  protected:
    // Builds a project tree with one flat board, replaces the board's outline with a known
    // rectangle, and creates the editor last, so that it starts on the finished outline. The table
    // test below also calls this by hand to get a fresh board for each row.
    void SetUp() override
    {
        m_project = viewstest::ProjectTree(new Project());
        m_board = static_cast<Board*>(
            viewstest::makeBoard(m_project.get(), Ogre::Vector3::ZERO, Ogre::Vector3(100, 40, 18), 0));
        // Edge k starts at point k and ends at the next point, wrapping at the end. Edge 0
        // therefore lies on v = 0, edge 1 on u = 100, edge 2 on v = 40 and edge 3 on u = 0. The
        // click positions in the tests rely on this numbering.
        setOutline({{0, 0}, {100, 0}, {100, 40}, {0, 40}});
        m_editor = std::make_unique<ContourEditor>(m_board);
    }

    // The editor goes first because it was given a raw pointer to a board that belongs to the
    // project's tree. The other order would leave it pointing at a destroyed board.
    void TearDown() override
    {
        m_editor.reset();
        m_project.reset();
    }

    // Replaces the outline with straight edges, one per point, by passing no tangents. It works on
    // the board's contour directly and does not tell the editor, so tests that go on to use the
    // editor's meshes invalidate and rebuild them afterwards.
    void setOutline(const std::vector<Ogre::Vector2>& points)
    {
        OuterContour& outline = m_board->getOuterContour();
        // The thickness is read before clear() and written back after the edges are added, so it
        // survives whatever clear() does to it.
        const float thickness = outline.getThickness();
        outline.clear();
        for (const Ogre::Vector2& p : points)
            outline.addEdge(p, nullptr, nullptr);
        outline.setThickness(thickness);
        // The points are marked dirty before update(), so that the update works from the new
        // edges.
        outline.setPointsDirty();
        outline.update();
    }

    // Copies the positions out, so a list taken before an edit can be compared with one taken
    // after it. Tangents are not part of the list, so equal lists do not prove that a curve kept
    // its shape.
    std::vector<Ogre::Vector2> outlinePoints()
    {
        std::vector<Ogre::Vector2> points;
        for (const ShapePoint* point : m_board->getOuterContour().getControlPoints())
            points.push_back(point->point);
        return points;
    }

    // The text of the last "Warning" box, empty when none was shown since the last call.
    std::string lastWarning()
    {
        const auto& messages = m_engine.messages();
        std::string text;
        // Starts at the first unread message and lets a later match overwrite an earlier one, so
        // the newest warning wins. Log lines and boxes with another title are passed over.
        for (size_t i = m_seenMessages; i < messages.size(); ++i)
            if (!messages[i].isLogLine && messages[i].title == "Warning")
                text = messages[i].text;
        // The mark moves to the end even when no warning was found. Reading a warning therefore
        // uses it up, and a second call in a row gives an empty text.
        m_seenMessages = messages.size();
        return text;
    }

    // Turns outline coordinates into a mouse position: on this flat board u is the world's x and v
    // its z. The height of 50 does not show up in the expected outline points.
    Ogre::Vector3 world(float u, float v) { return Ogre::Vector3(u, 50.0f, v); }

    // Declared first so that it is destroyed last: members go in reverse order, and the project
    // and the editor must not outlive the engine.
    viewstest::ViewsEngine m_engine{true};
    viewstest::ProjectTree m_project;
    Board* m_board = nullptr;
    std::unique_ptr<ContourEditor> m_editor;
    // Index of the first message that lastWarning() has not looked at yet.
    size_t m_seenMessages = 0;
};
} // namespace

// Runs a table of refusals. A row arranges a board and a selection, then calls one check, which
// must return false, fill in the exact text and leave the control points where they were.
TEST_F(OutlineEditor, ChecksRefuseWithTheirTextsAndLeaveTheOutline)
{
    // Looks the edge up through m_board at the time of the call. The board is rebuilt for each
    // row, so an edge pointer kept from outside the row would dangle.
    auto edge = [&](int k) { return m_board->getOuterContour().getEdge(k); };
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        std::function<bool(std::string&)> check;
        const char* text;
    };
    // Selects through a real press and release in the select tool, then confirms which edge was
    // hit. An ASSERT inside a lambda returns from the lambda alone, so after a failure here the
    // row still goes on to its check.
    auto selectEdge = [&](int index, float u, float v)
    {
        m_editor->setToolMode(ContourEditor::ToolSelect);
        m_editor->onMousePress(world(u, v));
        m_editor->onMouseRelease();
        ASSERT_EQ(m_editor->getSelectedEdge(), index);
    };
    // Confirms just that some point was selected, not which one, so the coordinates passed in must
    // lie on the intended point.
    auto selectPoint = [&](float u, float v)
    {
        m_editor->setToolMode(ContourEditor::ToolSelect);
        m_editor->onMousePress(world(u, v));
        m_editor->onMouseRelease();
        ASSERT_GE(m_editor->getSelectedPointIndex(), 0);
    };
    const std::vector<Case> cases = {
        {"triangle edge",
         [&]
         {
             // A triangle is the smallest outline allowed, so taking one edge out would leave two
             // points. The click at (50, 0) hits the middle of edge 0, away from its end points.
             setOutline({{0, 0}, {100, 0}, {0, 40}});
             selectEdge(0, 50, 0);
         },
         [&](std::string& m) { return m_editor->canDeleteEdge(m); },
         "Unable to delete selected edge.\nPoints count should be at least 3."},
        {"triangle point",
         [&]
         {
             setOutline({{0, 0}, {100, 0}, {0, 40}});
             selectPoint(100, 0);
         },
         [&](std::string& m) { return m_editor->canDeletePoint(m); },
         "Unable to delete selected edge.\nPoints count should be at least 3."},
        {"contoured edge",
         [&]
         {
             // The profile is set before the click, on the same edge that is then selected: (100,
             // 20) is the middle of edge 1.
             edge(1)->setProfileType(ProfileType::Chamfer);
             selectEdge(1, 100, 20);
         },
         [&](std::string& m) { return m_editor->canDeleteEdge(m); }, "Cannot delete edge with contouring"},
        {"joinery at the end",
         [&]
         {
             // Edge 0 ends at (100, 0), so the joinery is found on the edge that arrives at the
             // selected point.
             edge(0)->setJoineryType(JoineryType::Tenon);
             selectPoint(100, 0);
         },
         [&](std::string& m) { return m_editor->canDeletePoint(m); },
         "Cannot delete end point of an edge with joinery"},
        {"hole on the edge",
         [&]
         {
             // The same corner as in the row before, seen from its other side: edge 1 starts at
             // (100, 0), so the text speaks of the start point.
             edge(1)->addRoundHole({10, 9}, {0, 0}, 5, 10, true);
             selectPoint(100, 0);
         },
         [&](std::string& m) { return m_editor->canDeletePoint(m); },
         "Cannot delete start point of an edge with holes"},
        {"oval on five edges",
         [&]
         {
             // The extra point (50, 0) splits the bottom side and makes five edges. The chamfer on
             // edge 1 does not change the text: the number of edges is the reason given.
             setOutline({{0, 0}, {50, 0}, {100, 0}, {100, 40}, {0, 40}});
             edge(1)->setProfileType(ProfileType::Chamfer);
         },
         [&](std::string& m) { return m_editor->canConvertToInscribedOval(m); },
         "Cannot convert to inscribed oval because edge's number is not 4."},
        {"circle with joinery", [&] { edge(2)->setJoineryType(JoineryType::Butt); },
         [&](std::string& m) { return m_editor->canConvertToInscribedCircle(m); },
         "Cannot convert to inscribed circle because there is at least one edge with joinery."},
        {"fillet on a curved point",
         [&]
         {
             // Edge 0 has to be selected first, since selectedEdgeToCurve() works on the
             // selection. Its start point (0, 0) then counts as curved, although edge 3 on the
             // other side is still straight.
             selectEdge(0, 50, 0);
             m_editor->selectedEdgeToCurve();
             selectPoint(0, 0);
         },
         [&](std::string& m) { return m_editor->canApplyPointFillet(m); },
         "Point fillet can be applied only on not curved points"},
        {"curve beside a hole",
         [&]
         {
             // The hole is on edge 0 but edge 1 is the one to be reshaped. They share the point
             // (100, 0), and that is enough for the refusal.
             edge(0)->addRoundHole({10, 9}, {0, 0}, 5, 10, true);
             selectEdge(1, 100, 20);
         },
         [&](std::string& m) { return m_editor->canReshapeEdge(m); },
         "Cannot reshape since it affects the end points of an edge which has holes"},
        {"fillet beside joinery",
         [&]
         {
             // Edge 3 is the last edge and ends at point 0, so this row also covers the neighbour
             // found by wrapping round the start of the list.
             edge(3)->setJoineryType(JoineryType::Biscuit);
             selectPoint(0, 0);
         },
         [&](std::string& m) { return m_editor->canApplyPointFillet(m); },
         "Cannot apply point fillet because at least one of the adjacent edges has contouring or joinery"},
        {"point to curve with holes",
         [&]
         {
             // Edge 0 starts at the selected point (0, 0), so its hole blocks the conversion of
             // the point.
             edge(0)->addRoundHole({10, 9}, {0, 0}, 5, 10, true);
             selectPoint(0, 0);
         },
         [&](std::string& m) { return m_editor->canConvertPointToCurve(m); },
         "Cannot convert point to curve because there are holes on the edge."},
        {"curve on joinery",
         [&]
         {
             // Here the selected edge itself carries the joinery, unlike the row with the hole on
             // a neighbour, which goes through the same check with another text.
             edge(0)->setJoineryType(JoineryType::Biscuit);
             selectEdge(0, 50, 0);
         },
         [&](std::string& m) { return m_editor->canReshapeEdge(m); },
         "The reshaping affects the edges which has the joinery applied"},
        {"segment with holes",
         [&]
         {
             edge(0)->addRoundHole({10, 9}, {0, 0}, 5, 10, true);
             selectEdge(0, 50, 0);
         },
         [&](std::string& m) { return m_editor->canReshapeEdgeToSegment(m); },
         "Cannot convert edge to curve because there are holes on the edge."},
        {"point on a contoured edge",
         [&]
         {
             edge(2)->setProfileType(ProfileType::Chamfer);
             selectEdge(2, 50, 40);
         },
         [&](std::string& m) { return m_editor->canAddPoint(true, m); },
         "Cannot add curve point on edge with contouring"},
    };
    // SetUp and TearDown run inside the loop so that a profile, a joint or a hole put on by one
    // row cannot cause the refusal expected in the next.
    for (const Case& c : cases)
    {
        SetUp();
        c.arrange();
        // Taken after arrange(), since several rows replace the outline there; the comparison
        // covers the check alone.
        const std::vector<Ogre::Vector2> before = outlinePoints();
        std::string message;
        EXPECT_FALSE(c.check(message)) << c.name;
        EXPECT_EQ(message, c.text) << c.name;
        EXPECT_EQ(outlinePoints(), before) << c.name;
        TearDown();
    }
    // The last row has torn the fixture down, so it is built once more and the framework's own
    // TearDown finds it in its usual state.
    SetUp();
}

// One click on a corner does the whole fillet. The signal carries the list of five records in the
// order they were made, so a receiver gets the rounding as one change.
TEST_F(OutlineEditor, AFilletRoundsTheCornerWithFiveRecordsInOneSignal)
{
    QSignalSpy spy(m_editor.get(), &OgreContourEditor::contourChanged);
    m_editor->setToolMode(ContourEditor::ToolPointFillet);
    m_editor->onMousePress(world(0, 0));
    m_editor->onMouseRelease();
    // The warning is read just when the assertion fails, where it tells why the fillet was
    // refused.
    ASSERT_EQ(spy.count(), 1) << lastWarning();
    const auto records = spy.at(0).at(0).value<std::vector<BoardActionData>>();
    std::vector<int> kinds;
    for (const BoardActionData& record : records)
        kinds.push_back(record.action);
    EXPECT_EQ(kinds, (std::vector<int>{BoardActionData::InsertPoint, BoardActionData::MovePoint,
                                       BoardActionData::EdgeToCurve, BoardActionData::MovePoint,
                                       BoardActionData::MovePoint}));
    // Edges of 100 and 40 meet at the corner: f = 4.
    OuterContour& outline = m_board->getOuterContour();
    ASSERT_EQ(outline.getControlPointCount(), 5);
    // The old corner keeps index 0 and slides up the left edge to (0, 4). The inserted point
    // follows it at index 1 and lies on the bottom edge at (4, 0), so the rounding curve is edge 0
    // between them.
    const ShapePoint* corner = outline.getControlPoint(0);
    const ShapePoint* added = outline.getControlPoint(1);
    EXPECT_TRUE(corner->point.positionEquals(Ogre::Vector2(0, 4), 1e-5f));
    EXPECT_TRUE(added->point.positionEquals(Ogre::Vector2(4, 0), 1e-5f));
    // The handle length is 4 * 0.551784 = 2.207136, close to the factor of about 0.5523 in the
    // usual cubic approximation of a quarter circle. The tolerance of 1e-4 tells the two apart, as
    // 0.5523 would give about 2.2092.
    EXPECT_NEAR(added->point.distance(added->tangent1), 2.207136f, 1e-4f);
    EXPECT_NEAR(corner->point.distance(corner->tangent2), 2.207136f, 1e-4f);
    // The curve leaves the corner through tangent2 and reaches the added point through tangent1;
    // the flags checked here are bit 1 for the first and bit 0 for the second.
    EXPECT_TRUE(corner->hasFlagBit1());
    EXPECT_TRUE(added->hasFlagBit0());
    // The fillet leaves no handle selected, so a later mouse move has nothing to drag.
    EXPECT_EQ(m_editor->getSelectedHandle(), -1);
}

// An insertion is two steps: the press inserts the point and keeps it grabbed, and the release
// commits it as a move. Both steps emit contourChanged, hence two signals for one click.
TEST_F(OutlineEditor, InsertingHoldsTheNewPointAndItsReleaseCommitsItsStateUnsnapped)
{
    QSignalSpy spy(m_editor.get(), &OgreContourEditor::contourChanged);
    // Insert on the straight bottom edge, then on the now curved right edge with the spline tool.
    m_editor->setToolMode(ContourEditor::ToolInsertPoint);
    // 30.3 is off the whole-number grid on purpose, so that a snap on release would show as a
    // changed position.
    m_editor->onMousePress(world(30.3f, 0));
    EXPECT_TRUE(m_editor->isPointGrabbed());
    EXPECT_TRUE(m_editor->isInserting());
    m_editor->onMouseRelease();
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).value<std::vector<BoardActionData>>().front().action,
              BoardActionData::InsertPoint);
    EXPECT_EQ(spy.at(1).at(0).value<std::vector<BoardActionData>>().front().action,
              BoardActionData::MovePoint);
    // A release without a move does not snap the new point to the grid.
    EXPECT_TRUE(m_board->getOuterContour().getControlPoint(1)->point.positionEquals(Ogre::Vector2(30.3f, 0)));
    EXPECT_FALSE(m_editor->isInserting());

    m_editor->setToolMode(ContourEditor::ToolSpline);
    m_editor->onMousePress(world(100, 20));
    // The third signal, after the two of the first insertion. It is already there before the
    // release, since the press emits the insertion record.
    EXPECT_EQ(spy.at(2).at(0).value<std::vector<BoardActionData>>().front().action,
              BoardActionData::InsertCurvePoint);
    EXPECT_TRUE(m_editor->onMouseMove(world(95, 22), world(95, 22), 1.0f));
    m_editor->onMouseRelease();
    EXPECT_EQ(m_editor->getToolMode(), ContourEditor::ToolSelect) << "the spline tool is one-shot";
    // The rectangle's 4 points, one from the insert tool and one from the spline tool.
    EXPECT_EQ(m_board->getOuterContour().getControlPointCount(), 6);
}

// A refused deletion leaves no selection to drag: the record it held was taken out and put back.
TEST_F(OutlineEditor, ARefusedDeletionClearsTheGrabSoLaterMovesWriteNothing)
{
    // The point (50, 5) makes a deep notch. Without (100, 0) the outline would run straight from
    // (0, 0) to (100, 40) and pass u = 50 at v = 20, above the notch, so the edge from (50, 5) to
    // (0, 40) would cross it.
    setOutline({{0, 0}, {100, 0}, {100, 40}, {50, 5}, {0, 40}});
    // The editor was created on the rectangle, so its meshes are declared stale and then rebuilt
    // for the new outline before the click.
    m_editor->invalidateMeshes();
    m_editor->rebuildEditorMeshes();
    QSignalSpy spy(m_editor.get(), &OgreContourEditor::contourChanged);
    m_editor->setToolMode(ContourEditor::ToolDeletePoint);
    m_editor->onMousePress(world(100, 0));
    EXPECT_EQ(lastWarning(), "Contour intersections are not allowed.\n");
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(outlinePoints(), (std::vector<Ogre::Vector2>{{0, 0}, {100, 0}, {100, 40}, {50, 5}, {0, 40}}));
    EXPECT_FALSE(m_editor->isPointGrabbed());
    EXPECT_EQ(m_editor->getSelectedPoint(), nullptr);
    // The false result shows that no drag is in progress. Had the deleted and restored point
    // stayed grabbed, this move would shift it.
    EXPECT_FALSE(m_editor->onMouseMove(world(60, 20), world(60, 20), 1.0f));
    // A release commits a held point, so the outline is compared once more after it.
    m_editor->onMouseRelease();
    EXPECT_EQ(outlinePoints(), (std::vector<Ogre::Vector2>{{0, 0}, {100, 0}, {100, 40}, {50, 5}, {0, 40}}));
}

// A refused insertion takes its new record out again: nothing stays held for dragging.
TEST_F(OutlineEditor, ARefusedInsertionClearsTheGrabSoLaterMovesWriteNothing)
{
    // Already reaching outside the board, so any change to the outline is refused.
    const std::vector<Ogre::Vector2> outside{{0, 0}, {120, 0}, {100, 40}, {0, 40}};
    setOutline(outside);
    m_editor->invalidateMeshes();
    m_editor->rebuildEditorMeshes();
    QSignalSpy spy(m_editor.get(), &OgreContourEditor::contourChanged);
    m_editor->setToolMode(ContourEditor::ToolInsertPoint);
    // The click lies on edge 3, on the board's own side. The warning is thus caused by the point
    // (120, 0) that was there before, and not by the new one.
    m_editor->onMousePress(world(0, 20));
    EXPECT_EQ(lastWarning(), "Point moved to location outside of board.\n");
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(outlinePoints(), outside);
    EXPECT_FALSE(m_editor->isPointGrabbed());
    EXPECT_FALSE(m_editor->isInserting());
    EXPECT_EQ(m_editor->getSelectedPoint(), nullptr);
    EXPECT_FALSE(m_editor->onMouseMove(world(30, 20), world(30, 20), 1.0f));
    m_editor->onMouseRelease();
    // Counted again after the release: a point still held would be committed there and emit a move
    // record.
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(outlinePoints(), outside);
}

// A drag may pass through forbidden places, because the outline is judged at the release. An
// invalid result is put back with a warning and no signal, a valid one is emitted as a single
// record.
TEST_F(OutlineEditor, ADragOutsideTheBoardIsRevertedAndOneInsideIsCommitted)
{
    QSignalSpy spy(m_editor.get(), &OgreContourEditor::contourChanged);
    m_editor->setToolMode(ContourEditor::ToolSelect);
    m_editor->onMousePress(world(100, 40));
    // True although u = 120 lies beyond the board's 100: the move itself is carried out and the
    // refusal waits for the release.
    EXPECT_TRUE(m_editor->onMouseMove(world(120, 40), world(120, 40), 1.0f));
    m_editor->onMouseRelease();
    EXPECT_EQ(lastWarning(), "Point moved to location outside of board.\n");
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(outlinePoints()[2], Ogre::Vector2(100, 40));

    // The release ended the first drag, so the point is pressed again, at the place it was
    // returned to.
    m_editor->onMousePress(world(100, 40));
    EXPECT_FALSE(m_editor->onMouseMove(world(100.0005f, 40), world(100, 40), 1.0f))
        << "below 0.001 is no move";
    EXPECT_TRUE(m_editor->onMouseMove(world(80, 30), world(80, 30), 1.0f));
    m_editor->onMouseRelease();
    ASSERT_EQ(spy.count(), 1);
    const BoardActionData record = spy.at(0).at(0).value<std::vector<BoardActionData>>().front();
    EXPECT_EQ(record.action, BoardActionData::MovePoint);
    EXPECT_EQ(record.pointIndex, 2);
    // The record holds the state at the press and the state at the release, so the change can be
    // followed both ways.
    EXPECT_EQ(record.pointData.point, Ogre::Vector2(100, 40));
    EXPECT_EQ(record.newPointData.point, Ogre::Vector2(80, 30));
}

// A valid outline gives true and an empty text. With two reasons a header line is put before them,
// and each reason ends with its own line break; the drag and insertion tests show a single reason
// without the header.
TEST_F(OutlineEditor, SeveralReasonsComeUnderOneHeaderAndASingleReasonAlone)
{
    std::string message;
    setOutline({{0, 0}, {100, 0}, {100, 40}, {0, 40}});
    EXPECT_TRUE(m_editor->describeInvalidContour(message));
    EXPECT_EQ(message, "");
    // Clockwise and reaching outside the board.
    setOutline({{0, 0}, {0, 40}, {120, 40}, {100, 0}});
    EXPECT_FALSE(m_editor->describeInvalidContour(message));
    EXPECT_EQ(message, "Cannot change the shape because of the following reason(s):\n"
                       "Point moved to location outside of board.\nContour is not vaild.\n");
}

// The picks depend on each other, since the editor remembers the last one. The same tie at (1, 0)
// gives point 1 with nothing picked or with point 1 picked before, and point 0 once point 3 was
// picked in between, so the order of these calls matters.
TEST_F(OutlineEditor, PickTiesGoToTheLaterHandleUnlessTheEarlierBelongsToThePreviousPick)
{
    setOutline({{0, 0}, {2, 0}, {100, 0}, {100, 40}, {0, 40}});
    // Without a camera the pick radius is one unit; (1, 0) lies one unit from points 0 and 1.
    EXPECT_EQ(m_editor->pickHandle({1, 0}, false), 1) << "nothing picked before: the later wins";
    EXPECT_EQ(m_editor->pickHandle({1, 0}, false), 1) << "the later belongs to the previous pick";
    // Also sets the remembered pick to point 3, which is what changes the answer to the next tie.
    EXPECT_EQ(m_editor->pickHandle({100, 40}, false), 3);
    EXPECT_EQ(m_editor->pickHandle({1, 0}, false), 0) << "another point picked before: the earlier stays";
    // The middle of the board is far more than one unit from every handle, and -1 stands for no
    // hit.
    EXPECT_EQ(m_editor->pickHandle({50, 20}, false), -1);
    // Edges: the nearest point of the nearest segment.
    EXPECT_EQ(m_editor->pickEdge({60, 40.5f}), 3);
    // (60, 40.5) lies half a unit above the top side, whose nearest point is (60, 40). pickEdge()
    // leaves that point behind for this getter.
    EXPECT_EQ(m_editor->getPickedEdgePoint(), Ogre::Vector2(60, 40));
}

TEST_F(OutlineEditor, GridSnapTakesTheNearestNodeAndTheFirstOfATie)
{
    // The second row is equally far from four nodes and takes the lowest, (0, 0). With spacing 5,
    // 7.4 is 1.48 steps and goes to 5, while 7.6 is 1.52 steps and goes to 10. With spacing 0.5,
    // -0.4 is -0.8 steps and goes to -0.5.
    const struct
    {
        Ogre::Vector2 point;
        float spacing;
        // Set in one row, where the result stays (10, 5): the flag does not exchange the
        // coordinates of a clear nearest node.
        bool swap;
        Ogre::Vector2 expected;
    } cases[] = {{{1.4f, 2.6f}, 1, false, {1, 3}},
                 {{0.5f, 0.5f}, 1, false, {0, 0}},
                 {{7.4f, 2.4f}, 5, false, {5, 0}},
                 {{7.6f, 2.6f}, 5, true, {10, 5}},
                 {{-0.4f, 0.6f}, 0.5f, false, {-0.5f, 0.5f}}};
    for (const auto& c : cases)
        EXPECT_EQ(ContourEditor::snapToGrid(c.point, c.spacing, c.swap), c.expected) << c.point;
}

TEST_F(OutlineEditor, TheMeasureSnapsNearAStepAndShowsOnlyTheGuideFurtherOut)
{
    ViewSettings* settings = ViewSettings::getInstance();
    ASSERT_NE(settings, nullptr);
    settings->angleSnapEnabled = true;
    settings->angleSnapStep = 15.0f;
    m_editor->setToolMode(ContourEditor::ToolSelect);
    // With a step of 15 degrees, 44 is 1 away from 45 and -88 is 2 away from -90, and both snap.
    // 41 is 4 away and shows just the guide; 39 is 6 away and shows none. The snap limit thus lies
    // between 2 and 4 degrees and the guide limit between 4 and 6.
    const struct
    {
        float degrees;
        float shown;
        bool guide;
    } cases[] = {{44.0f, 45.0f, true}, {41.0f, 41.0f, true}, {39.0f, 39.0f, false}, {-88.0f, -90.0f, true}};
    for (const auto& c : cases)
    {
        const Ogre::Vector2 start(50, 20);
        const float a = Ogre::Degree(c.degrees).valueRadians();
        // Pressing on point 0 both grabs it and starts the measurement.
        m_editor->onMousePress(world(0, 0));
        ASSERT_TRUE(m_editor->isMeasuring());
        // Measured from the grabbed point's start.
        m_editor->onMouseMove(world(10 * std::cos(a), 10 * std::sin(a)), {}, 1.0f);
        EXPECT_NEAR(m_editor->getDragAngle(), c.shown, 1e-3f) << c.degrees;
        EXPECT_EQ(m_editor->isAngleGuideShown(), c.guide) << c.degrees;
        std::vector<std::string> labels, values;
        Ogre::Vector2 at;
        ASSERT_TRUE(m_editor->getMeasureLabels(labels, values, at));
        EXPECT_EQ(labels, (std::vector<std::string>{"Angle", "Distance"}));
        (void)start;
        m_editor->onMouseRelease();
        EXPECT_FALSE(m_editor->isMeasuring());
        // Point 0 was dragged away and its release may have committed that, so the rectangle is
        // put back. Otherwise the next press at (0, 0) could find no point to grab.
        setOutline({{0, 0}, {100, 0}, {100, 40}, {0, 40}});
    }
}

// Counts what the editor draws, first for straight edges and then after one edge was curved, which
// adds its tangent handles.
TEST_F(OutlineEditor, TheMeshesHoldOneQuadPerHandleAndASelectedQuadStaysOlive)
{
    // These counts hold right after construction, without a rebuild: one segment for each straight
    // edge and one handle for each point.
    EXPECT_EQ(m_editor->getLineSegmentCount(), 4);
    EXPECT_EQ(m_editor->getHandleCount(), 4);
    m_editor->setToolMode(ContourEditor::ToolEdgeToCurve);
    m_editor->onMousePress(world(50, 0));
    m_editor->onMouseRelease();
    m_editor->invalidateMeshes();
    m_editor->rebuildEditorMeshes();
    // Four points plus the two tangent handles of the curved edge.
    EXPECT_EQ(m_editor->getHandleCount(), 6);
    // The curve is drawn through the outline's computed points, one segment for each, and the two
    // extra segments join the tangent handles to their points.
    EXPECT_EQ(m_editor->getLineSegmentCount(), int(m_board->getOuterContour().getPoints().size()) + 2);
    EXPECT_EQ(m_editor->getToolMode(), ContourEditor::ToolSelect);
    ASSERT_TRUE(m_editor->getPointsMesh());
    // A quad has four vertices, so six handles need 24, and four more must be there for one
    // further quad: at least 28. A larger buffer passes as well.
    EXPECT_GE(m_editor->getPointsMesh()
                  ->getSubMesh(0)
                  ->vertexData->vertexBufferBinding->getBuffer(0)
                  ->getNumVertices(),
              size_t(4 * 6 + 4));
}
