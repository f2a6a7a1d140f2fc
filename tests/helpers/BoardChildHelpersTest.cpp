// The edges and surfaces of a board: edges go into the outline order at a position, a board keeps
// its two surfaces, and neither has names or notes.
#include "helpers/CEdgeInBoardHelper.h"
#include "helpers/CSurfaceInBoardHelper.h"

#include "model/CEdge.h"
#include "model/CSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
std::vector<CEdge*> edgesInOrder(CEdgeInBoardHelper& helper, CBoard* board)
{
    std::vector<CEdge*> edges;
    for (int i = 0; i < helper.getChildCount(board); ++i)
    {
        int key = -1;
        edges.push_back(helper.getChildAt(board, i, &key));
        // A missing child leaves the key at -1, so comparing with -2 makes a null edge in the
        // order fail here.
        EXPECT_EQ(key, edges.back() ? edges.back()->getCollectionKey() : -2);
    }
    return edges;
}
} // namespace

TEST(EdgeInBoardHelper, InsertPlacesTheEdgeAtAnOutlinePositionUnderTheNextFreeKey)
{
    CBoard board;
    CEdgeInBoardHelper helper;
    ASSERT_EQ(helper.getChildCount(&board), 4);
    const std::vector<CEdge*> before = edgesInOrder(helper, &board);

    CEdge* first = helper.createChild();
    // The 0 is the outline position, while the returned 4 is the new key: a new board has four
    // edges and 4 is its next free key.
    EXPECT_EQ(helper.insertChild(&board, first, 0), 4);
    EXPECT_EQ(first->getParent(), &board);
    std::vector<CEdge*> expected{first, before[0], before[1], before[2], before[3]};
    EXPECT_EQ(edgesInOrder(helper, &board), expected);

    // The number is a position, not a key: the key is the next free one whatever is passed.
    CEdge* third = helper.createChild();
    EXPECT_EQ(helper.insertChild(&board, third, 2), 5);
    // The expected list gets the same insertion: position 2 lies between before[0] and before[1],
    // because first already stands at the front.
    expected.insert(expected.begin() + 2, third);
    EXPECT_EQ(edgesInOrder(helper, &board), expected);
    EXPECT_EQ(helper.getChildById(&board, 5), third);
    int key = -1;
    // The edge inserted last is the current one.
    EXPECT_EQ(helper.getCurrentChild(&board, &key), third);
    EXPECT_EQ(key, 5);

    // Removing takes the edge out of the order as well.
    helper.removeChild(&board, 4);
    // Removing does not delete the edge. It has no database id and nothing else holds it, so the
    // test takes it over and frees it.
    std::unique_ptr<CEdge> released(first);
    expected.erase(expected.begin());
    EXPECT_EQ(edgesInOrder(helper, &board), expected);
    // Four edges plus two less one leave positions 0 to 4, so 5 is past the end and gives null
    // with key -1.
    EXPECT_EQ(helper.getChildAt(&board, 5, &key), nullptr);
    EXPECT_EQ(key, -1);
}

TEST(EdgeInBoardHelper, StoredEdgeWaitsInTheRemovedMapUntilForgotten)
{
    CBoard board;
    CEdgeInBoardHelper helper;
    int key = -1;
    CEdge* edge = helper.getChildAt(&board, 1, &key);
    // The database id marks the edge as stored. Such an edge is remembered as removed until
    // forgetRemovedChild drops the record.
    edge->setDatabaseId(31);
    helper.removeChild(&board, key);
    // Going through the base class picks the edge collection's own isRemoved, not the helper's
    // isChildRemoved, which answers true for any key.
    CEdgeMixinCollection* edges = &board;
    EXPECT_TRUE(edges->isRemoved(key));
    helper.forgetRemovedChild(&board, key);
    EXPECT_FALSE(edges->isRemoved(key));
    // Forgetting drops the record but does not delete the edge, so the test frees it.
    std::unique_ptr<CEdge> released(edge);
    EXPECT_EQ(helper.getChildCount(&board), 3);
}

TEST(SurfaceInBoardHelper, ABoardKeepsItsTwoSurfaces)
{
    CBoard board;
    CSurfaceInBoardHelper helper;
    ASSERT_EQ(helper.getChildCount(&board), 2);
    int firstKey = -1;
    int secondKey = -1;
    CSurface* first = helper.getChildAt(&board, 0, &firstKey);
    CSurface* second = helper.getChildAt(&board, 1, &secondKey);
    ASSERT_TRUE(first && second);
    EXPECT_LT(firstKey, secondKey);
    EXPECT_EQ(helper.getChildById(&board, secondKey), second);

    std::unique_ptr<CSurface> extra(helper.createChild());
    helper.insertChild(&board, extra.get(), -1);
    // The insert is ignored and the board does not take the surface, so the unique_ptr remains its
    // sole owner.
    EXPECT_EQ(extra->getParent(), nullptr);
    helper.removeChild(&board, firstKey);
    helper.forgetRemovedChild(&board, firstKey);
    EXPECT_EQ(helper.getChildCount(&board), 2);
    // Neither removing nor forgetting touches a surface: the count stays at 2 and the old key
    // still leads to the same object.
    EXPECT_EQ(helper.getChildById(&board, firstKey), first);
}

TEST(BoardChildHelpers, EdgesAndSurfacesHaveNoNamesAndAnswerRemovedForAnyKey)
{
    CBoard board;
    CEdgeInBoardHelper edges;
    CSurfaceInBoardHelper surfaces;
    int key = -1;
    CEdge* edge = edges.getChildAt(&board, 0, &key);
    CSurface* surface = surfaces.getChildAt(&board, 0, &key);
    // The setters accept the text and drop it, so the getters below still give empty strings.
    edges.setChildName(edge, "Front");
    edges.setChildNotes(edge, "Front");
    surfaces.setChildName(surface, "Top");
    surfaces.setChildNotes(surface, "Top");
    EXPECT_EQ(edges.getChildName(edge), "");
    EXPECT_EQ(edges.getChildNotes(edge), "");
    EXPECT_EQ(surfaces.getChildName(surface), "");
    EXPECT_EQ(surfaces.getChildNotes(surface), "");
    for (int any : {-1, 0, 3, 100})
    {
        // The answer is true even for an edge that is still on the board, so it says nothing about
        // a particular key. The collection's isRemoved does tell.
        EXPECT_TRUE(edges.isChildRemoved(&board, any)) << any;
        EXPECT_TRUE(surfaces.isChildRemoved(&board, any)) << any;
    }
}
