// Outline edits with their change records: revert and re-apply of record lists give back the
// outlines before and after, and refused edits are harmless.
#include "renderwindow/scene/BoardOutlineEdits.h"

#include "OuterContour.h"

#include <gtest/gtest.h>

namespace
{
// Copies the points by value, so a snapshot stays as it was while later edits change the outline.
std::vector<ShapePoint> pointsOf(const OuterContour& outline)
{
    std::vector<ShapePoint> points;
    for (const ShapePoint* p : outline.getControlPoints())
        points.push_back(*p);
    return points;
}

// The size check has to abort the helper, because the loop indexes b by the length of a.
void expectSamePoints(const std::vector<ShapePoint>& a, const std::vector<ShapePoint>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_TRUE(a[i].equals(b[i])) << "point " << i;
}

// The edits work on the outline given to their constructor, so outline must be declared first:
// members are constructed in declaration order and destroyed in reverse.
class BoardOutlineEditsTest : public ::testing::Test
{
  protected:
    void SetUp() override { outline.setRectangle(Ogre::Vector3(600.0f, 18.0f, 400.0f)); }
    OuterContour outline;
    BoardOutlineEdits edits{outline};
};
} // namespace

TEST_F(BoardOutlineEditsTest, InsertThenDeleteRevertsToTheStartAndReappliesToTheEnd)
{
    const std::vector<ShapePoint> start = pointsOf(outline);
    std::vector<BoardActionData> records;
    // Each make call changes the outline at once and returns the record of that change. The order
    // matters: index 4 exists only after the insertion has made five points out of four.
    records.push_back(edits.makeEdgeToCurveChange(1));
    records.push_back(edits.makeInsertPointChange(2, Ogre::Vector2(650.0f, 200.0f)));
    records.push_back(edits.makeDeleteChange(4));
    for (const BoardActionData& record : records)
        EXPECT_NE(record.action, BoardActionData::Refused);
    const std::vector<ShapePoint> end = pointsOf(outline);
    EXPECT_EQ(end.size(), 4u);

    // Both calls take the list in the order in which the edits were made; the caller does not
    // reverse it for the revert.
    edits.revertOutlineChanges(records);
    expectSamePoints(pointsOf(outline), start);
    edits.reapplyOutlineChanges(records);
    expectSamePoints(pointsOf(outline), end);
}

TEST_F(BoardOutlineEditsTest, InscribedCircleRevertsExactly)
{
    // An extra point in the middle of a straight side makes five points, so a revert that merely
    // rebuilt the rectangle would fail here.
    edits.makeInsertPointChange(1, Ogre::Vector2(300.0f, 0.0f));
    const std::vector<ShapePoint> before = pointsOf(outline);
    const BoardActionData circle = edits.makeInscribedShapeChange(false);
    ASSERT_EQ(circle.action, BoardActionData::InscribedCircle);
    edits.revertOutlineChanges({circle});
    expectSamePoints(pointsOf(outline), before);
}

TEST_F(BoardOutlineEditsTest, RefusedEditsChangeNothing)
{
    edits.makeDeleteChange(0); // four points: allowed, three left
    const std::vector<ShapePoint> three = pointsOf(outline);
    // A triangle is the smallest outline left by deletion, so this one is refused and the points
    // stay.
    const BoardActionData refused = edits.makeDeleteChange(0);
    EXPECT_EQ(refused.action, BoardActionData::Refused);
    expectSamePoints(pointsOf(outline), three);
    edits.revertOutlineChanges({refused});
    edits.reapplyOutlineChanges({refused});
    expectSamePoints(pointsOf(outline), three);
    // The edge is already straight, so there is nothing to convert.
    EXPECT_EQ(edits.makeEdgeToSegmentChange(0).action, BoardActionData::Refused);
    EXPECT_EQ(edits.makeCurrentOutlineRecord().action, BoardActionData::Refused);
}
